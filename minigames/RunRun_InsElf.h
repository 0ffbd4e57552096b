#pragma once
// RunRun.InsElf: every 3 s, an active copy of one of its templates (drawn at random) at that
// template's place, removed after 10 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class InsElf : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InsElf>& type);

    static constexpr double kEvery = 3;
    static constexpr double kLife = 10;

    std::vector<engine::Ref<engine::GameObject>> InsObj;

protected:
    void start() override;

private:
    engine::Routine release();
};

}  // namespace RunRun
