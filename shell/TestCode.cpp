/*
 * Holds one shared string; bind registers no fields or methods.
 */
#include "shell/TestCode.h"

#if NURUFARM_DEVELOPER
#include "engine/core/Registry.h"

std::string TestCode::NotianCode;

void TestCode::bind(engine::TypeBuilder<TestCode>&) {}

#endif
