#pragma once
// RunRun3.MapCreater: the road generator of RunRun2.MapCreater, except that a drawn 3 is taken
// as a 0, so it never lays a "BreakRoad".
#include "minigames/RunRun2_MapCreater.h"

namespace RunRun3 {

class MapCreater : public RunRun2::MapCreater {
public:
    static void bind(engine::TypeBuilder<MapCreater>& type);

protected:
    int rowFor(int drawn) const override { return drawn == 3 ? 0 : drawn; }
};

}  // namespace RunRun3
