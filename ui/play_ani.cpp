#include "ui/play_ani.h"

#include "engine/GameObject.h"

void play_ani::start() {
    if (!ani) ani = getComponent<engine::Animation>();
    if (engine::Animation* a = ani.get()) a->play();
}
