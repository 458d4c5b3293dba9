/*
 * Opens and closes the mini store panel and keeps what depends on that state in step: the ad ban,
 * the animations, the input and the analytics. Public calls lead into OpenInternal and
 * CloseInternal, which return at once when the panel is already in the wanted state. The opener's
 * name is kept from the opening so that the closing can report it, and an icon tap in between
 * suppresses the no-action report.
 */
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAnalyticsHelper.h"
#include "Plinth/Modules/CrossPromo/EmptyCrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Plinth::Modules::CrossPromo {

namespace {

/// The opener's name, kept by value: the opener (a screen) may go before the closing.
class NamedLocation final : public ICrossPromoLocationDefiner {
public:
    explicit NamedLocation(std::string name) : _name(std::move(name)) {}
    std::string LocationName() const override { return _name; }

private:
    std::string _name;
};

} // namespace

// One ban handle is made for the panel's lifetime, so that lifting passes the very handle that
// adding did.
UiMiniStoreIconsPanel::UiMiniStoreIconsPanel()
    : _adVisibilityBan(std::make_shared<const Advertisement::AdVisibilityBan>(AdVisibilityBanReason)) {}

void UiMiniStoreIconsPanel::OnAwake() {
    FindSiblings();
    // The panel starts closed, so it must not catch presses meant for what lies behind it.
    SetInputReceiver(false);
}

void UiMiniStoreIconsPanel::FindSiblings() {
    Engine::GameObject* object = GetGameObject();
    if (_animations.Get() == nullptr) {
        _animations = Engine::Handle<MiniStore::UiMiniStoreIconsPanelAnimations>(
            object->GetComponent<MiniStore::UiMiniStoreIconsPanelAnimations>());
    }
    if (_raycaster.Get() == nullptr) {
        _raycaster = Engine::Handle<Engine::UI::CanvasGroup>(object->GetComponent<Engine::UI::CanvasGroup>());
    }
    auto* initializer = object->GetComponent<MiniStore::UiMiniStoreIconsPanelInitializer>();
    // This lookup runs on waking, starting, opening and closing; the handler is set only while the
    // slot is empty, so one already there stays. The captured handle is tested at each tap, and a
    // tap after the panel is gone is ignored.
    if (initializer != nullptr && !initializer->OnIconClicked) {
        const Engine::Handle<UiMiniStoreIconsPanel> self(this);
        initializer->OnIconClicked = [self](MiniStore::UiMiniStoreAppIconButton&) {
            if (UiMiniStoreIconsPanel* panel = self.Get()) {
                panel->OnIconClicked();
            }
        };
    }
}

void UiMiniStoreIconsPanel::Start() {
    // The scene sets the close button after the panel woke.
    FindSiblings();
    if (Engine::UI::Button* button = close.Get()) {
        const Engine::Handle<UiMiniStoreIconsPanel> self(this);
        _closeClicked = button->OnClick.Subscribe([self] {
            if (UiMiniStoreIconsPanel* panel = self.Get()) {
                panel->Close(true);
            }
        });
    }
}

// Unlike a closing, this raises no OnClose, plays no animation and reports nothing.
void UiMiniStoreIconsPanel::OnDestruction() {
    // A panel destroyed while open must not leave the banners banned for the rest of the run.
    if (_isOpened) {
        _isOpened = false;
        LiftBan();
    }
    _closeClicked.Reset();
}

void UiMiniStoreIconsPanel::Open(const ICrossPromoLocationDefiner* location, bool isIgnoreTimeScale) {
    OpenInternal(location, false, isIgnoreTimeScale);
}

void UiMiniStoreIconsPanel::Close(bool isIgnoreTimeScale) { CloseInternal(false, isIgnoreTimeScale); }

void UiMiniStoreIconsPanel::OpenPanel() { OpenInternal(nullptr, false, true); }

void UiMiniStoreIconsPanel::ClosePanel() { CloseInternal(false, true); }

