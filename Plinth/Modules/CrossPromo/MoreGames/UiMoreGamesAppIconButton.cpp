/*
 * Shows one promoted game as an icon and carries out the operation assigned to its tap. Initialize
 * stores the game and subscribes to the parent panel's opening and to the button's click; each
 * opening then sends an impression and refreshes the picture and name. Impressions, view updates
 * and taps are ignored while the stored entry is empty. SetSizeScale fits the label and the icon
 * area to the canvas scale.
 */
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"

#include "Plinth/Modules/CrossPromo/CrossPromoAnalyticsHelper.h"
#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::CrossPromo::MoreGames {

// Assigning to the stored subscriptions replaces earlier ones, so initializing the icon again with
// another game does not double its impressions or clicks. Without a panel above it the icon gets
// no impressions or view updates, but its button still works.
void UiMoreGamesAppIconButton::Initialize(const GameEntry& app) {
    _appData = app;
    _panel = Engine::MakeHandle(GetGameObject()->GetComponentInParent<UiMoreGamesIconsPanel>());
    if (UiMoreGamesIconsPanel* panel = _panel.Get()) {
        // Two separate subscriptions to the same event, so Hide can end the impressions while the
        // view goes on being refreshed.
        _impression = panel->OnOpen.Subscribe(Engine::CallWhileAlive(this, &UiMoreGamesAppIconButton::SendImpression));
        _viewUpdate = panel->OnOpen.Subscribe(Engine::CallWhileAlive(this, &UiMoreGamesAppIconButton::UpdateView));
    }
    if (Engine::UI::Button* control = button.Get()) {
        _click = control->OnClick.Subscribe(Engine::CallWhileAlive(this, &UiMoreGamesAppIconButton::OnClick));
    }
}

UiMoreGamesIconsPanel* UiMoreGamesAppIconButton::GetPanel() const { return _panel.Get(); }

void UiMoreGamesAppIconButton::Show() { GetGameObject()->SetActive(true); }

void UiMoreGamesAppIconButton::Hide() {
    GetGameObject()->SetActive(false);
    // Ends the impressions, so a hidden icon is not reported as seen when the panel opens. The
    // next Initialize subscribes again.
    _impression.Reset();
}

void UiMoreGamesAppIconButton::SetShadow(bool isEnabled) {
    if (Engine::UI::Image* image = shadow.Get()) {
        image->GetGameObject()->SetActive(isEnabled);
    }
}

void UiMoreGamesAppIconButton::SetFontColor(Engine::Color fontColor) {
    if (Engine::UI::Text* label = appName.Get()) {
        label->SetColor(fontColor);
    }
}

void UiMoreGamesAppIconButton::SetSizeScale(float parentCanvasScaleFactorBasedOnHeight) {
    const float f = parentCanvasScaleFactorBasedOnHeight;
    // MinMaxFontSize holds the smallest size in x and the largest in y. With a largest size of 20
    // and a factor of 2, the label becomes 20 * 1.5 * 2 = 60 high.
    const float nameHeight = MinMaxFontSize.y * 1.5f * f;
    if (Engine::UI::Text* label = appName.Get()) {
        label->SetBestFit(true);
        label->SetBestFitSizes(MinMaxFontSize.x * f, MinMaxFontSize.y * f);
        Engine::UI::RectTransform* rect = label->GetRectTransform();
        rect->SetSizeDelta({rect->GetSizeDelta().x, nameHeight});
    }
    if (Engine::UI::RectTransform* holder = GameIconParent.Get()) {
        // The icon area's lower offset is four fifths of the label height, 48 for a label of 60,
        // and its upper offset is zero. The horizontal offsets keep their values, so changing the
        // label height moves the icon area too.
        holder->SetOffsetMin({holder->GetOffsetMin().x, nameHeight * 0.8f});
        holder->SetOffsetMax({holder->GetOffsetMax().x, 0.0f});
    }
}

void UiMoreGamesAppIconButton::SendImpression() {
    if (_appData.IsEmpty()) {
        return;
    }
    CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, _appData.Id, _appData.TrackId);
}

void UiMoreGamesAppIconButton::UpdateView() {
    if (_appData.IsEmpty()) {
        return;
    }
    if (Engine::UI::Image* image = icon.Get()) {
        // With no sprite to be had, the present picture stays; the lookup is repeated at the next
        // opening.
        if (Engine::Sprite sprite = CrossPromoClickRouting::IconSprite(_appData)) {
            image->SetSprite(sprite);
        }
    }
    if (Engine::UI::Text* label = appName.Get()) {
        label->SetText(_appData.AppName);
    }
}

void UiMoreGamesAppIconButton::OnClick() {
    if (_appData.IsEmpty()) {
        return;
    }
    switch (_clickOperationType) {
    case ClickOperationType::ExternalStore:
        // The click report is handed over as a callback, so OpenStore decides when it is sent. The
        // final true marks a store click; the mini store case below passes false.
        CrossPromoClickRouting::OpenStore(
            _appData,
            [this] { CrossPromoAnalyticsHelper::DispatchResourceClick(*this, _appData.Id, _appData.TrackId, true); },
            CrossPromoRefusalWording::GivenOperation);
        return;
    case ClickOperationType::RunApp:
        // No click is dispatched from here for an installed game.
        CrossPromoClickRouting::RunApp(_appData, CrossPromoRefusalWording::GivenOperation);
        return;
    case ClickOperationType::MiniStore:
        if (UiMiniStoreIconsPanel* store = UiMiniStoreIconsPanel::Instance()) {
            store->Open(this, true);
        }
        // Sent whether or not the scene has a mini store to open.
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, _appData.Id, _appData.TrackId, false);
        return;
    case ClickOperationType::None:
        return;
    }
}

} // namespace Plinth::Modules::CrossPromo::MoreGames
