#include "ui/AutoSize_judge.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/draw/Screen.h"
#include "state/earth_sql.h"
#include "ui/SceneObjects.h"

void AutoSize_judge::start() {
    float r = ui::screenRatio();
    if (earth_sql::DebugApear) engine::Log::info(r);
    earth_sql::Aspectratio = r;
    earth_sql::AutoSize = 1.77f / r;
    if (r < 1.77f) {
        float height = static_cast<float>(engine::Screen::height());
        float width = height / 1.77f;
        engine::Screen::setResolution(static_cast<int>(std::lround(width)), engine::Screen::height(), false, 60);
        earth_sql::Aspectratio = height / width;
        earth_sql::AutoSize = 1.77f / earth_sql::Aspectratio;
    }
}
