#pragma once

// The fruit strip of the exchange panel "ui_FalseToTrue" as its entries reach it.
class ui_falsetotruePort {
public:
    virtual ~ui_falsetotruePort() = default;
    virtual void PropUIDrag() = 0;
    virtual void propUIDown() = 0;
    virtual void propUIUp() = 0;
};
