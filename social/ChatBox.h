#pragma once
// ChatBox: the farm screen's small public chat box. It lists the channel's lines with the
// speakers' heads, grows and shrinks from its icon, opens the large chat window, and owns the
// word filter that masks every public line shown. The run's public history and the filter
// words are static; in the village it lists the avatars' speech lines instead.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "model/Chat_PublicInfo.h"
#include "net/QelEventCallBack.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scrollbar;
template <class T> class TypeBuilder;
}  // namespace engine
class ChatBoxPort;

class ChatBox : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ChatBox>& type);

    static constexpr const char* kFilterFile = "/TextFilter.txt";

    static std::vector<Chat_PublicInfo> chatInfos;
    static std::vector<std::string> textfilter;
    static engine::Ref<ChatBox> m_ChatBox;

    bool OpenChatBox = false;
    engine::Vector2 SizeSet{600, 520};
    engine::Vector2 O_Size;
    engine::Vector3 O_Pos;
    engine::Vector3 N_Pos;
    engine::Ref<engine::GameObject> PresetText;
    engine::Ref<engine::GameObject> TextView;
    engine::Ref<engine::GameObject> ChatIcoin;
    engine::Ref<engine::Scrollbar> GetScrollbar;
    engine::Ref<engine::InputField> PlayerInput;
    engine::Ref<engine::Image> block_massk;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::RectTransform> m_rect;

    // The text with every filter word masked by as many "*" as it has UTF-16 units; of two
    // overlapping words the earlier one is masked.
    static std::string TextCheck(const std::string& text);
    // The filter words of the file's text: split at "、", line breaks trimmed, empty ones left out.
    static std::vector<std::string> filterWords(const std::string& text);
    // "今天" or "MM/dd" for the line's date, a line break, then "HH:mm".
    static std::string dateText(const DateTime& when, const DateTime& now);

    void NutChat(engine::GameObject& avatar, const std::string& text);
    void ChatIconClick();
    void IconClinck();
    void PlayerSendText();
    void initChat();
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);

    // What the server link fills.
    static ChatBoxPort& port();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool village() const;
    engine::GameObject* addLine(const std::string& head, const std::string& text);
    void orderRule();
    engine::Routine TextPosSet();
    engine::Routine fetchFilter();
    QelEventCallBack::Subscription subscription_ = 0;
};
