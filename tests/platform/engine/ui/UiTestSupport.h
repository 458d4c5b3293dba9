#pragma once
// Small builders for UI tests: a root canvas with a scaler and elements placed by anchors.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace BpTest {

/// A root canvas scaled from `reference` with `match`; a plain canvas (factor 1) when the
/// reference is zero.
inline Engine::UI::Canvas* MakeCanvas(const std::string& name, Engine::Vector2 reference = {}, float match = 0.0f,
                                      int sortingOrder = 0) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    if (reference.x > 0.0f) {
        auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetReferenceResolution(reference);
        scaler->SetMatchWidthOrHeight(match);
    }
    return canvas;
}

/// An element under `parent` with point anchors at `anchor`, its pivot, position and size.
inline Engine::UI::RectTransform* MakeElement(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchor,
                                              Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Engine::UI::RectTransform* rect = Engine::UI::GetRectTransform(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

inline bool Near(Engine::Vector2 a, Engine::Vector2 b, float tolerance = 1e-3f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

} // namespace BpTest
