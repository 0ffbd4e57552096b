/*
 * lateUpdate() starts apply() once, guarded by InitOK. The rect is read a single time, so a later
 * resize does not change the corners.
 */
#include "ui/MeterialSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

void MeterialSetting::lateUpdate() {
    if (InitOK) return;
    InitOK = true;
    startRoutine(apply());
}

engine::Routine MeterialSetting::apply() {
    co_await engine::nextFrame();
    auto* img = getComponent<engine::Image>();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!img || !rect) co_return;
    GetSize = rect->size();
    // A zero height would divide by zero below.
    if (GetSize.y <= 0) co_return;
    // The radius shrinks as the height grows: 56 high gives 0.15, 112 high gives 0.075.
    Circle = 56 / GetSize.y * 0.15f;
    // Each component creates its own material, because the size values differ from image to image.
    GetMaterial = std::make_shared<engine::Material>("Custom/CircleShader");
    GetMaterial->setFloat("_Width", GetSize.x);
    GetMaterial->setFloat("_Height", GetSize.y);
    GetMaterial->setFloat("_RoundRadius", Circle);
    img->material = GetMaterial;
}
