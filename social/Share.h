#pragma once
// Share: the referral share button, hidden for the life of its screen unless some system mail
// offers sharing ("OpenShare") when it is created. The share tells the player its outcome.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Share : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Share>& type);

    static constexpr const char* kSubject = "Subject goes here";
    static constexpr const char* kShareCode = "OpenShare";

    // The referral text with the player's member id and the game's web page.
    static std::string referralText(const std::string& memberId, const std::string& webPage);
    // Opens the share sheet with the referral text; "分享成功" or "分享失敗" afterwards.
    static void referralShare();
    static bool offered();
    void _Share() { referralShare(); }

protected:
    void start() override;
};
