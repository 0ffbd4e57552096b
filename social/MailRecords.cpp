/*
 * Gives the mail panels their record lookups, text forms and picture loading. The lookups search
 * the hub's lists by GUID on each call. The picture routine runs in stages, from address check
 * through download and content check to a file in the data folder and a sprite made from it; a
 * failure at one stage ends it before the frame is touched.
 */
#include "social/MailRecords.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace social {

namespace {

// 2 MiB, that is 2,097,152 bytes; a body of exactly this size still passes.
constexpr std::size_t kMaxPictureBytes = 2u << 20;

// Compares the 8-byte PNG signature and needs at least one byte after it; the rest of the picture
// is not checked here.
bool isPng(const std::string& bytes) { return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

}  // namespace

// The pointer leads into the hub's list and holds until that list changes, so look it up again
// instead of storing it.
Sys_Mail* liveSysMail(const Guid& id) {
    for (Sys_Mail& m : earth_sql::pubSysMail)
        if (m.SysMailMain.gu_id == id) return &m;
    return nullptr;
}

Mbr_Mail* liveMbrMail(const Guid& id) {
    for (Mbr_Mail& m : earth_sql::pubMemberMail)
        if (m.MbrMailMain.gu_id == id) return &m;
    return nullptr;
}

std::string mailDate(const DateTime& t) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", t.year(), t.month(), t.day());
    return buffer;
}

// Works on decoded characters, so a cut cannot fall inside a multi-byte one: "確認要" with n = 2
// gives "確認", 6 bytes.
std::string firstCharacters(const std::string& text, std::size_t n) {
    const std::u32string chars = engine::decodeUtf8(text);
    if (chars.size() <= n) return text;
    return engine::encodeUtf8(std::u32string_view(chars).substr(0, n));
}

// Both parameters are taken by value because the routine outlives the call; the frame may be gone
// after the wait and is checked again at the end.
engine::Routine loadMailPicture(engine::Ref<engine::Image> frame, std::string path) {
    if (path.empty()) co_return;
    const std::optional<std::string> address = platform::WebClient::pictureAddress(earth_sql::wwwTitle, path);
    if (!address) {
        engine::Log::warning("mail: a picture path that is not relative was not fetched");
        co_return;
    }
    platform::WebGetPtr get = platform::Services::current().web.getAsync(*address);
    co_await get;
    const platform::WebResponse& response = get->response();
    if (!response.ok() || response.body.size() > kMaxPictureBytes || !isPng(response.body)) {
        engine::Log::warning("mail: the picture was not fetched (",
                             response.answered ? "status " + std::to_string(response.status) : response.error, ")");
        co_return;
    }
    // Sprites are drawn from files: the picture is kept in the data folder under its own name.
    const std::filesystem::path folder = platform::Services::current().folders.persistentData() / "mail_pictures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string name;
    // Other characters become underscores, so the path turns into one flat file name: "a/b.png" is
    // kept as "a_b_png.png". The cast keeps isalnum defined for bytes above 127.
    for (char c : path) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const std::filesystem::path file = folder / (name + ".png");
    {
        // The inner block closes the stream, which flushes it, before fromPng reads the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
        if (!out) {
            engine::Log::warning("mail: the picture could not be kept");
            co_return;
        }
    }
    auto sprite = engine::Sprite::fromPng("mail/" + name, file.string());
    if (!sprite) co_return;
    sprite->pivot = {0, 0};
    if (engine::Image* image = frame.get()) image->sprite = sprite;
}

}  // namespace social
