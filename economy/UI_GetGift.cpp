/*
 * Runs the delivery form from prefilled fields to a submitted or cancelled order. The order
 * travels through earth_sql::Gift_Order, which has to be filled before the form is created because
 * start() reads it. start() also remembers the prefilled contact data, and checkInfo compares the
 * fields with it to decide between sending at once and asking first. The submission counters are
 * static, so they belong to no single form and are reached through port().
 */
#include "economy/UI_GetGift.h"

#include <algorithm>

#include "economy/GiftRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/services/Services.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/UI_GetGiftPort.h"
#include "state/ports/ui_message_managerPort.h"
#include "ui/GiftOrderSubmission.h"
#include "ui/SceneObjects.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"

std::int32_t UI_GetGift::Stage = 0;
bool UI_GetGift::IsOrder = false;
std::int32_t UI_GetGift::Awaited = 2;

namespace {

constexpr int kQuestionOrder = 1090;

// Holds no data of its own: each call goes straight to the statics of UI_GetGift, so changes made
// through the port and changes made directly are the same.
struct Counters : UI_GetGiftPort {
    bool IsOrder() const override { return UI_GetGift::IsOrder; }
    void setIsOrder(bool pending) override { UI_GetGift::IsOrder = pending; }
    int Stage() const override { return UI_GetGift::Stage; }
    void setStage(int stage) override { UI_GetGift::Stage = stage; }
    int Awaited() const override { return UI_GetGift::Awaited; }
    void setAwaited(int count) override { UI_GetGift::Awaited = count; }
};

// A missing field reads as empty text, so checkInfo handles it like one left blank.
std::string textOf(const engine::Ref<engine::InputField>& field) {
    const engine::InputField* f = field.get();
    return f ? f->text : std::string();
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// The adapter is built on the first call and lives until the program ends, so callers may keep the
// reference.
UI_GetGiftPort& UI_GetGift::port() {
    static Counters counters;
    return counters;
}

bool UI_GetGift::reopen(const Sys_Gift_Order& order) {
    const auto& gifts = earth_sql::pubSysGift;
    const auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const Sys_Gift& g) {
        return g.SysGiftMain.sgm_code == order.SysOrderMain.som_gift_code;
    });
    if (gift == gifts.end()) {
        ui::showSceneMessage("找不到此禮盒的資料\n請稍後再試");
        return false;
    }
    // The shared order and gift are stored before the prefab is instantiated, since start() takes
    // the picture, name and gift code from Gift_Order. Moving this below would let the form show
    // the previous order.
    earth_sql::Gift_Order = order;
    earth_sql::giftInfo = *gift;
    earth_sql::find2.reset();
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_GetGift");
    if (!prefab || !canvas) return false;
    if (engine::GameObject* form = engine::instantiate(*prefab, canvas->transform()))
        form->transform()->setLocalPosition({360, 0, 0});
    return true;
}

// Has to restore the same values the definitions above start with; Awaited goes back to 2, not to
// 0.
void UI_GetGift::resetStatics() {
    Stage = 0;
    IsOrder = false;
    Awaited = 2;
}

void UI_GetGift::start() {
    const Sys_Order_Main& order = earth_sql::Gift_Order.SysOrderMain;
    startRoutine(economy::gift::loadPicture(order.som_path, GiftImg, false));
    setText(GiftName, order.som_gift_name);
    const Member_DataInfo& member = HubContext::member();
    // The second phone number wins and the first one steps in when it is empty. The same choice
    // goes into OldInfo, so an untouched form compares as unchanged.
    const std::string shownPhone = member.mbr_tel2.empty() ? member.mbr_tel1 : member.mbr_tel2;
    if (engine::InputField* f = name.get()) f->setTextWithoutNotify(member.mbr_real_name);
    if (engine::InputField* f = address.get()) f->setTextWithoutNotify(member.mbr_real_addaress);
    if (engine::InputField* f = phone.get()) f->setTextWithoutNotify(shownPhone);
    // checkInfo joins the fields in this same order: name, address, phone. Changing the order in
    // one place would make every untouched form look edited.
    OldInfo = member.mbr_real_name + member.mbr_real_addaress + shownPhone;
    // True when the code begins with E: "E12" matches, "AE1" and an empty code do not. Such gifts
    // get the labels of a redeemer and contact address in place of the delivery ones.
    if (order.som_gift_code.rfind("E", 0) == 0) {
        setText(Name, "兌換人");
        setText(Address, "聯絡地址");
        setText(Desc, "轉換成功並完成兌換後，請加入官方line (ID: " +
                          platform::Services::current().settings.lineAccountId() + " )私訊小編領取。");
    }
}

