#pragma once
// SendGift: the gift box inside the friend list. The player picks a prop, seed, farm skin or
// beans and a count; the items leave the inventory at once, travel to the friend as a mail
// with one attachment, and the changed inventory is uploaded. A gift the server refuses is
// put back where it was taken from.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/PropObj.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/Mbr_Mail.h"
#include "model/Member_FriendInfo.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class BoxMsgJump;

class SendGift : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SendGift>& type);

    using PropClass = PropObj::PropClass;

    engine::Ref<BoxMsgJump> GetBox;
    Member_FriendInfo FriendInfo;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> ID;
    engine::Ref<engine::Image> Img;
    std::vector<PropClass> props;
    bool initIsok = false;
    engine::Ref<engine::GameObject> ItemView;
    engine::Ref<engine::GameObject> ItemObj;
    engine::Ref<engine::GameObject> LineBox;
    engine::Ref<engine::GameObject> ColonBoxLine;
    engine::Ref<engine::ScrollRect> GetScrollRect;
    engine::Ref<engine::InputField> CountValue;
    engine::Ref<engine::GameObject> loadingUI;
    engine::Ref<engine::GameObject> FarmCoin;
    engine::Ref<engine::GameObject> BlackMask;
    engine::Ref<engine::GameObject> Coin;
    engine::Ref<PropObj> GetProp;
    bool AddDown = false;
    bool ReduceDown = false;
    double down_time = 0;
    bool Intouch = false;

    void ShowProp(int tab);
    void ObjOnclick(engine::GameObject& icon);
    void ObjTouchDown();
    void ObjTouchUp();
    void ObjOnDrag();
    void AddCountDown();
    void AddCountUp();
    void ReduceCountDown();
    void ReduceCountUp();
    void MaxCountJudge();
    void ClickSendGift();
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);

    // The count field as a number: digits only, anything else 0.
    std::int32_t count() const;
    // The giftable props from the player's rows, in catalogue order.
    static std::vector<PropClass> giftableProps();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // What a sent gift took, row by row, to put back if the server refuses it.
    struct Taken {
        PropObj::ItemMode mode = PropObj::ItemMode::None;
        std::vector<std::pair<std::size_t, std::int32_t>> rows;
        std::int32_t beans = 0;
    };
    void setCount(std::int32_t n);
    void PropUpdate();
    engine::Routine stepCount(bool up);
    std::int32_t take(PropObj::ItemMode mode, const std::string& guid, std::int32_t n, Taken& taken);
    void putBack(const Taken& taken);
    void upload(PropObj::ItemMode mode);
    Mbr_Mail giftMail(const PropObj& item, std::int32_t n) const;
    engine::Transform* box() const;
    std::vector<Taken> pending_;
    QelEventCallBack::Subscription subscription_ = 0;
};
