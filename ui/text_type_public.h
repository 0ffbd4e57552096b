#pragma once
// text_type_public: a speech bubble that types its line one character every 0.05 s and keeps
// quiet for 100 s after a line followed by speak_add_time().
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class text_type_public : public engine::Component {
public:
    static void bind(engine::TypeBuilder<text_type_public>& type);

    engine::Ref<engine::Text> get_text;
    std::string text;
    bool go_type = false;
    bool repeat = false;
    std::int32_t speak_time = 0;
    float time = 0;

    void type_set();
    void speak_add_time();
    void text_null();

    // The creature's bubble "player_talk" while the stage on "find_nubu_manager" is in its
    // music-listening mode: asked to type (type_set), else emptied.
    static void playerTalkFollowMusic();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine typing(std::string line);
};
