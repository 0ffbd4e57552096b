/*
 * Fills one region-map card in a single pass. start() takes the map code from the card's name,
 * gets muck and water for it, and turns the rounded values into words, warning signs and text.
 * showWeather() follows even when no farm was found, and uses a status code from the local
 * database to choose the picture. map_code has to be set before both lookups.
 */
#include "farm/get_earth_info_map.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/LocalDatabase.h"
#include "model/LocalTables.h"
#include "model/QelShare.h"
#include "state/earth_sql.h"
#include "state/earth_sql_overview.h"

namespace {

// The sign becomes a child of the text, so position and scale are in the text's local space.
// Without the prefab no sign appears.
void warning(engine::Transform& text, engine::Vector3 at) {
    auto prefab = engine::Resources::load<engine::Prefab>("ui/warning");
    engine::GameObject* sign = prefab ? engine::instantiate(*prefab, &text) : nullptr;
    if (!sign) return;
    sign->transform()->setLocalPosition(at);
    sign->transform()->setLocalScale({21.5124f, 21.01045f, 1});
}

}  // namespace

std::string get_earth_info_map::waterWord(int w) {
    // 51 to 99 is the good range; exactly 50 or 100 gives an empty word and therefore no warning
    // sign.
    if (w > 50 && w < 100) return "最佳";
    if (w < 50) return "不足";
    if (w > 100) return "過多";
    return "";
}

std::string get_earth_info_map::muckWord(int f) {
    // Unlike water there is no upper limit: 120 still gives "最佳".
    if (f > 50) return "最佳";
    if (f < 50) return "不足";
    return "";
}

void get_earth_info_map::start() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* card = parent ? parent->parent() : nullptr;
    map_code = card ? card->gameObject()->name() : std::string();
    engine::Text* text = getComponent<engine::Text>();

    float muck = 0;
    float water = 0;
    // On false, muck and water aren't used: the fixed text is shown without any warning sign.
    if (!earth_sql_overview::UpdateNotianInfo(map_code, muck, water)) {
        if (text) text->text = kNoFarmText;
    } else {
        // Rounded before the words are chosen, so number and word agree: 50.4 is shown as 50 and
        // judged as 50, 50.6 as 51.
        const int w = static_cast<int>(std::round(water));
        const int f = static_cast<int>(std::round(muck));
        const std::string wWord = waterWord(w);
        const std::string fWord = muckWord(f);
        if (wWord == "不足" || wWord == "過多") warning(*transform(), {293.0273f, 80.64275f, 0});
        if (fWord == "不足") warning(*transform(), {293.0273f, 17, 0});
        if (text)
            text->text =
                "田地水量：" + std::to_string(w) + "% " + wWord + "\n田地肥量：" + std::to_string(f) + "% " + fWord;
    }
    if (card) showWeather(*card);
}

void get_earth_info_map::showWeather(engine::Transform& card) {
    engine::Transform* weather = card.find("ui_weather");
    if (!weather) return;
    Enum_GameArea area;
    QelShare::getGameArea_Enum(map_code, area);
    LocalDatabase& db = earth_sql::database();
    std::string error;
    // The database is shared, so it is opened only if it isn't open yet. On failure the error is
    // logged and the picture stays as it was.
    if (!db.GetSQLitecon() && !db.open(error)) {
        engine::Log::error("local database: " + error);
        return;
    }
    std::int32_t status = 0;
    // An area without a row for this period keeps its picture.
    if (!LocalTables(db).getSQLite_SysWeatherList(area, status, error)) return;
    auto* image = weather->gameObject()->getComponent<engine::Image>();
    auto* renderer = weather->gameObject()->getComponent<engine::SpriteRenderer>();
    const engine::SpritePtr sprite = engine::SpriteLoader::load("weather_img/" + std::to_string(status));
    // A code without a picture (0: no forecast for now) shows no icon rather than a stand-in.
    const bool shown = sprite && !sprite->isPlaceholder();
    // The card's weather object may carry an interface image or a world sprite; the image takes
    // precedence if both exist.
    if (image) {
        image->sprite = sprite;
        image->setEnabled(shown);
    } else if (renderer) {
        renderer->sprite = sprite;
        renderer->setEnabled(shown);
    }
}

void get_earth_info_map::bind(engine::TypeBuilder<get_earth_info_map>& type) {
    type.field("map_code", &get_earth_info_map::map_code);
}
