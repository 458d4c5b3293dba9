#pragma once
// Delivering pointer calls to the handlers on one object, shared by the world's routing
// and the UI's: every live, enabled component of the object that implements the handler
// interface is called, and an exception leaving one is logged.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/PointerHandlers.h"

#include <exception>
#include <vector>

namespace Engine::Detail {

template <class Handler, class Call>
void DeliverPointer(std::vector<Component*>& scratch, GameObject& object, PointerEventData data, Call&& call) {
    data.Target = &object;
    // Copied into reused storage: a handler may add or destroy components.
    scratch.assign(object.GetAllComponents().begin(), object.GetAllComponents().end());
    const Handle<GameObject> alive = object.GetHandle();
    for (Component* c : scratch) {
        if (!alive.IsValid()) {
            return;
        }
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* h = dynamic_cast<Handler*>(c)) {
            try {
                call(*h, data);
            } catch (const std::exception& e) {
                LogCallbackException(e.what(), "a pointer handler", &object);
            } catch (...) {
                LogCallbackException("unknown exception", "a pointer handler", &object);
            }
        }
    }
}

/// The object itself or its nearest ancestor with a live, enabled Handler, or null.
template <class Handler>
GameObject* FindPointerHandler(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->GetParent()) {
        for (Component* c : o->GetAllComponents()) {
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c) != nullptr) {
                return o;
            }
        }
    }
    return nullptr;
}

inline PointerEventData MakePointerData(const Camera* camera, int pointerId, Vector2 position, Vector2 press) {
    PointerEventData d;
    d.PointerId = pointerId;
    d.Position = position;
    d.PressPosition = press;
    d.WorldPosition = camera != nullptr ? camera->ScreenToWorldPoint(Vector3{position, 0.0f}) : Vector3{position, 0.0f};
    return d;
}

} // namespace Engine::Detail
