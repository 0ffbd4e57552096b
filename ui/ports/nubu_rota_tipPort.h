#pragma once
namespace engine {
class GameObject;
}

// The prize wheel's hint.
class nubu_rota_tipPort {
public:
    virtual ~nubu_rota_tipPort() = default;
    virtual engine::GameObject* game_tip() = 0;
    // How often the hint was hidden already.
    virtual void setOk(int count) = 0;
};
