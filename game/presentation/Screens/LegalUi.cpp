/*
 * Builds the privacy screen in code and keeps its consent switch in step with the targeted-ads
 * provider. CreateTemplate makes the widgets and passes them to Bind, which shows the present
 * consent, connects the presses and then subscribes to the provider's two events. No press writes
 * the switch directly: the hidden button only starts a prompt, and a change comes back through the
 * events to ShowConsent. The two page buttons read their links from the Android app configuration
 * at the moment of the press.
 */
#include "game/presentation/Screens/LegalUi.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUiUtility.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"

namespace BlockPuzzle {
namespace {

using Plinth::Modules::Consent::ConsentManager;

// Returns a pointer into the manager's own data, not a copy, and null while there is no manager.
// Both link handlers test for that null, so without a configuration a press on either button does
// nothing.
const Plinth::AppDeclinations::AppDeclination* AndroidDeclination() {
    const auto* manager = Plinth::AppDeclinations::AppDeclinationManager::Instance();
    return manager != nullptr ? &manager->Android : nullptr;
}

using RevizIvuvo::Localization::Core::LocalizationController;

} // namespace

// Returns null when the root object cannot be made. Texts are looked up once during building,
// which is enough for a screen that is built anew for each opening.
Engine::GameObject* LegalUi::CreateTemplate(Engine::GameObject* parent) {
    using namespace ScreenParts;
    Engine::GameObject* root = Engine::GameObject::Create("LegalUi", parent);
    if (root == nullptr) {
        return nullptr;
    }
    Engine::UI::RectTransform* rootRect = Engine::UI::GetRectTransform(root);
    rootRect->Stretch();
    // The screen swallows every press: the settings behind it are closed while it is open.
    Engine::UI::Image* dim = Engine::UI::UiFactory::CreateImage(root, "Dim", Engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
    // Made before the panel, so the panel and its buttons lie above it and still get their
    // presses.
    dim->GetRectTransform()->Stretch();

    Engine::UI::Image* panel = Engine::UI::UiFactory::CreateImage(root, "Panel", SkinSprite("settingsBackground"));
    panel->SetType(Engine::UI::ImageType::Sliced);
    panel->GetRectTransform()->SetSizeDelta({900.0f, 1000.0f});
    Engine::GameObject* content = panel->GetGameObject();

    const Engine::Color ink{0.36f, 0.22f, 0.12f, 1.0f};
    CreateLabel(content, "Title", LocalizationController::Get("privacyPopupHeader"), 80.0f, {700.0f, 120.0f},
                {0.0f, 370.0f}, ink)
        ->SetFontStyle(Engine::FontStyle::Bold);
    // The hidden way to change the consent: an invisible button over the title.
    Engine::UI::Button* hidden = Engine::UI::UiFactory::CreateButton(content, "HiddenButton", nullptr, Engine::Color::Clear());
    // Same size and place as the title, 700 by 120 at height 370, so the whole title takes the
    // press; move the two together.
    hidden->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({700.0f, 120.0f});
    hidden->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0.0f, 370.0f});

    Engine::UI::Text* text = CreateLabel(content, "Text", LocalizationController::Get("privacyPopupMainText"), 44.0f,
                                         {760.0f, 260.0f}, {0.0f, 170.0f}, ink);
    // The text may shrink from 44 down to 28 to fit its 760 by 260 box, since its length depends
    // on the language.
    text->SetBestFitSizes(28.0f, 44.0f);
    text->SetBestFit(true);

    // Label and switch share height 0. The label spans -370 to 150 across and the switch 195 to
    // 365, so 45 units stay free between them.
    CreateLabel(content, "ConsentLabel", LocalizationController::Get("legalTargetedAds", "Personalised ads"), 48.0f,
                {520.0f, 100.0f}, {-110.0f, 0.0f}, ink, Engine::UI::TextAnchor::MiddleLeft);
    Engine::UI::Toggle* toggle = Engine::UI::UiFactory::CreateToggle(content, "ConsentToggle", SkinSprite("buttonBGMediumBrown"),
                                                                     SkinSprite("buttonBGLarge"), false);
    toggle->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({170.0f, 90.0f});
    toggle->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({280.0f, 0.0f});
    // A switch of two pills: the green one covers the brown one while the consent is given.
    for (auto* pill : toggle->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true)) {
        // Each image gets the size of the toggle itself, so the upper pill covers the lower one
        // completely.
        pill->SetType(Engine::UI::ImageType::Sliced);
        pill->GetRectTransform()->SetSizeDelta({170.0f, 90.0f});
    }

    Engine::UI::Button* terms = CreateTextButton(content, "Terms", SkinSprite("buttonBGMediumBlue"),
                                                 LocalizationController::Get("termsButtonText"), 44.0f,
                                                 {620.0f, 130.0f}, {0.0f, -170.0f});
    Engine::UI::Button* privacy = CreateTextButton(content, "Privacy", SkinSprite("buttonBGMediumBlue"),
                                                   LocalizationController::Get("privacyButtonText"), 44.0f,
                                                   {620.0f, 130.0f}, {0.0f, -330.0f});
    Engine::UI::Button* back = Engine::UI::UiFactory::CreateButton(content, "Back", SkinSprite("xButton"));
    back->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({130.0f, 130.0f});
    back->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({390.0f, 440.0f});

    // Bind comes last because it takes the finished widgets and at once sets the switch and
    // subscribes to the buttons.
    root->AddComponent<LegalUi>()->Bind(toggle, hidden, privacy, terms, back);
    return root;
}

