#include "social/SocialComponents.h"

namespace social {

void registerSocialComponents(engine::Registry&) {}

}  // namespace social
