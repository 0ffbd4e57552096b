#pragma once
// The registration list of the engine's animation, effect, sound and physics components:
// the types scene files may use; each binds its fields and the methods data may call.
namespace engine {

class Registry;

void registerMotionComponents(Registry& registry);

}  // namespace engine
