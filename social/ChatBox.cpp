/*
 * Shows chat lines as rows under TextView and eases the box between its small and large form. On
 * the farm, lines come from the static history, which the server link fills through port(), and
 * from link events; in the village those events are ignored and NutChat() adds the speech. Text
 * passes through TextCheck() before addLine() turns it into a row. Clicks merely flip OpenChatBox,
 * and update() moves the box toward the matching size and position frame by frame.
 */
#include "social/ChatBox.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "model/JsonSettings.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/ChatBoxPort.h"
#include "platform/services/Services.h"
#include "social/SocialWidgets.h"
#include "state/earth_sql.h"

std::vector<Chat_PublicInfo> ChatBox::chatInfos;
std::vector<std::string> ChatBox::textfilter;
engine::Ref<ChatBox> ChatBox::m_ChatBox;

namespace {

using E = Enum_QelEvent;

constexpr float kEase = 0.3f;
constexpr const char* kVillage = "NuTribe";

// Holds no data of its own: it gives the link access to the static history, which exists whether
// or not a box does.
struct History : ChatBoxPort {
    std::vector<Chat_PublicInfo>& chatInfos() override { return ChatBox::chatInfos; }
};

// Code points above U+FFFF take two units, others one, so "豆😀" counts 3 and is masked by three
// stars.
std::size_t utf16Units(std::string_view word) {
    std::size_t n = 0;
    for (char32_t c : engine::decodeUtf8(word)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The eased step, settling on the target once within a hundredth of it.
engine::Vector2 toward(engine::Vector2 from, engine::Vector2 to) {
    // Without this the step would keep shrinking and the box would go on changing. Both axes must
    // be close before either settles. Otherwise 30% of the remaining way is covered per call: from
    // 0 to 100 it goes 30, 51, 65.7.
    if (std::abs(to.x - from.x) < 0.01f && std::abs(to.y - from.y) < 0.01f) return to;
    return {from.x + (to.x - from.x) * kEase, from.y + (to.y - from.y) * kEase};
}

}  // namespace

ChatBoxPort& ChatBox::port() {
    static History history;
    return history;
}

// The words are applied one after another to the text already masked, so list order decides
// overlaps: with "abc" before "cd", "abcd" becomes "***d" and "cd" no longer matches. The
// comparison is by bytes and therefore case-sensitive.
std::string ChatBox::TextCheck(const std::string& text) {
    std::string masked = text;
    for (const std::string& word : textfilter) {
        // An empty word would match at every position without moving the search forward.
        if (word.empty() || masked.find(word) == std::string::npos) continue;
        const std::string stars(utf16Units(word), '*');
        std::string out;
        std::size_t from = 0;
        for (std::size_t at; (at = masked.find(word, from)) != std::string::npos; from = at + word.size())
            out.append(masked, from, at - from).append(stars);
        // Adds what follows the last match.
        out.append(masked, from, std::string::npos);
        masked = std::move(out);
    }
    return masked;
}

// The text "a、\r\nb、、" is cut into "a", "\r\nb" and two empty pieces, giving "a" and "b". Spaces
// are kept as part of a word, and so is a line break between other characters.
std::vector<std::string> ChatBox::filterWords(const std::string& text) {
    static const std::string kSeparator = "、";
    std::vector<std::string> words;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(kSeparator, from);
        std::string word = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // A word before a line break of the file would otherwise carry it and never match.
        const std::size_t first = word.find_first_not_of("\r\n");
        const std::size_t last = word.find_last_not_of("\r\n");
        word = first == std::string::npos ? std::string() : word.substr(first, last - first + 1);
        if (!word.empty()) words.push_back(std::move(word));
        if (at == std::string::npos) break;
        // The separator is several bytes long in UTF-8, so its size is added rather than 1.
        from = at + kSeparator.size();
    }
    return words;
}

// A line from 7 March at 9:05 reads "03/07" over "09:05", or "今天" over "09:05" on that same day.
// The year is compared but not shown.
std::string ChatBox::dateText(const DateTime& when, const DateTime& now) {
    const std::string day =
        when.date() == now.date() ? std::string("今天") : twoDigits(when.month()) + "/" + twoDigits(when.day());
    return day + "\n" + twoDigits(when.hour()) + ":" + twoDigits(when.minute());
}

bool ChatBox::village() const { return engine::SceneManager::activeName() == kVillage; }

void ChatBox::awake() {
    m_ChatBox = this;
    if (QelPhoton_Manager* l = social::link()) {
        engine::Ref<ChatBox> me(this);
        // The link can outlive this box, hence the Ref tested in the callback and the removal in
        // onDestroy().
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (ChatBox* box = me.get()) box->OnQelEvent(e, s, t);
        });
    }
    if (engine::GameObject* mask = engine::GameObject::find("block_massk"))
        block_massk = mask->getComponent<engine::Image>();
    m_canvas = getComponentInParent<engine::Canvas>();
    m_rect = dynamic_cast<engine::RectTransform*>(transform());
    // Measured before update() first moves the box, since this is the size it shrinks back to.
    if (engine::RectTransform* r = m_rect.get()) O_Size = r->sizeDelta();
    // The village loads neither filter nor history. TextCheck() there works with the words left in
    // the static list by an earlier farm scene.
    if (village()) return;
    orderRule();
    platform::Services& services = platform::Services::current();
    if (services.device.platformKind() == platform::PlatformKind::Android) {
        startRoutine(fetchFilter());
    } else {
        // This read completes at once, so the words are in place when initChat() masks the
        // history. An unreadable file gives an empty list.
        textfilter = filterWords(services.assetFiles.read(kFilterFile).value_or(std::string()));
    }
    initChat();
}