std::string UI_GetGift::nameText() const { return textOf(name); }
std::string UI_GetGift::addressText() const { return textOf(address); }
std::string UI_GetGift::phoneText() const { return textOf(phone); }

void UI_GetGift::checkInfo() {
    const engine::Toggle* consent = toggle.get();
    // An empty result means the form passes. A missing toggle counts as consent not given.
    const std::string error =
        economy::gift::formError(nameText(), addressText(), phoneText(), consent && consent->isOn);
    if (!error.empty()) {
        ui::showSceneMessage(error);
        return;
    }
    if (nameText() + addressText() + phoneText() == OldInfo) {
        SendGiftOrder();
        return;
    }
    // Changed data is not submitted here. The method ends with the question on screen, and mode
    // saveinfo tells the box which question it is asking. Without the prefab or the canvas nothing
    // is sent.
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_messageYesNo");
    engine::GameObject* box = prefab && canvas ? engine::instantiate(*prefab, canvas->transform()) : nullptr;
    if (!box) return;
    if (auto* question = box->getComponent<ui_messageYesNo>()) {
        question->whatmode = ui_messageYesNo::mode::saveinfo;
        if (engine::Text* t = question->title.get()) t->text = "收件資料";
        if (engine::Text* t = question->body.get()) t->text = "要將這次填寫的收件資料\n存為常用資料嗎？";
    }
    // Over the form, which sits above the raised mask.
    if (!box->getComponent<engine::Canvas>()) {
        auto* canvas = box->addComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kQuestionOrder;
    }
    if (auto* panel = box->getComponent<ui_message>()) panel->touch = true;
}

void UI_GetGift::SendGiftOrder() { ui::submitGiftOrder(*this, ui::GiftSubmission::Unchanged); }

void UI_GetGift::CancelGift() {
    engine::GameObject* g = engine::GameObject::find("ui_message_manager");
    auto* box = g ? g->getComponent<ui_message_managerPort>() : nullptr;
    if (!box) return;
    // Text, cancel flag and mode are all set before call_message, so the box is complete when it
    // is called. The order itself is not touched here.
    box->setMessageText("確定取消\n 取消後將退還所有小果與金幣");
    box->setCancel(true);
    box->setTouchProMode(6);
    box->call_message();
}

void UI_GetGift::bind(engine::TypeBuilder<UI_GetGift>& type) {
    // Some names differ only in case: name, address and phone are the input fields, while Name,
    // Address and Phone are text labels.
    type.field("toggle", &UI_GetGift::toggle)
        .field("name", &UI_GetGift::name)
        .field("address", &UI_GetGift::address)
        .field("phone", &UI_GetGift::phone)
        .field("GiftImg", &UI_GetGift::GiftImg)
        .field("GiftName", &UI_GetGift::GiftName)
        .field("Name", &UI_GetGift::Name)
        .field("Address", &UI_GetGift::Address)
        .field("Phone", &UI_GetGift::Phone)
        .field("Desc", &UI_GetGift::Desc)
        .method("checkInfo", &UI_GetGift::checkInfo)
        .method("SendGiftOrder", &UI_GetGift::SendGiftOrder)
        .method("CancelGift", &UI_GetGift::CancelGift);
}
