/*
 * Shows, hides and places the floating panel. Visibility is carried by the canvas group alone, so
 * Hide leaves the object active. The place is remembered as an edge and a height share, not as
 * coordinates: a finished drag derives both from where the panel was dropped, and
 * MoveToPosImmediately turns them back into a position for the current screen.
 */
#include "debug/Console/InGameDebugPopup.h"

#include "debug/Console/InGameDebugLogManager.h"
#include "debug/Console/Internal/ConsoleScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Plinth::Modules::InGameConsole {
namespace {

constexpr float EdgeMargin = 8.0f; // canvas units between the popup and the safe area's edge

Engine::Rect SafeAreaInPixels() {
    Engine::Rect safe = Engine::Screen::GetSafeArea();
    // An empty safe area is replaced by the whole screen, so that placing and dropping have an
    // extent to work with.
    if (safe.width <= 0.0f || safe.height <= 0.0f) {
        safe = {0.0f, 0.0f, static_cast<float>(Engine::Screen::GetWidth()), static_cast<float>(Engine::Screen::GetHeight())};
    }
    return safe;
}

} // namespace

void InGameDebugPopup::Setup(InGameDebugLogManager* manager) {
    _manager = manager != nullptr ? manager->GetHandle() : Engine::Handle<Engine::Component>();
}

InGameDebugLogManager* InGameDebugPopup::GetManager() const {
    return static_cast<InGameDebugLogManager*>(_manager.Get());
}

Engine::UI::CanvasGroup* InGameDebugPopup::GetCanvasGroup() const { return _parts.Group.Get(); }

void InGameDebugPopup::Show() {
    Internal::ConsoleScope scope;
    if (auto* group = GetCanvasGroup()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    MoveToPosImmediately();
}

void InGameDebugPopup::Hide() {
    if (auto* group = GetCanvasGroup()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    // Ends a drag in progress: later OnDrag calls move nothing, and OnEndDrag leaves the stored
    // edge and height share as they were.
    _dragging = false;
}

bool InGameDebugPopup::IsShown() const {
    const auto* group = GetCanvasGroup();
    return GetGameObject()->IsActiveInHierarchy() && group != nullptr && group->GetAlpha() > 0.0f &&
           group->GetBlocksRaycasts();
}

void InGameDebugPopup::Reset() { SetCounts(0, 0, 0); }

void InGameDebugPopup::SetCounts(int info, int warning, int error) {
    const int counts[3] = {info, warning, error};
    for (std::size_t i = 0; i < _parts.CountLabels.size(); ++i) {
        if (auto* label = _parts.CountLabels[i].Get()) {
            label->SetText(std::to_string(counts[i]));
        }
    }
}

void InGameDebugPopup::MoveToPosImmediately() {
    auto* rect = Engine::UI::GetRectTransform(GetGameObject());
    const float scale = rect->GetScaleFactor();
    _placedForWidth = Engine::Screen::GetWidth();
    _placedForHeight = Engine::Screen::GetHeight();
    const Engine::Rect safe = SafeAreaInPixels();
    const Engine::Rect own = rect->GetRect();
    const float left = safe.x / scale + EdgeMargin;
    const float right = (safe.x + safe.width) / scale - own.width - EdgeMargin;
    const float bottom = safe.y / scale + EdgeMargin;
    // The max keeps top from falling below bottom when the panel is taller than the area;
    // std::clamp has undefined behaviour for a reversed range.
    const float top = std::max(bottom, (safe.y + safe.height) / scale - own.height - EdgeMargin);
    // Dividing pixels by the scale gives canvas units. With scale 2, a safe area 2000 high from y
    // 0, a panel 100 high and a share of 0.75, middle is 1500 / 2 - 50 = 700. A share of 1 would
    // give 950, which the clamp below lowers to top, 1000 - 100 - 8 = 892.
    const float middle = (safe.y + safe.height * _heightShare) / scale - own.height * 0.5f;
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({_atRightEdge ? std::max(left, right) : left, std::clamp(middle, bottom, top)});
}

void InGameDebugPopup::Update() {
    // A size change during a drag waits, so the panel is not pulled away from the finger;
    // OnEndDrag places it for the new size.
    if (!_dragging && (_placedForWidth != Engine::Screen::GetWidth() || _placedForHeight != Engine::Screen::GetHeight())) {
        MoveToPosImmediately();
    }
}

void InGameDebugPopup::OnBeginDrag(const Engine::PointerEventData& data) {
    _dragging = true;
    // From where the finger went down: the drag only begins once it has moved a little.
    _grabOffset = data.PressPosition - Engine::UI::GetRectTransform(GetGameObject())->GetPosition();
}

void InGameDebugPopup::OnDrag(const Engine::PointerEventData& data) {
    if (_dragging) {
        Engine::UI::GetRectTransform(GetGameObject())->SetPosition(data.Position - _grabOffset);
    }
}

void InGameDebugPopup::OnEndDrag(const Engine::PointerEventData& /*data*/) {
    if (!_dragging) {
        return;
    }
    _dragging = false;
    const Engine::Rect at = Engine::UI::GetRectTransform(GetGameObject())->GetWorldRect();
    const Engine::Rect safe = SafeAreaInPixels();
    // The panel's centre, not the pointer, picks the edge: in a safe area from x 0 to 1000, a
    // centre at 600 goes right, and one at exactly 500 goes left.
    _atRightEdge = at.x + at.width * 0.5f > safe.x + safe.width * 0.5f;
    _heightShare = std::clamp((at.y + at.height * 0.5f - safe.y) / std::max(safe.height, 1.0f), 0.0f, 1.0f);
    MoveToPosImmediately();
}

} // namespace Plinth::Modules::InGameConsole
