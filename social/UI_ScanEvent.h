#pragma once
// UI_ScanEvent (a stamp event's map): a picture divided into areas under "MaskClub", one per
// event code, each covered by its mask. One button opens the event's scan panel, another
// uncovers one after the other the areas whose codes are in `SaveCode`: the codes collected on
// this device for the map's event.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteMask;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class UI_ScanEvent : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_ScanEvent>& type);

    struct ScanData {
        engine::Ref<engine::SpriteMask> GetSpriteMasks;
        engine::Ref<engine::SpriteRenderer> GetSpriteRenderers;
        std::string CodeName;
    };

    std::vector<ScanData> GetDatas;
    bool Test = false;
    // The resource path of the scan panel ("Work/" + event code); the panel is named with the
    // path's last part, the event code, as the mail's opening names it.
    std::string Camera;
    engine::Ref<engine::GameObject> OpenEffect;
    static std::vector<std::string> AllCode;
    static std::vector<std::string> SaveCode;
    engine::Ref<engine::GameObject> InsCamera;

    void QRcodeClick();
    void CheckImg();
    // The map's close control: the map goes (its scan panel stays until its own close).
    void CloseBut();

protected:
    void start() override;
    void update() override;

private:
    std::string eventCode() const;
    engine::Routine reveal();
    void ProTest();
};
