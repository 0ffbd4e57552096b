#pragma once
// NuTripe.DownButton: a control that glides the street camera sideways to a place of the street
// (the own avatar walks after it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class DownButton : public engine::Component {
public:
    static void bind(engine::TypeBuilder<DownButton>& type);

    static constexpr float kGlideSeconds = 0.5f;

    engine::Ref<engine::GameObject> m_Camera;

    // The camera's x glides to the object's x.
    void MoveToTarget(engine::GameObject* target);
    // The same for the object of that name or path (what data can name).
    void MoveToTarget(const std::string& target);

protected:
    void start() override;
};

}  // namespace NuTripe
