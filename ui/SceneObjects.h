#pragma once
// Lookups of the named scene objects the toolkit works with: the screen mask, its canvas,
// the window sounds. Every helper does nothing when the object is missing.
#include <string>
#include <string_view>

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine

namespace ui {

// The sorting order of the mask canvas while nothing raises it.
inline constexpr int kIdleMaskOrder = 129;

// Plays the audio source of the active scene object `name`.
void playSceneAudio(std::string_view name);
// The image of the screen mask "block_massk" (nullptr when the scene has none).
engine::Image* maskImage();
void setMaskEnabled(bool enabled);
// The canvas of "block_massk_can" (nullptr when the scene has none).
engine::Canvas* maskCanvas();
void setMaskOrder(int order);
// The screen's height over its width, from the sizes in pixels.
float screenRatio();

// Shows `text` in the scene box "ui_message_manager" with OK only and no OK action.
void showSceneMessage(const std::string& text);
// Closes the sliding window `name`: starts its slide back, pops it from the open-window
// stack and destroys it.
void closeWindow(std::string_view name);

}  // namespace ui
