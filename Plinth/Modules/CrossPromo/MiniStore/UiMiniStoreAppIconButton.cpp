/*
 * Ties one game's entry to its button: the panel's open event refreshes the icon and name and
 * sends the impression, and a click goes on to the store page or the installed game. Initialize
 * makes these connections and has to come first. An entry that is empty turns all three handlers
 * into no-ops.
 */
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"

#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::CrossPromo::MiniStore {

// The panel is looked up among the parents, so the button must already sit under it. Without a
// panel, taps still work but nothing follows the openings. The icon and name are not filled in
// here; they wait for the next opening.
void UiMiniStoreAppIconButton::Initialize(const GameEntry& app, std::function<void(UiMiniStoreAppIconButton&)> onClick) {
    OnButtonClicked = std::move(onClick);
    _appData = app;
    _panel = Engine::MakeHandle(GetGameObject()->GetComponentInParent<UiMiniStoreIconsPanel>());
    if (UiMiniStoreIconsPanel* panel = _panel.Get()) {
        _impression = panel->OnOpen.Subscribe(Engine::CallWhileAlive(this, &UiMiniStoreAppIconButton::SendImpression));
        _viewUpdate = panel->OnOpen.Subscribe(Engine::CallWhileAlive(this, &UiMiniStoreAppIconButton::UpdateView));
    }
    if (Engine::UI::Button* control = button.Get()) {
        _clicked = control->OnClick.Subscribe(Engine::CallWhileAlive(this, &UiMiniStoreAppIconButton::OnClick));
    }
}

void UiMiniStoreAppIconButton::OnDestroy() {
    _impression.Reset();
    _viewUpdate.Reset();
    _clicked.Reset();
}

void UiMiniStoreAppIconButton::Show() { GetGameObject()->SetActive(true); }

// Only the impression is dropped. The view subscription stays, so the icon and name still follow
// each opening.
void UiMiniStoreAppIconButton::Hide() {
    GetGameObject()->SetActive(false);
    _impression.Reset();
}

std::string UiMiniStoreAppIconButton::StoreIdentifier() const {
    return Native::Native::IsRunOnIos() ? _appData.TrackId : _appData.Id;
}

void UiMiniStoreAppIconButton::SendImpression() {
    if (_appData.IsEmpty()) {
        return;
    }
    AnalyticsSystem::Analytics::CrossPromotionStoreImpression(StoreIdentifier(), Location);
}

void UiMiniStoreAppIconButton::UpdateView() {
    if (_appData.IsEmpty()) {
        return;
    }
    if (Engine::UI::Image* image = icon.Get()) {
        image->SetSprite(CrossPromoClickRouting::IconSprite(_appData));
    }
    if (Engine::UI::Text* label = appName.Get()) {
        label->SetText(_appData.AppName);
    }
}

void UiMiniStoreAppIconButton::OnClick() {
    // An empty entry is no game: its tap counts as no action of the visit.
    if (_appData.IsEmpty()) {
        return;
    }
    // The callback runs before the operation type is read, so it can still change what this tap
    // does through SetOpenMethod.
    if (OnButtonClicked) {
        OnButtonClicked(*this);
    }
    if (_clickOperationType == ClickOperationType::RunApp) {
        CrossPromoClickRouting::RunApp(_appData);
        return;
    }
    // The store click is reported from the callback given to OpenStore; running an installed game
    // does not report one.
    CrossPromoClickRouting::OpenStore(
        _appData, [this] { AnalyticsSystem::Analytics::CrossPromotionStoreClick(StoreIdentifier(), Location); });
}

Engine::UI::RectTransform* UiMiniStoreAppIconButton::GetLayoutRect() {
    return Engine::UI::GetRectTransform(GetGameObject());
}

// A height of 200 gives the icon 150 and the name 50, with a font between 20 and 32. The scale
// then draws the icon a tenth larger, at 165, without changing the preferred height of 150.
void UiMiniStoreAppIconButton::ChangeTextSize(float height) {
    if (Engine::UI::LayoutElement* element = LEIcon.Get()) {
        element->SetPreferredHeight(0.75f * height);
        element->GetTransform()->SetLocalScale({1.1f, 1.1f, 1.1f});
    }
    if (Engine::UI::LayoutElement* element = LEText.Get()) {
        element->SetPreferredHeight(0.25f * height);
    }
    if (Engine::UI::Text* label = appName.Get()) {
        // The name fills its quarter of the cell; long names shrink to fit.
        label->SetBestFitSizes(0.1f * height, 0.16f * height);
    }
}

} // namespace Plinth::Modules::CrossPromo::MiniStore
