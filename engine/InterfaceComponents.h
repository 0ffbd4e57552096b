#pragma once
// The interface and drawing layer's registration list: the component types scene data may
// use for canvases, graphics, controls, layout, sprites and cameras (each binds its fields and
// methods). Field values: colours as [r, g, b, a] (0..1) or "#rrggbb[aa]", sprites by
// resource path, materials by shader name, enumerations by number.
namespace engine {

class Registry;

void registerInterfaceComponents(Registry& registry);

}  // namespace engine
