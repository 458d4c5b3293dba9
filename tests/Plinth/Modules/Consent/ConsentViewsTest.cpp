// The consent panel and its two views on the null device: which view a country gets, what
// each button stores, that the panel reports one answer, and the localized texts with their
// links, which follow the language.
#include "ConsentTestSupport.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Consent/ConsentPanelView.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Consent/OptInCountryView.h"
#include "Plinth/Modules/Consent/OptOutCountryView.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

#include <ostream>

namespace ConsentTest {
namespace {

using namespace Plinth::Modules::Consent;
using RevizIvuvo::Localization::Components::LocalizedRichText;
using RevizIvuvo::Localization::Core::DeviceLanguage;
using RevizIvuvo::Localization::Core::LocalizationController;
using RevizIvuvo::Localization::Core::LocalizationDictionary;

// The two links differ, so a text with them swapped would fail the comparison.
constexpr const char* TermsLink = "https://example.test/terms";
constexpr const char* PrivacyLink = "https://example.test/privacy";

// Names the button a case presses; the engine's widget of the same name is written
// Engine::UI::Button below.
enum class Button { Accept, NonRelevantAds };

// One row holds the state before and after the press. A missing "targeted_ads" and a stored 0 mean
// different things here, hence the optional for the time before the answer.
struct ViewCase {
    std::string Country;
    Button Pressed;
    bool OptInViewShown;
    std::optional<int> AdsBeforePanel; ///< "targeted_ads" while the panel is up
    int AdsAfterAnswer;
    std::string ConsentReport;
};

// Shows the country and the button in a failure, since DE appears in two rows.
std::ostream& operator<<(std::ostream& out, const ViewCase& c) {
    return out << '"' << c.Country << "\" " << (c.Pressed == Button::Accept ? "accept" : "non-relevant ads");
}

class ConsentViewsTest : public ConsentFixture {
protected:
    // Localization state is static, so dictionaries set by one test would reach the next. It is
    // reset while the engine still exists, before the base tears that down.
    void TearDown() override {
        LocalizationController::Reset();
        ConsentFixture::TearDown();
    }

    // The consent scene's panel, as the app builds it: each view with its texts (a text
    // element and its localized rich text on one object), the legal links configured.
    void BuildPanel() {
        // The links are configured before the views exist, because the views put them into their
        // texts when they start. Without this object the links come out empty, as the test that
        // makes a view on its own shows.
        auto* declinations = Engine::GameObject::Create("declinations")
                                 ->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        declinations->Android.UserAgreementLink = TermsLink;
        declinations->Android.PrivacyAndPolicyLink = PrivacyLink;
        Engine::GameObject* panelObject = Engine::GameObject::Create("ConsentPanel");
        Engine::GameObject* optInObject = Engine::GameObject::Create("OptIn", panelObject);
        // Just the texts are bound here. The buttons stay unset, so tests using this panel call
        // the click methods directly.
        ConsentCountryViewDef optInDef;
        optInDef.DisclaimerText = AddRichText(optInObject, "Disclaimer");
        _optIn = optInObject->AddComponent<OptInCountryView>(optInDef);
        Engine::GameObject* optOutObject = Engine::GameObject::Create("OptOut", panelObject);
        ConsentCountryViewDef optOutDef;
        optOutDef.PromptText = AddRichText(optOutObject, "Prompt");
        optOutDef.DisclaimerText = AddRichText(optOutObject, "Disclaimer");
        _optOut = optOutObject->AddComponent<OptOutCountryView>(optOutDef);
        // The opt-in view goes first and the opt-out view second; both are passed as their common
        // base, so swapping them would compile and show the wrong view.
        _panel = panelObject->AddComponent<ConsentPanelView>(ConsentPanelViewDef{
            Engine::Handle<AConsentViewComponent>(_optIn), Engine::Handle<AConsentViewComponent>(_optOut)});
        // This listens to the panel, not to a view, so it counts what the panel passes on.
        _answered = _panel->OnContinueLoading.Subscribe([this] { ++_answers; });
        // One step lets the components start: the panel picks its view and the shown view fills
        // its texts. Tests may read both as soon as this returns.
        _engine->Step();
    }

    // The plain text element is added before the localized one on the same object, because the
    // localized text writes into that element.
    static Engine::Handle<LocalizedRichText> AddRichText(Engine::GameObject* view, const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name, view);
        object->AddComponent<Engine::UI::Text>();
        return Engine::MakeHandle(object->AddComponent<LocalizedRichText>());
    }
    /// What the localized text's element shows.
    static std::string Shown(LocalizedRichText* localized) {
        // This check does not end the function, so the null tests below are still needed; a
        // missing element gives "<no text>" and the comparison in the caller fails readably.
        EXPECT_NE(localized, nullptr);
        Engine::UI::Text* text = localized != nullptr ? localized->GetTextElement() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<no text>");
    }