// The parts are kept as handles, so a widget destroyed before the screen reads as null later
// instead of leaving a dangling pointer.
void LegalUi::Bind(Engine::UI::Toggle* toggle, Engine::UI::Button* hiddenButton, Engine::UI::Button* privacy,
                   Engine::UI::Button* terms, Engine::UI::Button* backButton) {
    m_Toggle = Engine::Handle<Engine::UI::Toggle>(toggle);
    m_HiddenButton = Engine::Handle<Engine::UI::Button>(hiddenButton);
    m_Privacy = Engine::Handle<Engine::UI::Button>(privacy);
    m_Terms = Engine::Handle<Engine::UI::Button>(terms);
    m_BackButton = Engine::Handle<Engine::UI::Button>(backButton);

    if (toggle != nullptr) {
        toggle->SetInteractable(false);
    }
    ShowConsent(ConsentManager::TargetedAds().IsConsentGiven());

    // Keeps each click subscription in its own slot, where OnDestroy resets it; giving two buttons
    // the same slot would overwrite the first. A null button is skipped and its slot stays empty.
    auto bind = [&](Engine::UI::Button* button, int slot, void (LegalUi::*handler)()) {
        if (button != nullptr) {
            _clicks[slot] = button->OnClick.Subscribe(Engine::CallWhileAlive(this, handler));
        }
    };
    bind(backButton, 0, &LegalUi::OnBackButtonClicked);
    bind(terms, 1, &LegalUi::ShowPopupForTerms);
    bind(privacy, 2, &LegalUi::ShowPopupForPrivacy);
    bind(hiddenButton, 3, &LegalUi::OnHiddenButtonClicked);

    // The toggle follows the targeted-ads consent while the screen exists.
    auto& provider = ConsentManager::TargetedAds();
    // The last argument is fixed here: a withdrawal calls ShowConsent(false) and a grant calls
    // ShowConsent(true), so the event itself decides what is shown.
    _onWithdrawn = provider.OnConsentWithdrawn().Subscribe(Engine::CallWhileAlive(this, &LegalUi::ShowConsent, false));
    _onGiven = provider.OnConsentGiven().Subscribe(Engine::CallWhileAlive(this, &LegalUi::ShowConsent, true));
}

Engine::UI::Toggle* LegalUi::GetToggle() const { return m_Toggle.Get(); }
Engine::UI::Button* LegalUi::GetHiddenButton() const { return m_HiddenButton.Get(); }
Engine::UI::Button* LegalUi::GetPrivacyButton() const { return m_Privacy.Get(); }
Engine::UI::Button* LegalUi::GetTermsButton() const { return m_Terms.Get(); }
Engine::UI::Button* LegalUi::GetBackButton() const { return m_BackButton.Get(); }

// Sets the switch without raising its change event, so showing a consent is not mistaken for a
// change of it.
void LegalUi::ShowConsent(bool given) {
    if (Engine::UI::Toggle* toggle = m_Toggle.Get()) {
        toggle->SetIsOnWithoutNotify(given);
    }
}

void LegalUi::OnDestroy() {
    _onWithdrawn.Reset();
    _onGiven.Reset();
    for (Engine::Subscription& click : _clicks) {
        click.Reset();
    }
}

// Asks for the opposite of the present state: with the consent given the prompt gets false,
// without it true. The state is read at the press, so a change made while the screen is open
// counts.
void LegalUi::OnHiddenButtonClicked() {
    // The toggle follows the provider's events, so keeping the consent needs no action.
    Plinth::Modules::Consent::ConsentUiUtility::PromptForConsentChange(
        !ConsentManager::TargetedAds().IsConsentGiven(), [] {});
}

void LegalUi::ShowPopupForTerms() {
    if (const auto* declination = AndroidDeclination()) {
        Plinth::Modules::Native::Native::OpenUrl(declination->UserAgreementLink);
    }
}

void LegalUi::ShowPopupForPrivacy() {
    if (const auto* declination = AndroidDeclination()) {
        Plinth::Modules::Native::Native::OpenUrl(declination->PrivacyAndPolicyLink);
    }
}

void LegalUi::OnBackButtonClicked() {
    // OnBack may be unset, and calling an empty std::function would throw.
    if (OnBack) {
        OnBack();
    }
    Engine::Destroy(GetGameObject());
}

} // namespace BlockPuzzle
