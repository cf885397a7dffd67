/*
 * Keeps the enabled cameras in the order they were enabled, so that the front one is the main
 * camera, and projects points through a view built afresh on each call.
 */
#include "engine/render/camera.h"

#include "engine/content/register.h"
#include "engine/input/input.h"

REGISTER(Camera)

namespace {
std::vector<Ref<Camera>> enabledCameras;
}

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.front();
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, Ref<Camera>(this));
}

View Camera::GetView() const {
    return {Position(), Rotation(), fieldOfView, nearClip, farClip, Screen::Size()};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return GetView().WorldToScreen(point);
}

// Dividing by 1 leaves z as the distance ahead.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    return WorldToScreen(point) / Vec3(Screen::Size(), 1);
}
