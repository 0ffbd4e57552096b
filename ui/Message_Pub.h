#pragma once
// Message_Pub: the one-button notice ("Message/Message_Pub"), created under the main canvas.
// 0.2 s after it starts it pops in and (unless SetMassk) raises the screen mask at order 1090;
// its button pops it out, destroys it 1.5 s later and puts the mask back.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/ports/Message_PubPort.h"
#include "ui/button_ani_public.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Message_Pub : public engine::Component, public Message_PubPort {
public:
    static void bind(engine::TypeBuilder<Message_Pub>& type);

    std::string Message;
    engine::Ref<engine::Text> Body;
    engine::Ref<button_ani_public> button_;
    bool SetMassk = false;
    bool IsOnOpen = false;
    engine::Ref<engine::GameObject> block_massk_can;
    std::int32_t MassckConOrder = 0;
    bool IsAlreadyOpen = false;

    void ButtonClick();
    void setMessage_(const std::string& text) override { Message = text; }

protected:
    void start() override;

private:
    engine::Routine open();
    engine::Image* maskOfCanvas() const;
};
