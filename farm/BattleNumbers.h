#pragma once
// The battle's number forms: hit points and damage are shown with one decimal, and the values
// kept "rounded to one decimal" are the values shown.
#include <string>

namespace farm {

std::string tenthsText(double value);
// The value as tenthsText shows it.
float roundedToTenth(double value);

}  // namespace farm
