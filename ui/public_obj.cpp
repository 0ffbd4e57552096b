/*
 * Registers the harvest effects' object reference and resource paths under their field names.
 */
#include "ui/public_obj.h"

#include "engine/core/Registry.h"

void public_obj::bind(engine::TypeBuilder<public_obj>& type) {
    type.field("obj", &public_obj::obj)
        .field("particle", &public_obj::particle)
        .field("HarvestFailEffect", &public_obj::HarvestFailEffect);
}
