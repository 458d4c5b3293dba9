#pragma once
// The console's floating button: a small panel with the number of entries of each level,
// kept at the left or right edge of the safe area. It can be dragged; let go, it moves to
// the nearer edge. Hidden, it is see-through and lets every press pass. The console asks
// it to show (Show) when it starts and whenever the log window closes, and hides it while
// the window is open. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiEvents.h"

#include <array>

namespace Engine::UI {
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace Plinth::Modules::InGameConsole {

class InGameDebugLogManager;

struct InGameDebugPopupParts {
    Engine::Handle<Engine::UI::CanvasGroup> Group;
    std::array<Engine::Handle<Engine::UI::Text>, 3> CountLabels; ///< by LogLevel
};

class InGameDebugPopup : public Engine::Component, public Engine::UI::IUiDragHandler {
public:
    /// Called by the template before the popup is activated.
    void SetParts(InGameDebugPopupParts parts) { _parts = parts; }

    /// The set-up at creation, by the console that owns the popup.
    virtual void Setup(InGameDebugLogManager* manager);
    /// The console wants the popup shown: it becomes visible, takes presses and moves into place.
    virtual void Show();
    /// See-through, takes no presses.
    void Hide();
    /// Back to zero counts.
    void Reset();
    /// Puts the popup at its edge now (no glide), inside the safe area.
    void MoveToPosImmediately();
    void SetCounts(int info, int warning, int error);

    bool IsShown() const;
    bool IsDragging() const { return _dragging; }
    Engine::UI::CanvasGroup* GetCanvasGroup() const;
    InGameDebugLogManager* GetManager() const;

    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;

protected:
    /// Follows the screen: a new size or safe area puts the popup at its edge again.
    void Update() override;

private:
    InGameDebugPopupParts _parts;
    Engine::Handle<Engine::Component> _manager;
    bool _dragging = false;
    bool _atRightEdge = false;
    float _heightShare = 0.75f;   ///< the popup's middle, as a share of the safe area's height
    Engine::Vector2 _grabOffset{}; ///< pointer minus the popup's corner, in pixels
    int _placedForWidth = -1;
    int _placedForHeight = -1;
};

} // namespace Plinth::Modules::InGameConsole
