#pragma once
// ui_countdown: a countdown text under an object named by a plot number. It follows that plot
// every frame (finding it again when the field was replaced) and is empty for a bare plot.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "model/DateTime.h"
#include "model/QelShare.h"

class ui_countdown : public engine::Component {
public:
    std::string code;
    engine::Ref<engine::GameObject> obj;
    DateTime start_time = QelShare::DefaultTime;
    DateTime end_time = QelShare::DefaultTime;

protected:
    void start() override;
    void update() override;

private:
    void findPlot();
};
