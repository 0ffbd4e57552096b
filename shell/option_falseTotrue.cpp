#include "shell/option_falseTotrue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Member_DataInfo.h"
#include "shell/CurrentMember.h"

void option_falseTotrue::start() { gameObject()->setActive(shell::currentMember().mbr_gift2_order2 == 1); }

void option_falseTotrue::bind(engine::TypeBuilder<option_falseTotrue>&) {}
