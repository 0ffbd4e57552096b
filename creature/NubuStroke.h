#pragma once
// Stroking the stage creature, shared by its touch areas: a stroke counts only the frames in
// which the finger moves over the creature, turns each whole step of stroking into a small
// intimacy gain with a rising heart, and keeps a partial step for the next stroke unless the
// finger rested for more than half a second before it was lifted.
#include <string>

class CreatureStage;

namespace creature {

// The intimacy one step of stroking adds.
inline constexpr float kStrokeGain = 0.0166f;

// One drag frame: false (and nothing counted) while the pointer is off the creature;
// otherwise the frame's time is counted and true tells that it completed a step of `step`
// seconds (the time beyond it carries over).
bool strokeFrame(float& touchTime, float& stopTime, bool outImage, float step);
// The finger lifted: a stroke that has lapsed loses its partial step.
void strokeEnd(float& touchTime, float stopTime);
// A completed step on the stage: a heart rises from the creature's child `anchor`, the shown
// and the stored intimacy grow (never above 100), the heart text shows it, and in the large
// layout the heart club comes into view.
void strokeStep(CreatureStage& stage, const char* anchor);

// Intimacy with two decimals, as the heart text shows it after a stroke ("57.50").
std::string twoDecimalsText(float value);

}  // namespace creature
