#pragma once
// The creature stage's orders and lines, shared by both stage layouts: the fixed checks that
// refuse an order first, in their set order; the willingness roll, whose refusal starts a
// cool-down of 15 − intimacy/10 minutes; the answer state and the line the creature says.
#include <string>

#include "creature/CreatureStage.h"
#include "model/DateTime.h"
#include "state/LocalInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace creature {

// The creature record says the creature has died.
bool creatureDead();
// The message of the first fixed check that refuses watering (`water`) or fertilising the farm
// with what the creature carries; null when none does. `out`: the creature is on an outing.
const char* fieldOrderRefusal(bool water, bool out, const DateTime& coldTime);
// The same for going out to fetch water or fertiliser.
const char* findOrderRefusal(bool out, const DateTime& coldTime);
// Rolls the creature's willingness; on a refusal stores the cool-down's end, writes it into
// `coldTime` and the countdown on `moodColdTime`, and shows the mood text on `moodText`.
bool rollWillingness(float intimacy, DateTime& coldTime, engine::Text* moodColdTime, engine::Text* moodText);
// "努嚕現在…，請      分鐘後再按" on `moodText` while the cool-down of `info` runs.
void showMoodText(engine::Text* moodText, const LocalInfo& info);
// The answer state of the farm creature's line: its state with its willingness or refusal.
CreatureStage::Enum_am_status answerStatus(bool willing);
// Types `line` into the typewriter on `talk`; an empty line says nothing.
void sayLine(engine::GameObject* talk, const std::string& line);
// Ends the washing for an outing: the hearts stop and the wash object goes.
void endWash();

}  // namespace creature
