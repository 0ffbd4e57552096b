#pragma once
// NuTripe.RoomDataSave: a piece of furniture's link to its record (in the own room the record
// held for the whole run, which a drop and the leaving change in place) and its edit arrow,
// shown while the room is in edit mode just in front of the piece.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Member_House_Item.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class PlayerRoom;

class RoomDataSave : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RoomDataSave>& type);

    // The piece's place in its room's list of records.
    std::size_t m_index = 0;
    engine::Ref<engine::SpriteRenderer> EditArrow;
    engine::Ref<engine::SpriteRenderer> m_sr;
    engine::Ref<PlayerRoom> GetRoom;

    // The piece's record; null when the room or its list is gone.
    Member_House_Item* m_data() const;

protected:
    void awake() override;
    void update() override;
};

}  // namespace NuTripe
