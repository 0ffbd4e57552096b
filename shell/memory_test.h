#pragma once
// memory_test (developer builds only): shows the process's memory on three lines of the text
// "memory_use" (resident, data and reserved, in MiB), then a line for each of the engine's
// caches (its name, entries and MiB); keys A and Z or its two controls toggle the objects `ttt`
// and `zzz`.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

class memory_test : public engine::Component {
public:
    static void bind(engine::TypeBuilder<memory_test>& type);

    engine::Ref<engine::GameObject> ttt;
    engine::Ref<engine::GameObject> zzz;

    void tttt();
    void zzzz();

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Text> text_;
    // A fresh block each frame, so the figures move as memory is taken.
    std::vector<std::int32_t> pressure_;
};
