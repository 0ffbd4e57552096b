/*
 * Reads the end of the cool-down once on waking and works out the time left again on every frame.
 * Because the end is not read again, a cool-down stored later does not show on a component already
 * awake.
 */
#include "creature/ColdTimeText.h"

#include <cmath>
#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"

void ColdTimeText::awake() {
    TimeText = getComponent<engine::Text>();
    // Starts from the unset time, so ColdTime has a defined value whatever readTime finds.
    ColdTime = LocalInfo::unsetTime();
    LocalInfo::readTime(earth_sql::LoadLoacalInfo().OutColdTime, ColdTime);
}

void ColdTimeText::update() {
    engine::Text* mood = MoodText.get();
    engine::Text* minutes = MinText.get();
    engine::Text* time = TimeText.get();
    const DateTime now = HubContext::now();
    if (ColdTime <= now) {
        for (engine::Text* t : {mood, minutes, time})
            if (t) t->text.clear();
        return;
    }
    if (mood) mood->setEnabled(true);
    const auto left = static_cast<long long>(std::floor(DeviceTime::secondsBetween(now, ColdTime)));
    const long long m = left / 60 % 60;
    const long long s = left % 60;
    std::string text;
    // The last minute still reads "1": with 40 seconds left the labels show "1" and "40秒".
    if (m < 1) {
        if (minutes) {
            minutes->text = "1";
            minutes->color = orange;
        }
    } else {
        text = std::to_string(m) + "分";
        if (minutes) {
            minutes->text = std::to_string(m);
            // The tests run from wide to narrow and the last match wins: 5 stays blue, 3 ends
            // green, 1 ends orange. Above 5 the colour is left as it was.
            if (m <= 5) minutes->color = blue;
            if (m <= 3) minutes->color = green;
            if (m <= 1) minutes->color = orange;
        }
    }
    // Whole minutes leave the seconds out, so 120 seconds reads "2分".
    if (s > 0) text += std::to_string(s) + "秒";
    if (time) time->text = text;
}

void ColdTimeText::bind(engine::TypeBuilder<ColdTimeText>& type) {
    type.field("MoodText", &ColdTimeText::MoodText)
        .field("MinText", &ColdTimeText::MinText)
        .field("blue", &ColdTimeText::blue)
        .field("green", &ColdTimeText::green)
        .field("orange", &ColdTimeText::orange);
}
