#pragma once
// The creature stage's controller on "find_nubu_manager" (the second layout), as the music
// panel hands the stage over to music mode.
class NuruStage_managerPort {
public:
    virtual ~NuruStage_managerPort() = default;
    // Opens the status tab (the small layout).
    virtual void but_ui_property() = 0;
    // Switches music mode on (or off, saving).
    virtual void music() = 0;
    // Shows the stage's heart and tab buttons again.
    virtual void BugFixShowAllIifo() = 0;
};
