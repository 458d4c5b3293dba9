/*
 * Picks the main camera and converts between screen pixels and world units. Cameras register with
 * the engine state for their lifetime, and the main one is searched for on each request, so
 * enabling or disabling a camera takes effect at the next call. Both conversions share one scale,
 * taken from the screen height and the orthographic size, and measure from the middle of the
 * screen.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <cmath>
#include <string>

namespace Engine {

Camera::Camera() {
    if (EngineState* state = CurrentState()) {
        state->Systems.Cameras.Add(this, _registryIndex);
    }
}

Camera::~Camera() {
    if (EngineState* state = CurrentState()) {
        state->Systems.Cameras.Remove(this, [](Camera* c) -> std::size_t& { return c->_registryIndex; });
    }
}

Camera* Camera::GetMain() {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        return nullptr;
    }
    Camera* main = nullptr;
    for (Camera* c : state->Systems.Cameras.GetMembers()) {
        // The lowest serial wins, so the result does not depend on the order of the registry's
        // list.
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && (main == nullptr || c->GetSerial() < main->GetSerial())) {
            main = c;
        }
    }
    return main;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negated comparison so that NaN is refused too. The pixel scale divides by this
    // size, so a refused value leaves the old one in place.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        WriteLog(LogType::Warning,
                 "Camera::SetOrthographicSize: " + std::to_string(size) + " ignored; the size must be above 0",
                 "engine", GetGameObject());
        return;
    }
    _orthographicSize = size;
}

float Camera::GetAspect() const {
    return static_cast<float>(Screen::GetWidth()) / static_cast<float>(Screen::GetHeight());
}

int Camera::GetPixelWidth() const { return Screen::GetWidth(); }

int Camera::GetPixelHeight() const { return Screen::GetHeight(); }

float Camera::GetPixelsPerUnit() const {
    return static_cast<float>(Screen::GetHeight()) / (2.0f * _orthographicSize);
}

// The scale applies to x and y only; z is an offset from the camera. On a 600 by 1000 screen with
// size 5 there are 100 pixels per unit, so with the camera at the origin, pixel (400, 500) becomes
// x = 1, y = 0. WorldToScreenPoint undoes the same steps.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform()->GetPosition();
    const float ppu = GetPixelsPerUnit();
    const float halfW = static_cast<float>(Screen::GetWidth()) * 0.5f;
    const float halfH = static_cast<float>(Screen::GetHeight()) * 0.5f;
    return {eye.x + (screen.x - halfW) / ppu, eye.y + (screen.y - halfH) / ppu, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform()->GetPosition();
    const float ppu = GetPixelsPerUnit();
    const float halfW = static_cast<float>(Screen::GetWidth()) * 0.5f;
    const float halfH = static_cast<float>(Screen::GetHeight()) * 0.5f;
    return {halfW + (world.x - eye.x) * ppu, halfH + (world.y - eye.y) * ppu, world.z - eye.z};
}

} // namespace Engine
