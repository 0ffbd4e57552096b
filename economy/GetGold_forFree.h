#pragma once
// GetGold_forFree (on "ui/GetGold_forFree", opened at the first log-in of the day): the day's
// gold coin, which the server has already counted, is kept by watching a rewarded video to
// the end (the coin then flies to the gold counter) and given back once when the player
// closes the panel and says yes. A skipped or failed video says why and leaves the panel open;
// a panel whose video service is missing says so at once and can be closed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class AdsVer002;

class GetGold_forFree : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GetGold_forFree>& type);

    static constexpr const char* kSkipped = "跳過廣告 無法獲取獎勵喔!";
    static constexpr const char* kFailed = "廣告讀取失敗";
    static constexpr const char* kQuestion = "關閉後今天將無法獲得金幣喔!";

    engine::Ref<engine::GameObject> insGold;
    static engine::Ref<engine::GameObject> UI_GetGoldforFree;

    void ButtonClick();
    void ClickClose();
    bool gaveUp() const { return gaveUp_; }

protected:
    void awake() override;
    void update() override;

private:
    AdsVer002* ads() const;
    void finished();
    void notice(const char* text);
    void giveUp(engine::GameObject* box);
    void close();

    bool attached_ = false;
    bool unavailableShown_ = false;
    bool gaveUp_ = false;
};
