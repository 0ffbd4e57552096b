#include "ui/AudioSet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/ports/print_EtcPort.h"

void AudioSet::start() {
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    auto* etc = hub ? hub->getComponent<print_EtcPort>() : nullptr;
    if (auto* source = getComponent<engine::AudioSource>(); source && etc) source->setEnabled(etc->Sound_effect());
}
