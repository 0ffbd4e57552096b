#pragma once
// What the mail panels share: the hub's live record behind a row's copy (a download replaces the
// hub's lists, so a row keeps its own copy and marks the live one while it is still there), the
// date and subject forms of the list, and the picture fetched from the picture host.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/DateTime.h"
#include "model/Guid.h"

namespace engine {
class Image;
}
struct Sys_Mail;
struct Mbr_Mail;

namespace social {

// The hub's system or member mail whose head has this GUID, or null.
Sys_Mail* liveSysMail(const Guid& id);
Mbr_Mail* liveMbrMail(const Guid& id);

// "yyyy/MM/dd".
std::string mailDate(const DateTime& t);
// The first `n` characters of `text` (whole when it is not longer).
std::string firstCharacters(const std::string& text, std::size_t n);

// Fetches the picture host's picture at `path` into `frame` (whole picture, pivot at the lower
// left). An empty path or one that is not relative fetches nothing; a failed fetch keeps the frame.
engine::Routine loadMailPicture(engine::Ref<engine::Image> frame, std::string path);

}  // namespace social
