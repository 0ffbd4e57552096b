#pragma once
// get_earth_info_map (on a text inside a region-map card named by its map code): when it
// starts, charges that farm's soil up to now and writes its water and fertiliser with a word
// for each, a warning for each gauge out of range, and the weather picture of the map's area.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class get_earth_info_map : public engine::Component {
public:
    static void bind(engine::TypeBuilder<get_earth_info_map>& type);

    std::string map_code;

    // "最佳", "不足", "過多" or "" for whole-number gauges.
    static std::string waterWord(int w);
    static std::string muckWord(int f);
    static constexpr const char* kNoFarmText = "田地水量：80% 最佳\n田地肥量：80% 最佳";

protected:
    void start() override;

private:
    void showWeather(engine::Transform& card);
};
