/*
 * Runs a dated event: start loads the budgets through a routine and creates the snow, and update
 * keeps the snow's visibility in step with weather and date. Mummy_Pro and InsGuset create
 * visitors while their GoostGold budgets last, the first by a timer and the second in a loop over
 * five slots. Both only read the budgets; the spending happens elsewhere, such as in
 * Egg10::OnClick.
 */
#include "minigames/Month10_EggMaker.h"

#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "farm/background_judge.h"
#include "farm/weather_manager.h"
#include "minigames/Egg10.h"
#include "minigames/GoostGold.h"
#include "state/HubContext.h"

// Compares dates without the time of day, so the whole of the last day still counts.
bool Month10_EggMaker::onOrBeforeDate() { return HubContext::now().date() <= Date; }

void Month10_EggMaker::start() {
    startRoutine(GetGoldBool());
    if (engine::GameObject* manager = engine::GameObject::find("Game_manager"))
        GetManager = manager->getComponent<weather_manager>();
    // Comes after the weather lookup and before SnowingCheck, so the first check already has both
    // the snow and the weather and can hide it at once.
    CreatSnowing();
    SnowingCheck();
}

void Month10_EggMaker::update() { SnowingCheck(); }

engine::Routine Month10_EggMaker::GetGoldBool() {
    co_await engine::nextFrame();
    // Runs a frame after start, so until then the budgets are whatever was in memory before.
    GoostGold::loadAll();
    co_await engine::waitSeconds(5);
}

void Month10_EggMaker::CreatSnowing() {
    if (!onOrBeforeDate() || !Snowing.get()) return;
    ColonSnowing = engine::instantiate(*Snowing);
}

void Month10_EggMaker::SnowingCheck() {
    engine::GameObject* snow = ColonSnowing.get();
    if (!snow) return;
    const weather_manager* weather = GetManager.get();
    // With no weather_manager found it counts as dry, and the date alone decides.
    const bool show = !(weather && weather->IsRaining()) && onOrBeforeDate();
    if (snow->activeSelf() != show) snow->setActive(show);
}

void Month10_EggMaker::Mummy_Pro() {
    if (!onOrBeforeDate() || GoostGold::Mummy_CoinGet <= 0 || HubContext::clock() < MummyTime) return;
    engine::Random& random = HubContext::random();
    // Set before the chance draw, so a failed draw also waits 1 or 2 seconds for the next try.
    MummyTime = HubContext::clock() + static_cast<float>(random.rangeInclusive(1, 2));
    // 0 to 70 pass, 71 of 101 values or about 70 %.
    if (random.rangeInclusive(0, 100) > 70) return;
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    if (!canvas || !MummyEgg.get()) return;
    engine::GameObject* made = engine::instantiate(*MummyEgg, canvas->transform());
    Egg10* mummy = made ? made->getComponent<Egg10>() : nullptr;
    if (!mummy) return;
    const float y = random.range(-260.0f, 260.0f);
    if (random.rangeInclusive(0, 1) == 0) {
        // Mirrors the template to the other side: a ShowPos x of 600 with y drawn as 100 becomes
        // (-600, -100), and the half turn makes the picture face the other way.
        mummy->ShowPos = {-mummy->ShowPos.x, -y, 0};
        mummy->HidePos = {-mummy->HidePos.x, -y, 0};
        made->transform()->setLocalRotation(engine::Quaternion::euler({0, 180, 0}));
    } else {
        mummy->ShowPos = {mummy->ShowPos.x, y, 0};
        mummy->HidePos = {mummy->HidePos.x, y, 0};
    }
    // Starts at the hidden end so that Egg10 slides in from there. Both positions are set before
    // activation because Egg10::start copies ShowPos.
    made->transform()->setLocalPosition(mummy->HidePos);
    made->setActive(true);
}

// Each call starts a further loop over the same five slots, so one call is enough.
void Month10_EggMaker::StartInsGuset() { startRoutine(InsGuset()); }

engine::Routine Month10_EggMaker::InsGuset() {
    // Two frames are one more than GetGoldBool waits, so when both start together the budgets are
    // loaded before the first check.
    co_await engine::waitFrames(2);
    engine::Random& random = HubContext::random();
    for (;;) {
        // Ends the routine for good; a budget refilled later needs a new StartInsGuset call.
        if (!onOrBeforeDate() || GoostGold::Farm_CoinGet <= 0) co_return;
        const DateTime now = HubContext::now();
        DateTime morning, evening;
        background_judge::changeTimes(now, morning, evening);
        // Both comparisons are strict, so the exact moment of either change counts as night and
        // brings bats.
        const bool day = now > morning && now < evening;
        engine::GameObject* kind = day ? Guest_Nuru.get() : Bat.get();
        // A slot that still holds a visitor is skipped, which limits one loop to five at a time.
        // Visitors made by day are not replaced when night falls.
        for (auto& slot : ColonNuru) {
            // The admission draw always passes; it still takes its number from the generator.
            if (slot.get() || !kind || random.rangeInclusive(0, 100) > 100) continue;
            // Either side is equally likely, and x stays at least 15 away from the centre.
            const float x =
                random.rangeInclusive(0, 1) == 0 ? random.range(15.0f, 25.0f) : random.range(-25.0f, -15.0f);
            const float y = random.range(-20.0f, 20.0f);
            if (engine::GameObject* made = engine::instantiate(*kind, {x, y, 0}, engine::Quaternion::identity())) {
                made->setActive(true);
                slot = made;
            }
        }
        co_await engine::waitSeconds(7);
    }
}

void Month10_EggMaker::bind(engine::TypeBuilder<Month10_EggMaker>& type) {
    type.field("Guest_Nuru", &Month10_EggMaker::Guest_Nuru)
        .field("Bat", &Month10_EggMaker::Bat)
        .field("MummyEgg", &Month10_EggMaker::MummyEgg)
        .field("Snowing", &Month10_EggMaker::Snowing)
        .method("Mummy_Pro", &Month10_EggMaker::Mummy_Pro)
        .method("StartInsGuset", &Month10_EggMaker::StartInsGuset);
}
