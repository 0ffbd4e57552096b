#pragma once

#include "model/Sys_Work_Event.h"

// The stamp event's answer holder (`ScanCamera.GetEvent`).
class ScanCameraPort {
public:
    virtual ~ScanCameraPort() = default;
    virtual Sys_Work_Event& GetEvent() = 0;
};
