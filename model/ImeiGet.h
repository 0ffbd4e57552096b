#pragma once

#include <span>
#include <string>

// A network interface of the device as the platform lists it.
struct NetworkInterfaceInfo {
    std::string description;
    std::string hardwareAddress;  // twelve upper-case hexadecimal digits, empty when it has none
};

// The device identifier sent with a stamp-collection event.
class ImeiGet {
public:
    // The hardware address of the first interface that is "en0" or has an address; empty when none.
    static std::string GetMacAddress(std::span<const NetworkInterfaceInfo> interfaces) {
        for (const NetworkInterfaceInfo& i : interfaces)
            if (i.description == "en0" || !i.hardwareAddress.empty()) return i.hardwareAddress;
        return std::string();
    }
};
