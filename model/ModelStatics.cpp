#include "model/ModelStatics.h"

#include "model/qeltoken_creat.h"
#include "model/user_temp_Info.h"

namespace model {

void resetStatics() {
    user_temp_Info::reset();
    qeltoken_creat::reset();
}

}  // namespace model
