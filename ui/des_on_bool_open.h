#pragma once
// des_on_bool_open: once set_ide() is called its object is destroyed 1 s later.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class des_on_bool_open : public engine::Component {
public:
    static void bind(engine::TypeBuilder<des_on_bool_open>& type);

    bool die = false;

    void set_ide() { die = true; }

protected:
    void update() override;

private:
    bool scheduled_ = false;
};
