#include "minigames/MinigamesComponents.h"

#include "engine/core/Registry.h"
#include "minigames/AniTest.h"
#include "minigames/CodeSave.h"
#include "minigames/Solt3x3.h"
#include "minigames/Solt3x3ButtonJudge.h"
#include "minigames/Solt3x3MoveNuru.h"
#include "minigames/Solt3x3SoundSave.h"

namespace minigames {

void registerMinigamesComponents(engine::Registry& r) {
    r.add<Solt3x3>("Solt3x3");
    r.add<AniTest>("AniTest");
    r.add<CodeSave>("CodeSave");
    r.add<Solt3x3ButtonJudge>("Solt3x3ButtonJudge");
    r.add<Solt3x3SoundSave>("Solt3x3SoundSave");
    r.add<Solt3x3MoveNuru>("Solt3x3MoveNuru");
}

}  // namespace minigames
