// Changing the targeted-ads answer later from the legal screen.
#include "ConsentTestSupport.h"

#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/Modules/NativePopups/NativePopupsDummy.h"

#include <functional>

namespace ConsentTest {
namespace {

using Plinth::Modules::Consent::ConsentManager;
using Plinth::Modules::Consent::ConsentUiUtility;
using Plinth::Modules::NativePopups::NativePopups;

/// Keeps the question asked; the test presses a button.
class ScriptedDialog final : public Plinth::Modules::NativePopups::INativePopups {
public:
    // Records a failure without stopping the test, and drops the callback, so a notice cannot pass
    // for an answer.
    void Notify(const std::string&, const std::string&, const std::string&, std::function<void()>) override {
        ADD_FAILURE() << "the consent change asks a question, never a notice";
    }
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                  std::function<void()> onNegativeButtonClicked) override {
        // Counting the calls lets a test show that no second question was asked, which the kept
        // texts alone would not reveal.
        ++Asked;
        Texts = {title, message, positiveButtonText, negativeButtonText};
        // The callbacks are kept instead of run, so a test can look at the state between question
        // and answer. Calling one later does not clear it, so the same answer can be given twice.
        Positive = std::move(onPositiveButtonClicked);
        Negative = std::move(onNegativeButtonClicked);
    }
    int Asked = 0;
    std::vector<std::string> Texts;
    std::function<void()> Positive;
    std::function<void()> Negative;
};

class ConsentChangeTest : public ConsentFixture {
protected:
    // The order matters: the base creates the engine, the dialog is in place before any prompt,
    // and the accept in an opt-in country leaves "targeted_ads" at 1 as the state each test starts
    // from.
    void SetUp() override {
        ConsentFixture::SetUp();
        NativePopups::SetInstance(_dialog);
        Launch("DE");
        ConsentManager::AcceptTermsAndTargetedAds();
        // The accept itself was reported, so the list is emptied and later holds just what the
        // change sends.
        _analytics->Sent.clear();
        // Subscribed after the accept, so that first consent is not counted and both counters
        // start at 0.
        _withdrawn = ConsentManager::TargetedAds().OnConsentWithdrawn().Subscribe([this] { ++_withdrawals; });
        _given = ConsentManager::TargetedAds().OnConsentGiven().Subscribe([this] { ++_gifts; });
    }

    std::shared_ptr<ScriptedDialog> _dialog = std::make_shared<ScriptedDialog>();
    int _withdrawals = 0;
    int _gifts = 0;
    // Declared after the counters, so the subscriptions are destroyed before the integers their
    // callbacks write to.
    Engine::Subscription _withdrawn;
    Engine::Subscription _given;
};

TEST_F(ConsentChangeTest, RevokingAfterTheQuestionWithdrawsAndRenewingNeedsNoQuestion) {
    // False asks to withdraw, which is the direction that needs the question.
    ConsentUiUtility::PromptForConsentChange(false, [] {});
    ASSERT_EQ(_dialog->Asked, 1);
    // Without dictionaries the texts are their keys.
    EXPECT_EQ(_dialog->Texts, (std::vector<std::string>{
                                  "zelk_gdpr_consent_settings_popup_title", "zelk_gdpr_consent_settings_popup_message",
                                  "zelk_gdpr_consent_settings_popup_keep", "zelk_gdpr_consent_settings_popup_revoke"}));
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven()); // nothing changes before the answer

    // Keep is the positive button and revoke the negative one, so this call is the revoke.
    _dialog->Negative();
    EXPECT_FALSE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(Stored("targeted_ads"), 0);
    EXPECT_EQ(_withdrawals, 1);
    EXPECT_TRUE(_log.Contains("OptInConsentProvider: Consent Withdrawn"));

    // The second renewal finds consent already given and has no effect: one gift and one
    // "settings:True" come out of two calls.
    ConsentUiUtility::PromptForConsentChange(true, [] {});
    ConsentUiUtility::PromptForConsentChange(true, [] {});
    EXPECT_EQ(_dialog->Asked, 1);
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(Stored("targeted_ads"), 1);
    EXPECT_EQ(_gifts, 1);
    EXPECT_EQ(_analytics->Sent, (std::vector<std::string>{"settings:False", "settings:True"}));

    // A late answer to the first question still withdraws, and that survives a restart anywhere.
    _dialog->Negative();
    // The US would turn a missing answer into 1 at start-up, so this shows that the stored 0
    // counts as an answer there.
    Relaunch("US");
    EXPECT_FALSE(ConsentManager::TargetedAds().IsConsentGiven());
}

TEST_F(ConsentChangeTest, KeepingRunsTheCallerAndChangesNothing) {
    int kept = 0;
    // The callback passed in belongs to the keep button; the counter shows that it ran exactly
    // once.
    ConsentUiUtility::PromptForConsentChange(false, [&] { ++kept; });
    _dialog->Positive();
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(Stored("targeted_ads"), 1);
    EXPECT_EQ(_withdrawals, 0);
    EXPECT_TRUE(_analytics->Sent.empty());
}

TEST_F(ConsentChangeTest, WithoutAnAnswerTheConsentStays) {
    // A platform without dialogs, and a question asked before the start-up registered any.
    for (const bool registered : {true, false}) {
        // Replaces the scripted dialog from the set-up, first with the dummy and then with no
        // instance at all.
        NativePopups::SetInstance(registered ? std::make_shared<Plinth::Modules::NativePopups::NativePopupsDummy>()
                                             : nullptr);
        int kept = 0;
        ConsentUiUtility::PromptForConsentChange(false, [&] { ++kept; });
        // No answer is not the same as keeping: the caller's callback stays unrun although the
        // consent is unchanged.
        EXPECT_EQ(kept, 0);
        EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
        EXPECT_EQ(_withdrawals, 0);
    }
}

} // namespace
} // namespace ConsentTest
