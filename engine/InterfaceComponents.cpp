/*
 * Ties the name of each interface and drawing component to its C++ type in one plain list that
 * runs once per call on the registry it is given.
 */
#include "engine/InterfaceComponents.h"

#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CameraRig.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The string and the type are separate: renaming a class leaves the name that data uses as it was,
// while changing a string breaks the data that holds the old one. A new component needs its
// include above as well as a line here.
void registerInterfaceComponents(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<CanvasGroup>("CanvasGroup");
    r.add<Image>("Image");
    r.add<RawImage>("RawImage");
    r.add<Text>("Text");
    r.add<Mask>("Mask");
    r.add<RectMask2D>("RectMask2D");
    r.add<ContentSizeFitter>("ContentSizeFitter");
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add<Button>("Button");
    r.add<Toggle>("Toggle");
    r.add<Dropdown>("Dropdown");
    r.add<InputField>("InputField");
    r.add<Slider>("Slider");
    r.add<Scrollbar>("Scrollbar");
    r.add<ScrollRect>("ScrollRect");
    r.add<EventTrigger>("EventTrigger");
    // From here on the types come from the draw folder; those above belong to ui.
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<SpriteMask>("SpriteMask");
    r.add<Camera>("Camera");
    r.add<CameraRig>("CameraRig");
    r.add<VirtualCamera>("VirtualCamera");
}

}  // namespace engine
