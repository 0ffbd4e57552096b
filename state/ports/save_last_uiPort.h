#pragma once

// The window stack: the number of open windows (`save_last_ui.lv`).
class save_last_uiPort {
public:
    virtual ~save_last_uiPort() = default;
    virtual int lv() const = 0;
    virtual void setLv(int count) = 0;
    // Closes the top window from code, as a window closer with its return flag set does
    // (`lerp_move_ani_public.UI_lv_judge_Fix`), and lets that closer remove itself.
    virtual void closeTopWindow() = 0;
};
