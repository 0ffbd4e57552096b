#pragma once
// LoadInti: the bird-tool state of the pest raids for the whole run: whether the bird tools
// were read, their ids, and the raids they drove off that still await their notice.
#include <vector>

#include "model/Guid.h"
#include "model/Member_Farm_Event.h"

class LoadInti {
public:
    LoadInti() = delete;

    static inline bool GetBirdgu = false;
    static inline std::vector<Guid> BirdGU;
    static inline std::vector<Member_Farm_Event> BirdCatch;

    static void reset() {
        GetBirdgu = false;
        BirdGU.clear();
        BirdCatch.clear();
    }
};
