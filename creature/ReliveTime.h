#pragma once
// ReliveTime: the countdown to the new creature, "hh:mm:ss" left. Once the due time has passed,
// or a wait it counted was cleared, it closes the window it sits in, on its grandparent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class ReliveTime : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ReliveTime>& type);

    engine::Ref<engine::Text> text;
    bool ok = false;

    // The time between now and the due time as "hh:mm:ss", whole seconds, without a sign.
    static std::string countdown(const DateTime& now, const DateTime& due);

protected:
    void start() override;
    void update() override;

private:
    bool counting_ = false;
};
