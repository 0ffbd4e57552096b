#pragma once
// SomeTest (developer builds only, on every farm scene): key Q opens the developer scene "Test";
// ChangeNotian swaps the field object for the skin `ChangeCode_Notian` (and takes the feet away
// from a field without them); Click tries out the referral share. It drops the resources nothing
// holds any more when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SomeTest : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SomeTest>& type);

    static constexpr const char* kShareSubject = "Subject goes here";

    engine::Ref<engine::GameObject> GetNotian_Change;
    bool Test = false;
    bool ChangeNotian_Test = false;
    std::string ChangeCode_Notian;

    void ChangeNotian();
    void Click();

protected:
    void start() override;
    void update() override;
};
