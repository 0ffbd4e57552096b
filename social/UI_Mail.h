#pragma once
// UI_Mail (root of "Mail/UI_Mail"): the mailbox. Built once when it is created: one row per
// system and member mail, newest first, 86 apart downward, or the empty-mailbox text; the rows
// scroll by finger or mouse and spring back into their range; one mail at a time opens over it
// with a dimming background.
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

class UI_Mail : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_Mail>& type);

    struct Obj_datatime {
        DateTime Time;
        std::variant<Sys_Mail, Mbr_Mail> Obj;
    };

    static constexpr float kSpring = 0.3f;

    engine::Ref<engine::GameObject> O_Mail;
    engine::Ref<engine::GameObject> O_InMail;
    float MialDis = -86;
    engine::Ref<engine::GameObject> MailList;
    engine::Ref<engine::GameObject> MoveTarget;
    engine::Ref<engine::GameObject> Notext;
    engine::Ref<engine::Image> InMail_Backgroud;
    engine::Ref<engine::GameObject> Title;  // the title bar (its TitleCheck)
    bool Intouch = false;
    float inti_y = 0;
    float Max_y = 0;

    // The one opened mail of the game; a destroyed one counts as none.
    static engine::Ref<engine::GameObject> InsMail;

    // Both lists, system mails first, each in list order, sorted newest first (stable).
    static std::vector<Obj_datatime> ordered();
    void InitMailSetting();
    void MailMovePro();
    void CheMailOpen();
    void MaskPosSet();
    void CloseBut();

protected:
    void start() override;
    void update() override;

private:
    bool built_ = false;
};
