#pragma once

#include "platform/Settings.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class PlatformKind { Desktop, IPhone, Android };

struct NetworkInterface {
    std::string name;
    // Twelve upper-case hexadecimal digits without separators; empty when the interface has no
    // hardware address (loopback reports none).
    std::string hardwareAddress;
};

// What the game asks of the device it runs on. The platform kind, version, model and
// reachability come from the settings; tests may change them.
class DeviceFacts {
public:
    explicit DeviceFacts(const Settings& settings);

    PlatformKind platformKind() const { return kind_; }
    void setPlatformKind(PlatformKind kind) { kind_ = kind; }
    const std::string& appVersion() const { return appVersion_; }
    const std::string& deviceModel() const { return deviceModel_; }
    bool networkReachable() const { return reachable_; }
    void setNetworkReachable(bool reachable) { reachable_ = reachable; }

    // The device's interfaces in the order the system lists them.
    std::vector<NetworkInterface> networkInterfaces() const;
    // Replaces what networkInterfaces reports (tests).
    void setNetworkInterfaces(std::vector<NetworkInterface> interfaces);

    // "desktop", "iphone", "android".
    static std::optional<PlatformKind> parseKind(std::string_view text);

    // Traditional Chinese full day name, 0 = "星期日" … 6 = "星期六"; empty for other numbers.
    static std::string dayName(int day);

private:
    PlatformKind kind_ = PlatformKind::Desktop;
    std::string appVersion_;
    std::string deviceModel_;
    bool reachable_ = true;
    std::optional<std::vector<NetworkInterface>> interfaces_;
};

}  // namespace platform