engine::Routine ChatBox::fetchFilter() {
    platform::Services& services = platform::Services::current();
    platform::WebGetPtr request = services.web.getAsync(services.folders.assetPath() + kFilterFile);
    // Suspends the routine until the response is there; the words are replaced in one step
    // afterwards.
    co_await request;
    const platform::WebResponse& response = request->response();
    const std::string text = response.ok() ? response.body : std::string();
    engine::Log::info(text);
    textfilter = filterWords(text);
}

void ChatBox::onDestroy() {
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

// Returns null when no row could be made, which callers must allow for. The text is shown as
// given, so masking is the caller's task.
engine::GameObject* ChatBox::addLine(const std::string& head, const std::string& text) {
    engine::GameObject* line = social::addRow(PresetText.get(), TextView.get() ? TextView->transform() : nullptr);
    if (!line) return nullptr;
    if (auto* image = line->getComponentInChildren<engine::Image>(true))
        image->sprite = engine::Resources::load<engine::Sprite>("HeadImg/" + head);
    if (auto* label = line->getComponentInChildren<engine::Text>(true)) label->text = text;
    return line;
}

// Rebuilds the list from the static history. The old rows are removed first because this runs
// again whenever the link reports InitChatRecord.
void ChatBox::initChat() {
    social::destroyChildren(TextView.get() ? TextView->transform() : nullptr);
    // Every public line shown is masked, the history's too.
    for (const Chat_PublicInfo& line : chatInfos) addLine(line.MemberImg, TextCheck(line.ChatContent));
    // Without lines there is nothing to bring into view (a new line starts the routine itself).
    if (!chatInfos.empty()) startRoutine(TextPosSet());
}

void ChatBox::OnQelEvent(Enum_QelEvent event, Enum_EventStatus, const std::string& text) {
    if (village()) return;
    if (event == E::InitChatRecord) return initChat();
    if (event != E::UpdatePublicChat) return;
    JsonSettings settings;
    Chat_PublicInfo line;
    // A message that cannot be read as a record is dropped before it reaches the list or the
    // history.
    if (!settings.readRecord(text, line)) return;
    line.ChatContent = TextCheck(line.ChatContent);
    addLine(line.MemberImg, line.ChatContent);
    // The history keeps the masked text; a later initChat() passes it through the filter again.
    chatInfos.push_back(line);
    // An open box scrolls at once, while a closed one is adjusted by the delayed routine.
    if (OpenChatBox) {
        if (engine::Scrollbar* bar = GetScrollbar.get()) bar->setValue(0);
    } else {
        startRoutine(TextPosSet());
    }
}

engine::Routine ChatBox::TextPosSet() {
    co_await engine::waitSeconds(1);
    engine::Transform* view = TextView.get() ? TextView->transform() : nullptr;
    // Checked after the wait, because the box may have been opened or emptied in the meantime.
    if (OpenChatBox || !view || view->childCount() == 0) co_return;
    if (engine::Scrollbar* bar = GetScrollbar.get()) bar->setValue(0);
    auto* last = dynamic_cast<engine::RectTransform*>(view->child(view->childCount() - 1));
    auto* rect = dynamic_cast<engine::RectTransform*>(view);
    if (!last || !rect) co_return;
    engine::Vector2 p = rect->anchoredPosition();
    // Shifts the list by what the last row's height exceeds 26: a row 60 high lowers y by 34, one
    // 26 high leaves it unchanged.
    p.y -= last->rect().height - 26;
    rect->setAnchoredPosition(p);
}

void ChatBox::NutChat(engine::GameObject& avatar, const std::string& text) {
    auto* label = avatar.getComponentInChildren<engine::Text>(true);
    const std::string name = label ? label->text : std::string();
    const std::string& object = avatar.name();
    // Cuts the object name at its first bracket to get the head picture, so "girl(Clone)" gives
    // "girl"; a name without a bracket is used whole. The line is not added to chatInfos.
    addLine(object.substr(0, object.find('(')), name + ":" + TextCheck(text));
    if (engine::Scrollbar* bar = GetScrollbar.get()) bar->setValue(0);
}

void ChatBox::ChatIconClick() {
    OpenChatBox = !OpenChatBox;
    if (engine::Scrollbar* bar = GetScrollbar.get()) bar->setValue(0);
}

void ChatBox::IconClinck() { earth_sql::InsUI("ui/UI_BigChatBox", true); }

void ChatBox::PlayerSendText() {
    engine::InputField* input = PlayerInput.get();
    if (!input) return;
    const std::string text = input->text;
    // The text was copied above, since clearing the field would lose it.
    input->setText(std::string());
    engine::GameObject* line = addLine(social::self().mbr_sys_img, TextCheck(text));
    // Right alignment sets the player's own line apart from the others.
    if (auto* label = line ? line->getComponentInChildren<engine::Text>(true) : nullptr)
        label->alignment = engine::TextAnchor::UpperRight;
}

// The canvas is drawn at 130, or at 128 while the mask is enabled. It is called from update()
// because the mask may be switched at any time.
void ChatBox::orderRule() {
    if (engine::GameObject* icon = ChatIcoin.get()) icon->setActive(OpenChatBox);
    // A scene without the mask has no modal window to stay under.
    const engine::Image* mask = block_massk.get();
    if (engine::Canvas* canvas = m_canvas.get()) canvas->sortingOrder = mask && mask->enabled() ? 128 : 130;
}

void ChatBox::update() {
    // A box at rest is left untouched, so that it marks no layout as changed.
    if (engine::RectTransform* r = m_rect.get()) {
        const engine::Vector2 size = toward(r->sizeDelta(), OpenChatBox ? SizeSet : O_Size);
        const engine::Vector2 at = toward(
            r->anchoredPosition(), OpenChatBox ? engine::Vector2{N_Pos.x, N_Pos.y} : engine::Vector2{O_Pos.x, O_Pos.y});
        // Exact comparison works here because toward() returns the target itself once it has
        // settled.
        if (size.x != r->sizeDelta().x || size.y != r->sizeDelta().y) r->setSizeDelta(size);
        if (at.x != r->anchoredPosition().x || at.y != r->anchoredPosition().y) r->setAnchoredPosition(at);
    }
    if (!village()) orderRule();
}

void ChatBox::bind(engine::TypeBuilder<ChatBox>& type) {
    // O_Size is left out because awake() measures it.
    type.field("OpenChatBox", &ChatBox::OpenChatBox)
        .field("SizeSet", &ChatBox::SizeSet)
        .field("O_Pos", &ChatBox::O_Pos)
        .field("N_Pos", &ChatBox::N_Pos)
        .field("PresetText", &ChatBox::PresetText)
        .field("TextView", &ChatBox::TextView)
        .field("ChatIcoin", &ChatBox::ChatIcoin)
        .field("GetScrollbar", &ChatBox::GetScrollbar)
        .field("PlayerInput", &ChatBox::PlayerInput)
        .method("ChatIconClick", &ChatBox::ChatIconClick)
        .method("IconClinck", &ChatBox::IconClinck)
        .method("PlayerSendText", &ChatBox::PlayerSendText);
}
