#pragma once
// The region map's drag control on "map_papa".
class drag_mapPort {
public:
    virtual ~drag_mapPort() = default;
    virtual void setCan_move(bool canMove) = 0;
};
