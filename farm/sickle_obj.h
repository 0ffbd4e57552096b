#pragma once
// sickle_obj: marks the held sickle object; the touch controller moves it under the finger.
#include "engine/Component.h"

class sickle_obj : public engine::Component {};
