#pragma once
// The warning panel "ui/ui_warn_des" opened from the creature's sign: mode 3 when it carries
// no water, else 4 when it carries no fertiliser.
class nubu_warning;

namespace creature {

void openWarningPanel(const nubu_warning* sign);

}  // namespace creature
