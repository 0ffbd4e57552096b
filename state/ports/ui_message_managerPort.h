#pragma once

#include <string>

// The scene's message box on the object "ui_message_manager", as the hub drives it: the
// caller sets the text, the buttons and the confirm action, then toggles the box.
class ui_message_managerPort {
public:
    virtual ~ui_message_managerPort() = default;
    // The message; lines split at the line feed.
    virtual void setMessageText(const std::string& text) = 0;
    // Shows or hides the confirm button (`confinm`).
    virtual void setConfirmShown(bool shown) = 0;
    // False shows only the confirm button, true also the cancel button.
    virtual void setCancel(bool cancel) = 0;
    // The confirm button's action (`touch_pro_mode`).
    virtual void setTouchProMode(int mode) = 0;
    // Inverts the open flag of the pop-up panel.
    virtual void call_message() = 0;
    // The pop-up panel's open flag (`ui_Message.touch`).
    virtual bool isOpen() const = 0;
};
