/*
 * Registers the link, object identity and position components under the type names by which scene
 * files refer to them.
 */
#include "net/NetComponents.h"

#include "engine/core/Registry.h"
#include "net/PhotonTransformView.h"
#include "net/PhotonView.h"
#include "net/QelPhoton_Manager.h"

void registerNetComponents(engine::Registry& r) {
    r.add<QelPhoton_Manager>("QelPhoton_Manager");
    r.add<PhotonView>("PhotonView");
    r.add<PhotonTransformView>("PhotonTransformView");
}
