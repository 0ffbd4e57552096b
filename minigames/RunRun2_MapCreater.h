#pragma once
// RunRun2.MapCreater: the runner's endless road. Its children are the chain of road pieces,
// oldest first; once the player is more than 40 units past the first piece, a piece drawn from
// the templates is joined after the last one (placed by the join table from the drawn row and
// the last piece's name) and the first is removed, so the chain keeps its length. ReStart puts
// back the pieces the generator had when it started.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class MapCreater : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MapCreater>& type);

    float Dis = 17.7f;
    std::vector<engine::Ref<engine::GameObject>> Roads;
    std::vector<engine::Ref<engine::GameObject>> Save;
    engine::Ref<engine::GameObject> Player;

    void ReStart();
    // Joins a copy of the template of row E after the last piece; nullptr when the row has no
    // template (the chain step then removes nothing either).
    engine::GameObject* JoinRoad(int E);

protected:
    void start() override;
    void update() override;
    // The template and table row that a drawn index stands for.
    virtual int rowFor(int drawn) const { return drawn; }
};

}  // namespace RunRun2
