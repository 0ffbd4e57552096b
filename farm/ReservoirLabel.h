#pragma once
// The reservoir label over a tool's creature: one decimal and "%" ("30.0%").
#include <string>

#include "model/Decimal.h"

namespace farm {

std::string reservoirText(const Decimal& reservoir);

}  // namespace farm
