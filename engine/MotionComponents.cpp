/*
 * Lists the animation, particle, sound and physics components for the registry, pairing each type
 * with the name that data knows it by.
 */
#include "engine/MotionComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Each line creates the template code for its type, so the full class definition must be included
// above. The name is a plain string that the compiler does not check against the type, so a slip
// shows only when data is read.
void registerMotionComponents(Registry& r) {
    r.add<Animator>("Animator");
    r.add<Animation>("Animation");
    r.add<SkeletalPuppet>("SkeletalPuppet");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<LineRenderer>("LineRenderer");
    r.add<AudioSource>("AudioSource");
    r.add<AudioListener>("AudioListener");
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<CapsuleCollider2D>("CapsuleCollider2D");
    r.add<EdgeCollider2D>("EdgeCollider2D");
    r.add<PolygonCollider2D>("PolygonCollider2D");
    // These two are types of their own, apart from BoxCollider2D and CircleCollider2D.
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
}

}  // namespace engine
