#pragma once
// The backdrop driver on "Game_manager": its mode, 0 morning, 1 night, 2 rain.
class background_judgePort {
public:
    virtual ~background_judgePort() = default;
    virtual int NowMode() const = 0;
};
