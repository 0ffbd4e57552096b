#pragma once
// SimpleClosthChange (developer builds only, on a puppet): key Q swaps the puppet's hat between
// its two pictures and key W its scarf, so a developer sees both on the creature at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SkeletalPuppet;
template <class T> class TypeBuilder;
}  // namespace engine

class SimpleClosthChange : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SimpleClosthChange>& type);

    // The puppet's hat and scarf slots and the two pictures each switches between (the first two of each list).
    std::string ChangeHat;
    std::string ChangeScarf;
    std::vector<std::string> Hats;
    std::vector<std::string> Scarfs;

protected:
    void update() override;

private:
    static void swap(engine::SkeletalPuppet& puppet, const std::string& slot, const std::vector<std::string>& pair);
};
