#pragma once
// The fields every step object binds, for the step objects' bind functions.
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "shell/TeachStep.h"

template <class T> engine::TypeBuilder<T>& bindTeachStep(engine::TypeBuilder<T>& type) {
    return type.field("Mask", &T::Mask)
        .field("TeachUI", &T::TeachUI)
        .field("IMG", &T::IMG)
        .field("NubuUI", &T::NubuUI)
        .field("OK", &T::OK);
}
