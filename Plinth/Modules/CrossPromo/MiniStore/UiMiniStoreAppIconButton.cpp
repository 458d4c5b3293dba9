#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::CrossPromo::MiniStore {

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
        Engine::Sprite sprite = _appData.Icon;
        // A game without a painted icon may have one among the resources, by its name.
        if (!sprite) {
            if (const auto path = AFeaturedIconHandler::IconSpritePath(_appData);
                path && Engine::Resources::HasSprite(*path)) {
                sprite = Engine::Resources::LoadSprite(*path);
            }
        }
        image->SetSprite(sprite);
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
    if (OnButtonClicked) {
        OnButtonClicked(*this);
    }
    // The ids come from databases and remote values: a launch or a store link is made only
    // from a valid package id (and on iOS a store id).
    if (!PackageId::IsValid(_appData.Id)) {
        Debug::LogWarning("[CrossPromo] \"" + _appData.Id.substr(0, PackageId::MaxLength) +
                          "\" is not a package id; its game is neither run nor opened in the store");
        return;
    }
    if (_clickOperationType == ClickOperationType::RunApp) {
        DeviceApps::DeviceApps::Run(_appData.Id);
        return;
    }
    if (Native::Native::IsRunOnIos() && !PackageId::IsValidTrackId(_appData.TrackId)) {
        Debug::LogWarning("[CrossPromo] the track id of " + _appData.Id + " is not a store id; no store page opens");
        return;
    }
    AnalyticsSystem::Analytics::CrossPromotionStoreClick(StoreIdentifier(), Location);
}

Engine::UI::RectTransform* UiMiniStoreAppIconButton::GetLayoutRect() {
    return Engine::UI::GetRectTransform(GetGameObject());
}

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
