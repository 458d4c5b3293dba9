#pragma once
// A screen-space canvas: the root of a tree of UI elements drawn over the world, in the
// same frame, after every world renderer. A root canvas (no canvas above it) covers the
// screen: its RectTransform is sized to the screen in canvas units (screen pixels ÷ the
// scale factor, which a CanvasScaler on the same object sets; 1 without one). Canvases
// draw by sorting order, lower first (equal orders: the one created first is behind); a
// popup's canvas takes a higher order than the screens. A canvas nested under another
// draws as part of its parent unless it overrides the sorting, and then in its own order.
//
// Each frame, before drawing, the UI lays out every active canvas (layout groups, fitters,
// texts) and then draws its elements depth-first in sibling order, so later siblings are
// in front. Pointer presses go to the topmost element that takes them (see UiEvents.h);
// the world only sees presses no canvas takes. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstddef>
#include <cstdint>

namespace Engine::UI {

class RectTransform;

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// A nested canvas draws in its own sorting order only when this is set.
    bool GetOverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    /// Canvas units to screen pixels; set by a CanvasScaler, else 1. Always above 0.
    float GetScaleFactor() const;
    void SetScaleFactor(float factor);

    /// True when no canvas is above this one.
    bool IsRootCanvas() const;
    /// The root canvas of this one's tree (itself for a root).
    Canvas* GetRootCanvas() const;
    /// The canvas's own rectangle (added when it is created).
    RectTransform* GetRectTransform() const;

    /// The order in which canvases were created, for equal sorting orders.
    std::uint64_t GetSerial() const { return _serial; }

    /// Writes the screen's size in canvas units into a root canvas's rectangle (anchors at
    /// the bottom-left, pivot in the middle), so its values read as what it covers. Done
    /// by the UI every frame and by the scaler on a change; a root canvas's placement never
    /// depends on them.
    void SyncRootRect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    void Unregister();

    float _scaleFactor = 1.0f;
    std::uint64_t _serial = 0;
    std::size_t _registryIndex = 0; ///< position in the context's canvas list while enabled
    bool _registered = false;
};

/// Scales a root canvas with the screen, as the phone UI does: with a reference
/// resolution (the layout's design size) and a match value between 0 (follow the width)
/// and 1 (follow the height), the scale factor is 2 ^ lerp(log2(w / refW), log2(h / refH),
/// match). The canvas reads it from the screen as it is at each query, so a resize takes
/// effect at once; a reference side of 0 or less is refused.
class CanvasScaler : public Component {
public:
    Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float GetMatchWidthOrHeight() const { return _match; }
    /// Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    /// Recomputes the factor now for the current screen and writes it to the canvas.
    void Apply();
    /// The factor for a screen of `width` by `height` pixels with these settings.
    float ComputeScaleFactor(float width, float height) const;

protected:
    void Awake() override;
    /// The canvas keeps the factor the scaler gave it last.
    void OnDisable() override;

private:
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
};

} // namespace Engine::UI
