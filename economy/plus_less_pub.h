#pragma once
// plus_less_pub: the count picker of the prop information panel, from 0 up to the stock the
// panel shows and never above 10. A tap steps once; held longer than a second it steps every
// 0.03 s.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class UI_prop_info_manager;

class plus_less_pub : public engine::Component {
public:
    static void bind(engine::TypeBuilder<plus_less_pub>& type);

    static constexpr std::int32_t kMostAtOnce = 10;

    engine::Ref<engine::Text> count;
    std::int32_t max_count = 0;
    engine::Ref<UI_prop_info_manager> manager;
    float add_speed = 0;
    bool add_butt = false;
    bool reduce_but = false;
    float down_time = 0;

    void AddTouch();
    void AddUp() { add_butt = false; }
    void ReduceTouch();
    void ReduceUp() { reduce_but = false; }
    void plus();
    void less();

    std::int32_t value() const;

protected:
    void start() override;
    void update() override;

private:
    void show(std::int32_t v);
};
