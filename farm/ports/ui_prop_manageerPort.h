#pragma once

// The prop bar on the scene object "ui_prop_manageer" as the plot pager reaches it.
class ui_prop_manageerPort {
public:
    virtual ~ui_prop_manageerPort() = default;
    // Toggles the bar open or closed.
    virtual void open_prop() = 0;
};
