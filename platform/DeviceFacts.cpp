/*
 * Answers questions about the device from values copied out of the settings at construction, and
 * from the system's interface list, which is read anew on each call unless a replacement list was
 * set.
 */
#include "platform/DeviceFacts.h"

#include "platform/PlatformLog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

namespace platform {

DeviceFacts::DeviceFacts(const Settings& settings)
    : appVersion_(settings.appVersion()),
      deviceModel_(settings.deviceModel()),
      reachable_(settings.networkReachable()) {
    auto kind = parseKind(settings.platformKind());
    if (!kind) logError("unknown platform kind \"" + settings.platformKind() + "\", using desktop");
    kind_ = kind.value_or(PlatformKind::Desktop);
}

std::optional<PlatformKind> DeviceFacts::parseKind(std::string_view text) {
    if (text == "desktop") return PlatformKind::Desktop;
    if (text == "iphone") return PlatformKind::IPhone;
    if (text == "android") return PlatformKind::Android;
    return std::nullopt;
}

std::vector<NetworkInterface> DeviceFacts::networkInterfaces() const {
    // Even an empty replacement list counts as set and hides the real interfaces.
    if (interfaces_) return *interfaces_;
    std::vector<NetworkInterface> result;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return result;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // The system lists an interface once per address; the AF_PACKET entry is the one with the
        // hardware address. Entries may also have no address at all.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        std::string text;
        bool allZero = true;
        // sll_addr has room for 8 bytes, hence the second bound. Each byte gives two digits, so
        // 0x02, 0x1A becomes "021A". With no bytes allZero stays true and the address is left
        // empty.
        for (int i = 0; i < link->sll_halen && i < 8; ++i) {
            std::array<char, 3> hex{};
            std::snprintf(hex.data(), hex.size(), "%02X", link->sll_addr[i]);
            text += hex.data();
            allZero = allZero && link->sll_addr[i] == 0;
        }
        result.push_back({a->ifa_name ? a->ifa_name : "", allZero ? "" : text});
    }
    ::freeifaddrs(list);
    return result;
}

void DeviceFacts::setNetworkInterfaces(std::vector<NetworkInterface> interfaces) {
    interfaces_ = std::move(interfaces);
}

std::string DeviceFacts::dayName(int day) {
    static constexpr std::array<const char*, 7> names{"星期日", "星期一", "星期二", "星期三",
                                                      "星期四", "星期五", "星期六"};
    // Checked before the cast, since a negative day would become a huge index.
    if (day < 0 || day > 6) return {};
    return names[static_cast<size_t>(day)];
}

}  // namespace platform
