#pragma once

// The prop bar on the scene object "ui_prop_manageer" as the plot pager, the farm camera and
// the shop openers reach it.
class ui_prop_manageerPort {
public:
    virtual ~ui_prop_manageerPort() = default;
    // Toggles the bar open or closed.
    virtual void open_prop() = 0;
    // Whether the bar is slid open.
    virtual bool isOpen() const { return false; }
    // A prop is being dragged out of the bar: the farm camera does not pan meanwhile. A bar
    // that places no tools never is.
    virtual bool useing_tool() const { return false; }
    // Empties the strip (the creature stage closing).
    virtual void des_obj() {}
    // Lays the strip out for one tab: 1 farm props, 2 creature props, 3 farm skins, 4 creature skins.
    virtual void notian_use(int use_target) { (void)use_target; }
};
