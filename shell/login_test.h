#pragma once
#if NURUFARM_DEVELOPER
// login_test: a developer build's control on the log-in scene that creates a fresh Apple-ID
// test account ("appleTest" and a new GUID) and logs in with it. Release builds have no such
// control: neither this component nor the prefab that places it is used there.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class login_test : public engine::Component {
public:
    static void bind(engine::TypeBuilder<login_test>& type);

    static constexpr const char* kAlias = "測試帳號";

    void creat_test_account();
};
#endif
