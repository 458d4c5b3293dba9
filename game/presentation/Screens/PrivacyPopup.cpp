#include "game/presentation/Screens/PrivacyPopup.h"

#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "game/rules/GameController.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace BlockPuzzle {
namespace {

using RevizIvuvo::Localization::Core::LocalizationController;

void HandPlayerOver() {
    if (GameController* game = GameController::Instance()) {
        game->SetDontShowInterstitialOnFocus(true);
    }
}

} // namespace

void PrivacyPopup::Bind(Engine::UI::Button* close, Engine::UI::Button* userAgreement, Engine::UI::Button* privacy,
                        Engine::UI::Text* text, Engine::UI::Button* withdraw) {
    closeButton = Engine::Handle<Engine::UI::Button>(close);
    userAgreementButton = Engine::Handle<Engine::UI::Button>(userAgreement);
    privacyPolicyButton = Engine::Handle<Engine::UI::Button>(privacy);
    content = Engine::Handle<Engine::UI::Text>(text);
    withdrawButton = Engine::Handle<Engine::UI::Button>(withdraw);
}

void PrivacyPopup::Start() {
    const Engine::Handle<PrivacyPopup> self(this);
    auto bind = [&](const Engine::Handle<Engine::UI::Button>& button, int slot, void (PrivacyPopup::*handler)()) {
        if (Engine::UI::Button* b = button.Get()) {
            _clicks[slot] = b->OnClick.Subscribe([self, handler] {
                if (PrivacyPopup* popup = self.Get()) {
                    (popup->*handler)();
                }
            });
        }
    };
    bind(closeButton, 0, &PrivacyPopup::OnClose);
    bind(userAgreementButton, 1, &PrivacyPopup::OnUserAgreementPressed);
    bind(privacyPolicyButton, 2, &PrivacyPopup::OnPrivacyPressed);
    bind(withdrawButton, 3, &PrivacyPopup::OnWithdrawButtonPressed);
    if (GameController* game = GameController::Instance()) {
        game->AddBackButtonHandler([self] {
            if (PrivacyPopup* popup = self.Get()) {
                popup->OnClose();
            }
        });
        _backHandlerPushed = true;
    }
}

void PrivacyPopup::Initialize() {
    const bool european = Plinth::Modules::Consent::ConsentUtilities::IsEuropeanUser();
    if (Engine::UI::Text* text = content.Get()) {
        text->GetGameObject()->SetActive(european);
    }
    if (Engine::UI::Button* button = withdrawButton.Get()) {
        button->GetGameObject()->SetActive(european);
    }
}

void PrivacyPopup::OnClose() {
    if (_backHandlerPushed) {
        _backHandlerPushed = false;
        if (GameController* game = GameController::Instance()) {
            game->RemoveLastBackButtonHandler();
        }
    }
    if (OnCloseAction) {
        OnCloseAction();
    }
    Engine::Destroy(GetGameObject());
}

void PrivacyPopup::OnDestruction() {
    for (Engine::Subscription& click : _clicks) {
        click.Reset();
    }
}

void PrivacyPopup::OnUserAgreementPressed() {
    HandPlayerOver();
    (void)Engine::ExternalUrl::Open(USER_AGGREEMENT_URL);
}

void PrivacyPopup::OnPrivacyPressed() {
    HandPlayerOver();
    (void)Engine::ExternalUrl::Open(PRIVACY_POLICY_URL);
}

void PrivacyPopup::OnWithdrawButtonPressed() {
    HandPlayerOver();
    const Engine::Handle<PrivacyPopup> self(this);
    Plinth::Modules::NativePopups::NativePopups::Question(
        LocalizationController::Get("withdrawButtonText"), LocalizationController::Get("withdrawPopupContent"),
        LocalizationController::Get("no"), [] {}, LocalizationController::Get("yes"), [self] {
            if (PrivacyPopup* popup = self.Get(); popup != nullptr && popup->OnGDPRWithdrawn) {
                popup->OnGDPRWithdrawn();
            }
        });
}

} // namespace BlockPuzzle