std::string UiMiniStoreIconsPanel::GetLocationName() const {
    return _openedFrom ? _openedFrom->LocationName() : std::string();
}

void UiMiniStoreIconsPanel::OnIconClicked() { _iconClicked = true; }

void UiMiniStoreIconsPanel::OpenInternal(const ICrossPromoLocationDefiner* location, bool immediately,
                                         bool isIgnoreTimeScale) {
    if (_isOpened) {
        return;
    }
    // Set before the calls below, so an Open made from an OnOpen handler returns at the check
    // above and cannot add the ban twice.
    _isOpened = true;
    FindSiblings();
    AddBan();
    if (MiniStore::UiMiniStoreIconsPanelAnimations* animations = _animations.Get()) {
        if (immediately) {
            animations->OpenImmediately();
        } else {
            animations->Open(isIgnoreTimeScale);
        }
    }
    SetInputReceiver(true);
    OnOpen.Raise();
    if (location != nullptr) {
        _openedFrom = std::make_unique<NamedLocation>(location->LocationName());
    } else {
        _openedFrom = std::make_unique<EmptyCrossPromoLocationDefiner>();
    }
    CrossPromoAnalyticsHelper::DispatchStoreShow(*_openedFrom);
    _iconClicked = false;
}

void UiMiniStoreIconsPanel::CloseInternal(bool immediately, bool isIgnoreTimeScale) {
    if (!_isOpened) {
        return;
    }
    // Cleared first, so a Close from within an OnClose handler does nothing and the ban is lifted
    // once per opening.
    _isOpened = false;
    FindSiblings();
    LiftBan();
    if (MiniStore::UiMiniStoreIconsPanelAnimations* animations = _animations.Get()) {
        if (immediately) {
            animations->CloseImmediately();
        } else {
            animations->Close(isIgnoreTimeScale);
        }
    }
    SetInputReceiver(false);
    OnClose.Raise();
    // Without a tap since the opening, the showing ended with no action. The opener is still null
    // if the very first OnOpen has a handler that closes the panel, and there is nothing to report
    // then.
    if (!_iconClicked && _openedFrom) {
        CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(*_openedFrom);
    }
}

// Blocking raycasts keeps presses from reaching what is behind the panel, and interactable lets
// its own controls respond. The two switch together, so a closed panel does neither.
void UiMiniStoreIconsPanel::SetInputReceiver(bool on) {
    if (Engine::UI::CanvasGroup* group = _raycaster.Get()) {
        group->SetBlocksRaycasts(on);
        group->SetInteractable(on);
    }
}

// Through the ads module when it exists; the registry alone otherwise, so a banner set up
// later still finds the ban.
void UiMiniStoreIconsPanel::AddBan() {
    if (Advertisement::Ads* ads = Advertisement::Ads::UnsafeInstance()) {
        ads->AddVisibilityBanOnAds(_adVisibilityBan);
        return;
    }
    Advertisement::AdVisibilityBanManager::AddBan(Advertisement::BraskAdType::Banner, _adVisibilityBan);
    Advertisement::AdVisibilityBanManager::AddBan(Advertisement::BraskAdType::MediumRect, _adVisibilityBan);
}

// Picks its route afresh, so a ban put in the registry may be lifted through the ads module if
// that appeared while the panel was open; both routes have to act on the same bans. The ad types
// here must match those in AddBan, or one would stay banned.
void UiMiniStoreIconsPanel::LiftBan() {
    if (Advertisement::Ads* ads = Advertisement::Ads::UnsafeInstance()) {
        ads->RemoveVisibilityBanOnAds(_adVisibilityBan);
        return;
    }
    Advertisement::AdVisibilityBanManager::RemoveBan(Advertisement::BraskAdType::Banner, _adVisibilityBan);
    Advertisement::AdVisibilityBanManager::RemoveBan(Advertisement::BraskAdType::MediumRect, _adVisibilityBan);
}

} // namespace Plinth::Modules::CrossPromo
