#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/EnumInfo.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The server's control record: pause, current versions per platform, the log-in gift state.
struct Sys_ManageInfo {
    enum class Enum_LoginGiftStatus : std::int32_t { Open = 0, Close = 1 };

    bool GamePause = false;
    std::string GamePause_Txt;
    std::string IOS_GameVersion;
    std::string IOS_DataVersion;
    std::string Android_GameVersion;
    std::string Android_DataVersion;
    std::int32_t LoginGiftStatus = 0;
    std::optional<std::string> CurrentGameVersion;
    std::optional<std::string> CurrentDataVersion;
    Enum_LoginGiftStatus ToEnum_LoginGiftStatus = Enum_LoginGiftStatus::Open;
    std::string Txt_LoginGiftStatus;

    // Derives the gift state (Close for a number of no member), its text and the current versions
    // (the Android pair).
    void setNonData();

    friend bool operator==(const Sys_ManageInfo&, const Sys_ManageInfo&) = default;
    static const RecordDescriptor& descriptor();
};

template <> struct EnumTraits<Sys_ManageInfo::Enum_LoginGiftStatus> {
    using E = Sys_ManageInfo::Enum_LoginGiftStatus;
    static constexpr EnumMember<E> members[] = {
        {E::Open, "Open", EnumDescKind::Plain, "開放中"},
        {E::Close, "Close", EnumDescKind::Plain, "暫停"},
    };
};
