#include "engine/InterfaceComponents.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Members of a base class, as members of T for the field table.
template <class T, class M, class B> M T::*as(M B::*member) { return static_cast<M T::*>(member); }

template <class T> TypeBuilder<T> graphic(Registry& r, const std::string& name) {
    return r.add<T>(name)
        .field("color", as<T>(&T::color))
        .field("raycastTarget", as<T>(&T::raycastTarget))
        .field("material", as<T>(&T::material));
}

template <class T> TypeBuilder<T> selectable(Registry& r, const std::string& name) {
    return r.add<T>(name)
        .field("interactable", as<T>(&T::interactable))
        .field("targetGraphic", as<T>(&T::targetGraphic));
}

template <class T> TypeBuilder<T> layoutGroup(Registry& r, const std::string& name) {
    return r.add<T>(name)
        .field("padding", as<T>(&T::padding))
        .field("spacing", as<T>(&T::spacing))
        .field("childAlignment", as<T>(&T::childAlignment))
        .field("childControlWidth", as<T>(&T::childControlWidth))
        .field("childControlHeight", as<T>(&T::childControlHeight))
        .field("childForceExpandWidth", as<T>(&T::childForceExpandWidth))
        .field("childForceExpandHeight", as<T>(&T::childForceExpandHeight));
}

}  // namespace

void registerInterfaceComponents(Registry& r) {
    r.add<Canvas>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("sortingLayerName", &Canvas::sortingLayerName);
    r.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("interactable", &CanvasGroup::interactable)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    graphic<Image>(r, "Image")
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .method("SetNativeSize", &Image::setNativeSize);
    graphic<RawImage>(r, "RawImage").field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
    graphic<Text>(r, "Text")
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("horizontalOverflow", &Text::horizontalOverflow)
        .field("verticalOverflow", &Text::verticalOverflow)
        .field("lineSpacing", &Text::lineSpacing)
        .field("supportRichText", &Text::supportRichText);
    r.add<Mask>("Mask").field("showMaskGraphic", &Mask::showMaskGraphic);
    r.add<RectMask2D>("RectMask2D");
    r.add<ContentSizeFitter>("ContentSizeFitter")
        .field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit);
    layoutGroup<HorizontalLayoutGroup>(r, "HorizontalLayoutGroup");
    layoutGroup<VerticalLayoutGroup>(r, "VerticalLayoutGroup");

    selectable<Button>(r, "Button").field("onClick", &Button::onClick).method("Press", &Button::press);
    selectable<Toggle>(r, "Toggle")
        .field("isOn", &Toggle::isOn)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged);
    selectable<Dropdown>(r, "Dropdown")
        .field("options", &Dropdown::options)
        .field("value", &Dropdown::value)
        .field("captionText", &Dropdown::captionText)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .method("Show", &Dropdown::show)
        .method("Hide", &Dropdown::hide);
    selectable<InputField>(r, "InputField")
        .field("text", &InputField::text)
        .field("contentType", &InputField::contentType)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .method("ActivateInputField", &InputField::activateInputField)
        .method("DeactivateInputField", &InputField::deactivateInputField);
    selectable<Slider>(r, "Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
    selectable<Scrollbar>(r, "Scrollbar")
        .field("value", &Scrollbar::value)
        .field("size", &Scrollbar::size)
        .field("direction", &Scrollbar::direction)
        .field("handleRect", &Scrollbar::handleRect)
        .field("onValueChanged", &Scrollbar::onValueChanged);
    r.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .field("onValueChanged", &ScrollRect::onValueChanged)
        .method("StopMovement", &ScrollRect::stopMovement);
    r.add<EventTrigger>("EventTrigger").field("triggers", &EventTrigger::triggers);

    r.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("maskInteraction", &SpriteRenderer::maskInteraction)
        .field("sortingLayerName", as<SpriteRenderer>(&SpriteRenderer::sortingLayerName))
        .field("sortingOrder", as<SpriteRenderer>(&SpriteRenderer::sortingOrder))
        .field("material", as<SpriteRenderer>(&SpriteRenderer::material));
    r.add<SpriteMask>("SpriteMask")
        .field("sprite", &SpriteMask::sprite)
        .field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .field("backSortingOrder", &SpriteMask::backSortingOrder);
    r.add<Camera>("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
