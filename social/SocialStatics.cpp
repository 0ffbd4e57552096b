#include "social/SocialStatics.h"

namespace social {

void resetStatics() {}

}  // namespace social
