#pragma once

#include "platform/Journal.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The camera with its QR decoder. A folder stands for what the camera sees: each picture file
// put there (a PNG or a JPEG, at most 4096 pixels a side) is looked at once. While the camera
// runs and is not busy, update() decodes the pictures in name order and reports the first QR
// text found; the camera is then busy and reports nothing more until clearBusy().
class QrCamera {
public:
    using ScanFinished = std::function<void(const std::string& text)>;

    explicit QrCamera(std::filesystem::path viewFolder) : journal_("camera"), folder_(std::move(viewFolder)) {}

    void setScanFinished(ScanFinished handler) { onScan_ = std::move(handler); }
    void start();
    void stop();
    void clearBusy();
    bool running() const { return running_; }
    bool busy() const { return busy_; }

    // Called once per frame on the main thread.
    void update();

    const std::filesystem::path& viewFolder() const { return folder_; }
    // The first QR text in a picture file; nullopt when there is none or the file is unreadable.
    static std::optional<std::string> decodeFile(const std::filesystem::path& picture);

    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    std::filesystem::path folder_;
    ScanFinished onScan_;
    bool running_ = false;
    bool busy_ = false;
    // Pictures already looked at, by name, with the modification time they had then.
    std::map<std::string, std::filesystem::file_time_type> seen_;
};

}  // namespace platform
