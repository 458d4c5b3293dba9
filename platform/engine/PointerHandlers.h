#pragma once
// Pointer presses on world objects. Each frame, after input and Start and before Update,
// a pointer that goes down is given to the box collider in front under it (through the
// main camera, on the camera's event mask); the object hit, or its nearest ancestor with a
// handler, becomes the pointer's target and keeps it until release:
//   OnPointerDown  when the pointer goes down on the target;
//   OnPointerDrag  every later frame while that pointer is held, moved or not;
//   OnPointerUp    when it is released, wherever it then is.
// A pointer the platform cancels (PointerPhase::Cancel) loses its target with no call.
// A component takes part by deriving from the interfaces it wants, next to Component.
// Handlers run on the main thread; an exception leaving one is logged.
#include "platform/engine/Math.h"

#include <functional>

namespace Engine {

class GameObject;

struct PointerEventData {
    int PointerId = 0;       ///< 0 for the mouse
    Vector2 Position;        ///< screen pixels, bottom-left origin
    Vector2 PressPosition;   ///< where this pointer went down
    Vector3 WorldPosition;   ///< Position through the main camera (z: the camera's)
    GameObject* Target = nullptr; ///< the object receiving the call; valid during it
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerDragHandler {
public:
    virtual void OnPointerDrag(const PointerEventData& data) = 0;

protected:
    ~IPointerDragHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class PointerRouting {
public:
    /// The UI's hit test (screen point → true when the UI takes the press); a press it
    /// takes never reaches world objects, nor do that pointer's drags and release. Empty:
    /// no UI. Kept for the current engine context.
    static void SetUiHitTest(std::function<bool(Vector2 screenPosition)> hitTest);
    /// The object pointer `pointerId` is held on, or null.
    static GameObject* GetTarget(int pointerId);
};

} // namespace Engine
