#pragma once
// map_area_etc: the farm scene's area label from the farm hub's area and map name, either as
// two lines without "縣"/"市" (nnnn) or as "地區:" + area + " " + map name.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class map_area_etc : public engine::Component {
public:
    static void bind(engine::TypeBuilder<map_area_etc>& type);

    bool nnnn = false;

    static std::string label(const std::string& area, const std::string& mapName, bool twoLines);

protected:
    void start() override;
};
