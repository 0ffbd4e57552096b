#pragma once
// Ship_descBut (on a record row's see-more label): the label shows while the row's shipping
// note is wider than its frame; a tap opens the whole note, one notice at a time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class Ship_descBut : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Ship_descBut>& type);

    engine::Ref<engine::Text> ShipDesc;
    engine::Ref<engine::Text> GetText;
    float ship = 0;
    float max = 0;

    void SeeMore();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine showWhenLong();
};
