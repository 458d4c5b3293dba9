/*
 * Puts together a modal popup in code and reacts to its buttons: two open web pages, one asks
 * about withdrawing consent and one closes the popup. CreateTemplate builds the objects, passes
 * them to Bind and then calls Initialize, which reads the bound handles, so that order matters.
 * Start subscribes the clicks and registers the back key, and OnClose undoes that registration.
 * The results reach the owner through two std::function members, which may be left empty.
 */
#include "game/presentation/Screens/PrivacyPopup.h"

#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "game/rules/GameController.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

namespace BlockPuzzle {
namespace {

using RevizIvuvo::Localization::Core::LocalizationController;

// Marks the coming loss of focus as expected, so that the player's return brings no interstitial.
// Without a game controller nothing is set and the caller carries on.
void HandPlayerOver() {
    if (GameController* game = GameController::Instance()) {
        game->SetDontShowInterstitialOnFocus(true);
    }
}

} // namespace

Engine::GameObject* PrivacyPopup::CreateTemplate(Engine::GameObject* parent) {
    using namespace ScreenParts;
    Engine::GameObject* root = Engine::GameObject::Create("PrivacyPopup", parent);
    if (root == nullptr) {
        return nullptr;
    }
    Engine::UI::GetRectTransform(root)->Stretch();
    // Created before the panel, so the dark layer lies behind it while covering the whole parent.
    Engine::UI::UiFactory::CreateImage(root, "Dim", Engine::Color{0.0f, 0.0f, 0.0f, 0.45f})->GetRectTransform()->Stretch();
    Engine::UI::Image* panel = Engine::UI::UiFactory::CreateImage(root, "Panel", SkinSprite("settingsBackground"));
    panel->SetType(Engine::UI::ImageType::Sliced);
    panel->GetRectTransform()->SetSizeDelta({900.0f, 1100.0f});
    Engine::GameObject* content = panel->GetGameObject();

    const Engine::Color ink{0.36f, 0.22f, 0.12f, 1.0f};
    CreateLabel(content, "Title", LocalizationController::Get("privacyPopupHeader"), 80.0f, {700.0f, 120.0f},
                {0.0f, 420.0f}, ink)
        ->SetFontStyle(Engine::FontStyle::Bold);
    CreateLabel(content, "MainText", LocalizationController::Get("privacyPopupMainText"), 44.0f, {760.0f, 220.0f},
                {0.0f, 240.0f}, ink);
    Engine::UI::Button* terms = CreateTextButton(content, "Terms", SkinSprite("buttonBGMediumBlue"),
                                                 LocalizationController::Get("termsButtonText"), 44.0f,
                                                 {620.0f, 130.0f}, {0.0f, 60.0f});
    Engine::UI::Button* privacy = CreateTextButton(content, "Privacy", SkinSprite("buttonBGMediumBlue"),
                                                   LocalizationController::Get("privacyButtonText"), 44.0f,
                                                   {620.0f, 130.0f}, {0.0f, -100.0f});
    // The text and the button for withdrawing are the lowest parts of the panel. When Initialize
    // hides them, the parts above keep their places and no gap opens between them.
    Engine::UI::Text* withdrawText = CreateLabel(content, "WithdrawText",
                                                 LocalizationController::Get("withdrawPopupContent"), 36.0f,
                                                 {760.0f, 160.0f}, {0.0f, -250.0f}, ink);
    Engine::UI::Button* withdraw = CreateTextButton(content, "Withdraw", SkinSprite("buttonBGMediumOrange"),
                                                    LocalizationController::Get("withdrawButtonText"), 44.0f,
                                                    {620.0f, 130.0f}, {0.0f, -410.0f});
    Engine::UI::Button* close = Engine::UI::UiFactory::CreateButton(content, "Close", SkinSprite("xButton"));
    close->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({130.0f, 130.0f});
    // Puts the button on the panel's top right corner. Half of its 130 units added to the position
    // gives 455 by 555, which is 5 units beyond the panel's half size of 450 by 550.
    close->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({390.0f, 490.0f});

    auto* popup = root->AddComponent<PrivacyPopup>();
    popup->Bind(close, terms, privacy, withdrawText, withdraw);
    popup->Initialize();
    return root;
}

// Keeps handles, not raw pointers, so a part destroyed later reads as null. The member content is
// the withdrawal text, while the local of that name in CreateTemplate is the panel's object.
void PrivacyPopup::Bind(Engine::UI::Button* close, Engine::UI::Button* userAgreement, Engine::UI::Button* privacy,
                        Engine::UI::Text* text, Engine::UI::Button* withdraw) {
    closeButton = Engine::Handle<Engine::UI::Button>(close);
    userAgreementButton = Engine::Handle<Engine::UI::Button>(userAgreement);
    privacyPolicyButton = Engine::Handle<Engine::UI::Button>(privacy);
    content = Engine::Handle<Engine::UI::Text>(text);
    withdrawButton = Engine::Handle<Engine::UI::Button>(withdraw);
}

void PrivacyPopup::Start() {
    // A button that was not bound leaves its slot in _clicks empty. CallWhileAlive ties the
    // handler to this popup, so a late click does not reach a destroyed one.
    auto bind = [&](const Engine::Handle<Engine::UI::Button>& button, int slot, void (PrivacyPopup::*handler)()) {
        if (Engine::UI::Button* b = button.Get()) {
            _clicks[slot] = b->OnClick.Subscribe(Engine::CallWhileAlive(this, handler));
        }
    };
    bind(closeButton, 0, &PrivacyPopup::OnClose);
    bind(userAgreementButton, 1, &PrivacyPopup::OnUserAgreementPressed);
    bind(privacyPolicyButton, 2, &PrivacyPopup::OnPrivacyPressed);
    bind(withdrawButton, 3, &PrivacyPopup::OnWithdrawButtonPressed);
    if (GameController* game = GameController::Instance()) {
        game->AddBackButtonHandler(Engine::CallWhileAlive(this, &PrivacyPopup::OnClose));
        // Set only when a handler was really added, so OnClose takes off no more than this popup
        // put on.
        _backHandlerPushed = true;
    }
}

void PrivacyPopup::Initialize() {
    // The region is asked once, here; a later change shows only after another call.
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
        // Cleared before the removal, so a second OnClose cannot take away a back handler that
        // belongs to another screen.
        _backHandlerPushed = false;
        if (GameController* game = GameController::Instance()) {
            game->RemoveLastBackButtonHandler();
        }
    }
    // The callback runs before the popup is destroyed, so the owner can still reach it there.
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
    // The answer comes after this method has returned, and the popup may be gone by then. The
    // handle lets the callback find that out, where a captured this would dangle.
    const Engine::Handle<PrivacyPopup> self(this);
    Plinth::Modules::NativePopups::NativePopups::Question(
        LocalizationController::Get("withdrawButtonText"), LocalizationController::Get("withdrawPopupContent"),
        LocalizationController::Get("no"), [] {}, LocalizationController::Get("yes"), [self] {
            // Reached on "yes" alone; "no" has an empty callback. The popup itself stays open
            // after either answer.
            if (PrivacyPopup* popup = self.Get(); popup != nullptr && popup->OnGDPRWithdrawn) {
                popup->OnGDPRWithdrawn();
            }
        });
}

} // namespace BlockPuzzle
