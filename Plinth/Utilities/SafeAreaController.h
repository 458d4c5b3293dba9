#pragma once
// The screen's safe area as the game lays itself out: recorded once when the controller
// wakes (later screen changes do not update it), with the top inset and the distance from
// the screen's top to the safe area's bottom. While showSafeArea is set it outlines the
// current safe area every frame (developer aid). Scene singleton; main thread only.
// Sizes are screen pixels, y up.
#include "Plinth/SingletonComponent.h"
#include "Plinth/Utilities/SafeArea/ScreenRectOutline.h"
#include "platform/engine/Math.h"

namespace Plinth::Utilities {

class SafeAreaController : public SingletonComponent<SafeAreaController> {
public:
    /// The engine's safe area now.
    static Engine::Rect GetSafeArea();

    /// The safe area at wake-up is at least one pixel shorter than the screen.
    bool HasSafeArea() const { return _hasSafeArea; }
    /// The safe area recorded at wake-up.
    Engine::Rect GetSafeAreaAtStart() const { return _safeArea; }
    /// Screen height minus the safe area's top edge: the top inset. 0 without a safe area.
    float GetSafeAreaTop() const { return _safeAreaTop; }
    /// Screen height minus the safe area's bottom edge; screen height minus this is the
    /// bottom inset. 0 without a safe area.
    float GetSafeAreaBottom() const { return _safeAreaBottom; }

    bool GetShowSafeArea() const { return _showSafeArea; }
    void SetShowSafeArea(bool show) { _showSafeArea = show; }
    Engine::Color GetLineColor() const { return _lineColor; }
    void SetLineColor(Engine::Color color) { _lineColor = color; }
    float GetLineThickness() const { return _lineThickness; }
    void SetLineThickness(float thickness) { _lineThickness = thickness; }

    /// Outlines `rect` in `color`, lineThickness pixels thick, for this frame.
    void GUIDrawRect(Engine::Rect rect, Engine::Color color);

protected:
    void OnAwake() override;
    void LateUpdate() override;

private:
    bool _showSafeArea = false;
    Engine::Color _lineColor{0.0f, 1.0f, 0.0f, 1.0f};
    float _lineThickness = 5.0f;

    Engine::Rect _safeArea;
    float _safeAreaTop = 0.0f;
    float _safeAreaBottom = 0.0f;
    bool _hasSafeArea = false;

    SafeArea::ScreenRectOutline _outline;
};

} // namespace Plinth::Utilities
