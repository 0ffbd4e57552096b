#pragma once
// ScanCamera (the QR stamp event panel "Work/" + event code, named with the code): each poster
// code scanned places one piece of the panel's picture; with all pieces the event's final code
// stamps the picture and registers the player's participation with the game server. The
// collected codes and the upload status live in a save file named with the event code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/Sys_Work_Event.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class QelPhoton_Manager;
class ScanCameraPort;

class ScanCamera : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ScanCamera>& type);
    // The holder of `GetEvent` the server link fills.
    static ScanCameraPort& port();

    static constexpr const char* kNotUploaded = "尚未上傳";
    static constexpr const char* kUploaded = "已上傳";
    static constexpr const char* kRepeatNotice = "這張已有了~";
    static constexpr const char* kCompleteText = "恭喜！你已完成拼圖\n等待驗證.....";
    static constexpr int kPieces = 9;

    static std::vector<std::string> AllCode;
    static std::vector<std::string> SaveCode;
    static Sys_Work_Event GetEvent;

    engine::Ref<engine::GameObject> Result;
    engine::Ref<engine::GameObject> InsPinTo;
    engine::Ref<engine::GameObject> Text;
    engine::Ref<engine::GameObject> But;
    engine::Ref<engine::GameObject> PassImg;
    bool IsFinish = false;
    std::string audioClip;
    std::string DownClip;
    std::string RepeatCode;
    std::string FinishPinto;
    engine::Ref<engine::GameObject> ScanFrameImage;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> Mask2;
    engine::Ref<engine::GameObject> Saving;
    engine::Ref<engine::GameObject> JoinTime;
    engine::Ref<engine::GameObject> Joined;
    engine::Ref<engine::GameObject> ResetObj;
    std::string TestID;
    std::string TestImei;
    bool Test = false;

    // Letters, digits, "_" and "-" only: the code names a resource and a file.
    static bool validCode(std::string_view code);
    // The codes collected for an event on this device, in scan order (none without a save file).
    static std::vector<std::string> storedCodes(const std::string& code);
    // The event code: the panel's object name, when it is a valid code.
    std::optional<std::string> eventCode() const;
    // A new participation record of the logged-in member for this event.
    Sys_Work_Event participation() const;

    void qrScanFinished(const std::string& text);
    void CodeChek(const std::string& text);
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    void Play();
    void Reset();
    void CloseCamera();
    void ResetCode();
    void PlayDownPinto();
    void OnComplete();
    void GetJoinTime();

    // "yyyy.MM.dd tthh:mm" with the device culture's designators.
    static std::string joinTimeText(const DateTime& t);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void InitCode();
    void FinishCheck();
    void Mask2Check();
    void WriteTest();
    std::string codesKey() const;
    std::string statusKey() const;
    std::string stored(const std::string& key) const;
    bool uploaded() const;
    engine::GameObject* slot(const std::string& code) const;
    void showPicture(const std::string& code);
    void play(const std::string& clip) const;
    engine::Routine ReScan();
    engine::Routine lowerCanvas(engine::Ref<engine::GameObject> slotObject);

    std::string code_;
    engine::Ref<QelPhoton_Manager> link_;
    QelEventCallBack::Subscription subscription_ = 0;
};
