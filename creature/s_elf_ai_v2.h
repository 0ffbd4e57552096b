#pragma once
// s_elf_ai_v2: a reduced farm creature with no rest schedule, mood, field check, orders or
// needs: it follows the camera or stays at its start place while the field is seen, runs to
// the field after four plantings without spending anything, and cheers after a big harvest.
#include <cstdint>

#include "creature/FieldCreature.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

class s_elf_ai_v2 : public FieldCreature {
public:
    static void bind(engine::TypeBuilder<s_elf_ai_v2>& type);

    s_elf_ai_v2() : FieldCreature(-25) {}

    std::int32_t planting_crop = 0;

protected:
    void start() override;
    void update() override;

private:
    void cameraStep();
    void muck();
};
