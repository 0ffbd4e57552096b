#pragma once
// RunRun3.TimeScalControl: the runner's slow motion on the object "TimeScale". A landed hit
// slows game time to 0.2 for `SlowTime` game seconds; hits while it runs do not lengthen it.
// The clock is back at 1 when the owner goes, so no later scene runs slowed.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class TimeScalControl : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TimeScalControl>& type);

    float TimeScale = 1;
    float SlowTime = 0.3f;

    void Slowmotion();
    bool slowing() const { return slow_.running(); }

protected:
    void onDisable() override;

private:
    engine::Routine slow();
    engine::RoutineHandle slow_;
    bool slowed_ = false;
};

}  // namespace RunRun3
