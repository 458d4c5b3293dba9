#pragma once
// An orthographic camera looking along +z at its object's x and y (centred on the world
// origin when the object is). It shows 2 × OrthographicSize world units vertically and
// that times the screen's aspect horizontally, over the whole screen; it draws every z
// (there are no clipping planes). Screen points are pixels from the bottom-left, y up.
// The main camera is the first camera made that is enabled on an active object.
#include "platform/engine/Component.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The main camera, or null when no enabled camera is on an active object. A pointer for
    /// this frame; keep a handle across frames.
    static Camera* GetMain();

    /// Half the visible height in world units; kept above zero (default 5).
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    /// The colour the frame is cleared to.
    Color GetBackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    /// The layers the pointer can press through this camera (default: all but "Ignore Raycast").
    std::uint32_t GetEventMask() const { return _eventMask; }
    void SetEventMask(std::uint32_t mask) { _eventMask = mask; }

    /// Screen width / height.
    float GetAspect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    /// Screen pixels per world unit: screen height / (2 × OrthographicSize).
    float GetPixelsPerUnit() const;

    /// A screen point (z: distance in front of the camera) to the world, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

private:
    float _orthographicSize = 5.0f;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t _eventMask = LayerMask::DefaultRaycastLayers;
    std::size_t _registryIndex = 0;
};

} // namespace Engine
