#pragma once
// Teachobj6: the tutorial's step 6, the growth prop. A player without the prop goes on at once;
// one with it keeps the first plot growing (a ripe crop starts again 10 minutes before
// ripeness) until the prop has been used on a growing crop.
#include <string>

#include "engine/core/Ref.h"
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj6 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj6>& type);

    // The catalogue id of the growth prop.
    static constexpr const char* kGrowthProp = "ded430fa-02b4-515b-a319-a7e20da055ed";

    bool haveProp1 = false;
    // Set by the prop button when the growth prop was used on a growing crop.
    bool UseProp1 = false;
    // The two covers' resources and their copies.
    std::string Ins2DMask1;
    std::string Ins2DMask2;
    engine::Ref<engine::GameObject> mask1;
    engine::Ref<engine::GameObject> mask2;

    void step1Img();
    void step2Img();

protected:
    void start() override;
    void update() override;

private:
    void destroyCovers();
    bool done_ = false;
};