    // These stay null until BuildPanel runs, so a test must call it before using them.
    OptInCountryView* _optIn = nullptr;
    OptOutCountryView* _optOut = nullptr;
    ConsentPanelView* _panel = nullptr;
    Engine::Subscription _answered;
    int _answers = 0;
};

class ConsentViewAnswerTest : public ConsentViewsTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ConsentViewAnswerTest, TheCountrysViewIsShownAndItsButtonStoresTheAnswer) {
    const ViewCase& c = GetParam();
    // The start-up runs before the panel is built and decides what is stored while it is up: in
    // the US and JP it already writes 1, in DE it leaves the key missing.
    Launch(c.Country);
    BuildPanel();

    EXPECT_EQ(_optIn->GetGameObject()->IsActiveSelf(), c.OptInViewShown);
    EXPECT_EQ(_optOut->GetGameObject()->IsActiveSelf(), !c.OptInViewShown) << "exactly one view shows";
    EXPECT_EQ(Stored("targeted_ads"), c.AdsBeforePanel);
    // Even where targeted ads are on by default, the terms stay unanswered until a button is
    // pressed.
    EXPECT_EQ(Stored("consent3_terms"), std::nullopt);

    // This button exists on the opt-in view alone, so it is checked before the country's view; a
    // row pairing it with an opt-out country would press it on the hidden view.
    if (c.Pressed == Button::NonRelevantAds) {
        _optIn->NonRelevantAdsClicked();
    } else if (c.OptInViewShown) {
        _optIn->AcceptButtonClicked();
    } else {
        _optOut->AcceptButtonClicked();
    }

    EXPECT_EQ(_answers, 1);
    // Both buttons accept the terms. They differ in the ads value, and the report follows the ads:
    // for DE with non-relevant ads the terms are 1, the ads 0 and the report "consent:False".
    EXPECT_EQ(Stored("consent3_terms"), 1);
    EXPECT_EQ(Stored("targeted_ads"), c.AdsAfterAnswer);
    EXPECT_EQ(ConsentManager::TargetedAds().IsConsentGiven(), c.AdsAfterAnswer == 1);
    EXPECT_EQ(_analytics->Sent, std::vector<std::string>{c.ConsentReport});
}

// JP is in neither region list and still gets the opt-out view, so that view is the default and
// not a US special case.
INSTANTIATE_TEST_SUITE_P(
    Countries, ConsentViewAnswerTest,
    // The non-relevant-ads answer gives no targeted-ads consent; the consent start-up stores
    // that refusal (0) so a later launch in another region does not take it as unanswered.
    ::testing::Values(ViewCase{"DE", Button::Accept, true, std::nullopt, 1, "consent:True"},
                      ViewCase{"DE", Button::NonRelevantAds, true, std::nullopt, 0, "consent:False"},
                      ViewCase{"US", Button::Accept, false, 1, 1, "consent:True"},
                      ViewCase{"JP", Button::Accept, false, 1, 1, "consent:True"}));

// The later presses include the other button as well as a repeat of the first, so neither kind may
// produce a second answer from the panel.
TEST_F(ConsentViewsTest, ThePanelReportsOneAnswerWhateverIsPressedAfterIt) {
    Launch("DE");
    BuildPanel();
    _optIn->AcceptButtonClicked();
    _optIn->NonRelevantAdsClicked();
    _optIn->AcceptButtonClicked();
    EXPECT_EQ(_answers, 1);
}

TEST_F(ConsentViewsTest, WithoutDictionariesTheTextsAreTheFallbacksWithTheLinks) {
    Launch("DE");
    BuildPanel();
    // Each piece runs from the opening link tag to the underline tag; the expected texts add the
    // label and the closing tags, which differ between views.
    const std::string terms = std::string("<link=\"") + TermsLink + "\"><u>";
    const std::string privacy = std::string("<link=\"") + PrivacyLink + "\"><u>";
    EXPECT_EQ(Shown(_optIn->GetDisclaimerText()),
              "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n" + terms +
                  "Terms of Service</u></link>        " + privacy +
                  "Privacy Policy</u></link>\n\nThis app uses targeted advertising. Click 'Accept' to confirm you're "
                  "happy for us to share your data with our partners, so you get personalised ads. You're also "
                  "confirming you're over 16, and that you understand some of the ads might not be relevant.\n\nYou "
                  "can change your mind later within the settings of the app. And you can find out more about our "
                  "partners and how we use your data in our Privacy Policy.");

    // The opt-out view sets its texts when it starts, which an inactive view does not.
    _optOut->GetGameObject()->SetActive(true);
    // Activating the object is not enough: its start runs in the next step, and the texts are set
    // there.
    _engine->Step();
    // The product name is asked from the controller, so the expectation holds whatever name the
    // test build has.
    EXPECT_EQ(Shown(_optOut->GetPromptText()),
              "Press 'Play' to start playing \n" + LocalizationController::GetProductName());
    EXPECT_EQ(Shown(_optOut->GetDisclaimerText()), "By pressing \"Play\", I confirm that I have read and accepted the\n" + terms +
                                                "Terms & Conditions</u></link> and " + privacy +
                                                "Privacy Policy</u></link>");
}

