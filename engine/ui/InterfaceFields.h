/*
 * Declares how the interface's value types are read from scene JSON, as specialisations of
 * FieldCodec. A source that binds fields of these types must include it before its bind code,
 * because a specialisation has to be declared before its first use.
 */
#pragma once
// How scene data writes the interface layer's own value types (see InterfaceComponents.h).
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/draw/Color.h"
#include "engine/draw/Material.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Takes a hex string or an array of 3 or 4 numbers.
template <> struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& out, const FieldContext&, std::string& error);
};
// Takes a resource path, or null for no sprite.
template <> struct FieldCodec<SpritePtr> {
    static bool read(const nlohmann::json& j, SpritePtr& out, const FieldContext&, std::string& error);
};
template <> struct FieldCodec<MaterialPtr> {
    static bool read(const nlohmann::json& j, MaterialPtr& out, const FieldContext&, std::string& error);
};
template <> struct FieldCodec<Rect> {
    static bool read(const nlohmann::json& j, Rect& out, const FieldContext&, std::string& error);
};
// Takes exactly four whole numbers.
template <> struct FieldCodec<Padding> {
    static bool read(const nlohmann::json& j, Padding& out, const FieldContext&, std::string& error);
};

}  // namespace engine
