#pragma once
// NuTripe.DescPro: a sign of the street that grows when the camera comes near, stays five
// seconds and shrinks, and grows again only after the camera has been away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class DescPro : public engine::Component {
public:
    static void bind(engine::TypeBuilder<DescPro>& type);

    static constexpr double kShownSeconds = 5;

    engine::Ref<engine::GameObject> m_camara;
    float Dis = 2;
    float Speed = 5;
    engine::Vector3 m_size{1, 1, 1};
    double m_Time = 0;
    bool change = false;

protected:
    void start() override;
    void update() override;
};

}  // namespace NuTripe
