#pragma once
// MailInfo: a row of the mailbox. It shows the mail's date and subject (cut to 14 characters
// unless the mail has no content), a gift tag on a mail with attachments, turns to the read look
// once its mail is read or taken, and opens its mail when tapped while no other mail is open.
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"

namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class UI_Mail;

class MailInfo : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MailInfo>& type);

    enum class MailType : std::int32_t { None = 0, Sys = 1, Mbr = 2 };
    static constexpr std::size_t kSubjectCharacters = 14;

    MailType Type = MailType::None;
    engine::Ref<UI_Mail> mail;
    std::optional<Sys_Mail> S_Mail;
    std::optional<Mbr_Mail> M_Mail;
    engine::Ref<engine::Text> Date;
    engine::Ref<engine::Text> Body;
    engine::Ref<engine::Image> BackGround;
    engine::Ref<engine::Image> ButtonClick;
    engine::SpritePtr ReadImg;
    engine::SpritePtr ReadBut;
    engine::Ref<engine::Image> Tag_Img;
    engine::SpritePtr Tag;

    // Fills the row from its mail (either kind).
    void setMail(UI_Mail* owner, const std::variant<Sys_Mail, Mbr_Mail>& record);
    // The row's mail is read or taken (the hub's record while it is there, else the row's copy).
    bool isRead() const;
    void BackGroundJudge();
    void OpenMail();

protected:
    void update() override { BackGroundJudge(); }
};
