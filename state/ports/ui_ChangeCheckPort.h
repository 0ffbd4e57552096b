#pragma once

// The exchange confirm dialog "ui_ChangeCheck(Clone)".
class ui_ChangeCheckPort {
public:
    virtual ~ui_ChangeCheckPort() = default;
    // Rolls the conversion and writes its results.
    virtual void GoChangeGift() = 0;
    // Closes the dialog a little later.
    virtual void destroyObj() = 0;
};
