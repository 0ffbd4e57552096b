#pragma once
// RunRun3.TeachObj: the runner's tutorial pages for a player who owns no materials yet. Game
// time stands still while they are open; the last page closes the tutorial and lets it run on,
// as does the tutorial going away early.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class TeachObj : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TeachObj>& type);

    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    int Step = 0;

    // Closes that page and opens the next; after the last the tutorial closes.
    void Click(engine::GameObject* page);
    void ClickPage(const std::string& page);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool stopped_ = false;
    bool shown_ = false;
};

}  // namespace RunRun3
