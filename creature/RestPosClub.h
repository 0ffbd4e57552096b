#pragma once
// RestPosClub (on the farm's rest spots "RestPos(Club)"): the seated pictures of the sit spots
// follow the worn skin; a dead creature rests on no spot.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class RestPosClub : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RestPosClub>& type);

    // The sprites of the children whose name contains "SitPos".
    std::vector<engine::Ref<engine::SpriteRenderer>> Sit;

    void SkinChange(const std::string& code);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};
