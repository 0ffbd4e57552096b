#pragma once
// UI_GetGift (on "ui/UI_GetGift"): the delivery form of a won conversion. It shows the gift,
// prefills the recipient from the member record, checks the fields and the consent, and sends
// the completed order (status 2), asking first whether changed contact data is to be kept; or
// it cancels the order, whose fruit and gold come back once the server has confirmed it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Sys_Gift_Order.h"
#include "ui/ports/UI_GetGiftFormPort.h"

namespace engine {
class Image;
class InputField;
class Text;
class Toggle;
template <class T> class TypeBuilder;
}  // namespace engine
class UI_GetGiftPort;

class UI_GetGift : public engine::Component, public UI_GetGiftFormPort {
public:
    static void bind(engine::TypeBuilder<UI_GetGift>& type);

    // The acknowledgements counted for the pending submission, whether one is pending, and how
    // many it waits for.
    static std::int32_t Stage;
    static bool IsOrder;
    static std::int32_t Awaited;
    // The counters as the state hub reads them.
    static UI_GetGiftPort& port();
    static void resetStatics();

    // Opens the form again for a paid order not yet submitted; false, with a message, when
    // the catalogue no longer holds its gift.
    static bool reopen(const Sys_Gift_Order& order);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::InputField> name;
    engine::Ref<engine::InputField> address;
    engine::Ref<engine::InputField> phone;
    engine::Ref<engine::Image> GiftImg;
    engine::Ref<engine::Text> GiftName;
    std::string OldInfo;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Address;
    engine::Ref<engine::Text> Phone;
    engine::Ref<engine::Text> Desc;

    void checkInfo();
    void SendGiftOrder();
    void CancelGift();

    std::string nameText() const override;
    std::string addressText() const override;
    std::string phoneText() const override;

protected:
    void start() override;
};
