#pragma once
// Turns world-space rectangles into the screen-pixel quads of a DrawList through the main
// camera, and gives renderers what else they need while drawing (the device for texts).
#include "platform/engine/DrawList.h"
#include "platform/engine/Math.h"

#include <memory>

namespace Engine {

class IDevice;
class Renderer;

class DrawListBuilder {
public:
    /// `pixelsPerUnit` and `cameraPosition` come from the main camera.
    DrawListBuilder(DrawList& list, IDevice& device, float pixelsPerUnit, Vector2 cameraPosition);

    /// One textured rectangle. `x0..x1` and `y0..y1` are local units around `anchor`
    /// (y up), scaled by `scale`, turned by `degrees` (counter-clockwise) about `anchor`.
    /// Off-screen and empty rectangles are dropped.
    void AddRect(const std::shared_ptr<const TextureData>& texture, Rect source, float x0, float y0, float x1,
                 float y1, Vector3 anchor, Vector2 scale, float degrees, Color tint);

    IDevice& GetDevice() { return _device; }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }

    void Append(Renderer& renderer);

private:
    DrawList& _list;
    IDevice& _device;
    float _pixelsPerUnit;
    Vector2 _camera;
};

} // namespace Engine
