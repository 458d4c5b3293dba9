/*
 * Keeps canvases registered with the engine while they are enabled and works out how canvas units
 * map to screen pixels. A nested canvas takes its scale from its root; a root asks an enabled
 * CanvasScaler on its object, or else uses its stored factor. The scaler also pushes its factor
 * into the canvas whenever its settings change, and then has the root rectangle rewritten to match
 * the screen.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::UI {

Canvas::Canvas() {
    if (EngineState* state = CurrentState()) {
        // Without an engine state the serial stays 0.
        _serial = state->Ui.NextCanvasSerial++;
    }
}

Canvas::~Canvas() { Unregister(); }

// Reached from both OnDisable and the destructor; the flag makes the second call do nothing.
void Canvas::Unregister() {
    if (!_registered) {
        return;
    }
    _registered = false;
    // No context during the last teardown of the object table: nothing left to leave.
    if (EngineState* state = CurrentState()) {
        // The lambda gives the list access to a canvas's stored index, so _registryIndex belongs
        // to the list while the canvas is registered.
        state->Ui.Canvases.Remove(this, [](Canvas* c) -> std::size_t& { return c->_registryIndex; });
    }
}

float Canvas::GetScaleFactor() const {
    if (!IsRootCanvas()) {
        return GetRootCanvas()->GetScaleFactor();
    }
    // A scaler follows the screen as it is now, so a resize is seen before any frame.
    if (const auto* scaler = GetGameObject()->GetComponent<CanvasScaler>();
        scaler != nullptr && !scaler->IsDestroyed() && scaler->IsEnabled()) {
        return scaler->ComputeScaleFactor(static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight()));
    }
    // With the scaler disabled, this is the factor its OnDisable stored last.
    return _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // isfinite is needed for NaN, which passes the `<= 0` test. SyncRootRect divides by the
    // factor, so zero must never be stored.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        WriteLog(LogType::Error,
                 "Canvas.SetScaleFactor(" + std::to_string(factor) + ") on \"" + GetName() +
                     "\" refused: the factor must be above 0; the canvas keeps " + std::to_string(_scaleFactor),
                 "ui", GetGameObject());
        return;
    }
    _scaleFactor = factor;
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject()->GetParent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// Walks to the very top without stopping at the first canvas, so the last one found, the highest,
// wins.
Canvas* Canvas::GetRootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = GetGameObject()->GetParent(); o != nullptr; o = o->GetParent()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

RectTransform* Canvas::GetRectTransform() const { return UI::GetRectTransform(GetGameObject()); }

void Canvas::Awake() { SyncRootRect(); }

void Canvas::OnEnable() {
    if (EngineState* state = CurrentState(); state != nullptr && !_registered) {
        state->Ui.Canvases.Add(this, _registryIndex);
        _registered = true;
    }
    SyncRootRect();
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::SyncRootRect() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !IsRootCanvas()) {
        return;
    }
    // What a root canvas's values read as; its placement never depends on them.
    const float scale = GetScaleFactor();
    // A 1080x1920 screen at scale 2 gives a size of 540x960 and a position of 270x480. With the
    // pivot in the middle and both anchors at the bottom-left, that puts the rectangle's corner at
    // the origin.
    const Vector2 size{static_cast<float>(Screen::GetWidth()) / scale, static_cast<float>(Screen::GetHeight()) / scale};
    // Compares first, so a call that changes nothing runs no setter.
    if (rect->GetSizeDelta() != size || rect->GetAnchorMin() != Vector2{} || rect->GetAnchorMax() != Vector2{} ||
        rect->GetPivot() != Vector2{0.5f, 0.5f} || rect->GetAnchoredPosition() != size * 0.5f) {
        rect->SetAnchors({}, {});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(size * 0.5f);
    }
}

// ---- scaler ------------------------------------------------------------------------------------

void CanvasScaler::Awake() {
    // A scaler has nothing to write to without a canvas, so it adds one before applying.
    if (GetGameObject()->GetComponent<Canvas>() == nullptr) {
        GetGameObject()->AddComponent<Canvas>();
    }
    Apply();
}

// From here on the canvas falls back to its stored factor, so the value for the current screen is
// written one last time.
void CanvasScaler::OnDisable() { Apply(); }

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        WriteLog(LogType::Error,
                 "CanvasScaler.SetReferenceResolution on \"" + GetName() +
                     "\" refused: both sides must be above 0; the scaler keeps its resolution",
                 "ui", GetGameObject());
        return;
    }
    _referenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // clamp would let NaN through, so a non-finite value becomes 0, which follows the width.
    _match = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
    Apply();
}

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    // A side of 0 would make log2 minus infinity; 1 keeps the factor usable as a divisor.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        return 1.0f;
    }
    // Blended in log space, so a screen twice as wide and half as high is 1 at match 0.5.
    const float logWidth = std::log2(width / _referenceResolution.x);
    const float logHeight = std::log2(height / _referenceResolution.y);
    // With reference 1080x1920 and a 2160x1920 screen the logs are 1 and 0: match 0 gives 2, match
    // 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetGameObject()->GetComponent<Canvas>()) {
        // The factor goes in before SyncRootRect, which reads it back to size the rectangle.
        canvas->SetScaleFactor(ComputeScaleFactor(static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())));
        canvas->SyncRootRect();
    }
}

} // namespace Engine::UI
