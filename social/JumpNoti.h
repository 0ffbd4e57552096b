#pragma once
// JumpNoti (root of "ui/JumpNoti"): the notice board of the farm start. It shows the mails of
// kind 3 of both lists one after another, newest first, each with its text, a picture and a link
// when it has one; each shown notice counts as read in memory. The last notice's button reads
// "OK" and slides the board out. Its tick box, kept on the device, asks not to show the board
// again that day.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "model/OrderUse.h"

namespace engine {
class EventTrigger;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class JumpNoti : public engine::Component {
public:
    static void bind(engine::TypeBuilder<JumpNoti>& type);

    std::vector<OrderUse> GetList;
    std::int32_t Next = 0;
    engine::Ref<engine::Text> Text;
    std::int32_t GetLine = 0;
    std::vector<engine::Ref<engine::GameObject>> ImageSize;
    engine::Ref<engine::GameObject> More;
    std::string GetWWWPath;
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::GameObject> NowBut;
    engine::Ref<engine::EventTrigger> ButtonEvent;
    engine::Ref<engine::Text> b_text;
    engine::Ref<engine::Image> Tick;
    engine::SpritePtr TickOn;
    engine::SpritePtr TickOff;

    // The notices of both lists, system ones first, sorted newest first (stable).
    static std::vector<OrderUse> notices();
    void ShowInfo();
    void NextInfo() { ShowInfo(); }
    void IsLastInfo();
    void TickBut();
    void MoreBut();
    // Before the last notice, takes the advance button's entries off (no caller of the game's).
    void ButtonEventSet();
    // Writes a notice's origin, text, link and picture to the log.
    static void debugInfo(const OrderUse& entry);

protected:
    void start() override;
};
