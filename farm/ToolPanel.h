#pragma once
// Opens the tool information panel for a creature on the field.
namespace engine {
class Camera;
}
struct Member_Farm_Tool;

namespace farm {

// Slides "prop/ShowPropInfo" open under the canvas and gives it the tool and the camera.
void openToolPanel(const Member_Farm_Tool* tool, engine::Camera* camera);

}  // namespace farm
