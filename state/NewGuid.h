#pragma once

#include "model/Guid.h"

// Identities of the records the rules create: random version-4 GUIDs. They come from a
// generator of their own, so making a record never shifts the engine's seeded draws.
class NewGuid {
public:
    static Guid make();
};