// The view is made without a panel, so its own event is observed and the panel's limit of one
// answer does not apply.
TEST_F(ConsentViewsTest, TheViewsButtonsAndTextsAreBoundWhenTheViewsAreMadeWithThem) {
    Launch("DE");
    Engine::GameObject* optInObject = Engine::GameObject::Create("OptIn");
    ConsentCountryViewDef def;
    Engine::UI::Button* accept = Engine::UI::UiFactory::CreateButton(optInObject, "Accept", Engine::Sprite{});
    Engine::UI::Button* nonRelevant = Engine::UI::UiFactory::CreateButton(optInObject, "NonRelevant", Engine::Sprite{});
    // The buttons go into the definition before the component is added, because the view takes its
    // references from there.
    def.AcceptButton = Engine::MakeHandle(accept);
    def.NonRelevantAdsButton = Engine::MakeHandle(nonRelevant);
    def.DisclaimerText = AddRichText(optInObject, "Disclaimer");
    auto* view = optInObject->AddComponent<OptInCountryView>(def);
    int answers = 0;
    const Engine::Subscription answered = view->OnContinueLoading().Subscribe([&] { ++answers; });
    _engine->Step();
    // An assertion, because the following lines dereference this pointer.
    ASSERT_EQ(view->GetDisclaimerText(), def.DisclaimerText.Get());
    EXPECT_EQ(view->GetDisclaimerText()->GetLocalizationKey(), OptInCountryView::DisclaimerKey);
    EXPECT_EQ(view->GetDisclaimerText()->GetParameters(), (std::vector<std::string>{"", ""}))
        << "no app configuration here: the links are empty";
    EXPECT_NE(Shown(view->GetDisclaimerText()).find("Terms of Service"), std::string::npos);

    // Raising the click event goes through the binding, which calling the click method directly
    // would skip.
    nonRelevant->OnClick.Raise();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Stored("consent3_terms"), 1);
    EXPECT_EQ(Stored("targeted_ads"), 0);
    // The second press overwrites the first answer, taking "targeted_ads" from 0 to 1; without
    // that change a missing binding would go unnoticed.
    accept->OnClick.Raise();
    EXPECT_EQ(Stored("targeted_ads"), 1) << "the accept button is bound too";
}

// The disclaimer keeps its key and links: a language change shows the new language's text
// with the same links, and a language that lacks the key shows the fall-back again.
TEST_F(ConsentViewsTest, ALanguageChangeRefillsTheDisclaimerWithItsLinks) {
    // The English dictionary is left empty on purpose, so English falls back to the built-in text
    // while German has its own.
    auto english = std::make_shared<LocalizationDictionary>(DeviceLanguage::English, "English");
    auto german = std::make_shared<LocalizationDictionary>(DeviceLanguage::German, "German");
    // The placeholders are filled in parameter order: {0} is the terms link and {1} the privacy
    // link. A translation may move them but must keep the numbers.
    german->GetData().Set(OptInCountryView::DisclaimerKey,
                          "Mit dem Spielen bestätigst du unsere <link=\"{0}\"><u>Nutzungsbedingungen</u></link> und "
                          "<link=\"{1}\"><u>Datenschutzerklärung</u></link>.");
    auto settings = std::make_shared<RevizIvuvo::Localization::Core::LocalizationSettings>();
    settings->EnglishLanguageDictionary = english;
    settings->AdditionalLanguageDictionary = {german};
    // The settings must be in place before Initialize, which works from the dictionaries they
    // hold.
    LocalizationController::SetSettings(settings);
    LocalizationController::Initialize();
    // Chosen explicitly so the result does not depend on the language of the machine running the
    // test.
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::English));
    Launch("DE");
    BuildPanel();
    const std::string fallback = Shown(_optIn->GetDisclaimerText());
    // Searching backwards from position 0 can match just at the start, so this is a "starts with"
    // check.
    ASSERT_EQ(fallback.rfind("By playing our game", 0), 0u) << "English lacks the key: the fall-back";

    // There is no engine step between the change and the check: the text must be refilled during
    // the change itself.
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German));
    EXPECT_EQ(Shown(_optIn->GetDisclaimerText()),
              std::string("Mit dem Spielen bestätigst du unsere <link=\"") + TermsLink +
                  "\"><u>Nutzungsbedingungen</u></link> und <link=\"" + PrivacyLink +
                  "\"><u>Datenschutzerklärung</u></link>.");

    // Going back compares the whole text, links included, so neither the German wording nor lost
    // parameters could pass.
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::English));
    EXPECT_EQ(Shown(_optIn->GetDisclaimerText()), fallback);
}

} // namespace
} // namespace ConsentTest
