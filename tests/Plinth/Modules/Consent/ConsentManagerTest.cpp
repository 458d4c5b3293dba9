// The consent start-up, the panel's two answers by country, later launches and events.
#include "ConsentTestSupport.h"

#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Consent/TermsConsentProvider.h"

#include <ostream>

namespace ConsentTest {
namespace {

using Plinth::Modules::Consent::ConsentManager;

// Selects which of the two ConsentManager calls the test makes in place of the panel.
enum class Answer { Accept, TermsOnly };

struct FirstLaunchCase {
    std::string Country;
    Answer Choice;
    std::string ProviderLine;          ///< the factory's log line
    bool OptIn;                        ///< the panel shows the opt-in view
    // No value means that nothing was stored, which differs from 0, a stored refusal.
    std::optional<int> AdsBeforePanel; ///< "targeted_ads" right after start-up
    int AdsAfterPanel;                 ///< "targeted_ads" after the answer
    std::string ConsentReport;         ///< what analytics hears of the answer
};

// Gives GoogleTest a readable case in its failure output, such as "DE" terms only.
std::ostream& operator<<(std::ostream& out, const FirstLaunchCase& c) {
    return out << '"' << c.Country << "\" " << (c.Choice == Answer::Accept ? "accept" : "terms only");
}

class ConsentFirstLaunchTest : public ConsentFixture, public ::testing::WithParamInterface<FirstLaunchCase> {};

// The state is checked twice, right after start-up and again after the answer, so a default set by
// the country can be told apart from the player's choice.
TEST_P(ConsentFirstLaunchTest, CountryChoosesTheQuestionAndTheAnswerIsStored) {
    const FirstLaunchCase& c = GetParam();
    Launch(c.Country);

    EXPECT_TRUE(_log.Contains(c.ProviderLine));
    EXPECT_EQ(ConsentManager::IsOptInUser(), c.OptIn);
    EXPECT_FALSE(ConsentManager::AreTermsAccepted());
    EXPECT_EQ(Stored("consent3_terms"), std::nullopt);
    EXPECT_EQ(Stored("targeted_ads"), c.AdsBeforePanel);
    // Comparing an empty optional with 1 gives false, so an unanswered opt-in question counts as
    // no consent.
    EXPECT_EQ(ConsentManager::TargetedAds().IsConsentGiven(), c.AdsBeforePanel == 1);

    if (c.Choice == Answer::Accept) {
        ConsentManager::AcceptTermsAndTargetedAds();
    } else {
        ConsentManager::AcceptTermsOnly();
    }

    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
    EXPECT_EQ(Stored("consent3_terms"), 1);
    EXPECT_EQ(Stored("targeted_ads"), c.AdsAfterPanel);
    EXPECT_EQ(ConsentManager::TargetedAds().IsConsentGiven(), c.AdsAfterPanel == 1);
    // Exactly one report per answer. For "US" the stored value is 1 before and after the panel,
    // and the answer is reported all the same.
    EXPECT_EQ(_analytics->Sent, std::vector<std::string>{c.ConsentReport});
}

constexpr const char* OptInLine = "Created consent provider: OptInConsentProvider";
constexpr const char* OptOutLine = "Created consent provider: OptOutConsentProvider";
constexpr const char* DefaultLine = "Using default consent provider";

// "DE" and "GB" must opt in, "US" may opt out, and "JP" or an empty country falls to the default
// provider, which also starts with 1 stored. The rows "de" and "us" show that letter case does not
// matter.
INSTANTIATE_TEST_SUITE_P(
    Countries, ConsentFirstLaunchTest,
    ::testing::Values(FirstLaunchCase{"DE", Answer::Accept, OptInLine, true, std::nullopt, 1, "consent:True"},
                      FirstLaunchCase{"DE", Answer::TermsOnly, OptInLine, true, std::nullopt, 0, "consent:False"},
                      FirstLaunchCase{"GB", Answer::TermsOnly, OptInLine, true, std::nullopt, 0, "consent:False"},
                      FirstLaunchCase{"de", Answer::TermsOnly, OptInLine, true, std::nullopt, 0, "consent:False"},
                      FirstLaunchCase{"US", Answer::Accept, OptOutLine, false, 1, 1, "consent:True"},
                      FirstLaunchCase{"us", Answer::Accept, OptOutLine, false, 1, 1, "consent:True"},
                      FirstLaunchCase{"JP", Answer::Accept, DefaultLine, false, 1, 1, "consent:True"},
                      FirstLaunchCase{"", Answer::Accept, DefaultLine, false, 1, 1, "consent:True"}));

using ConsentStartUpTest = ConsentFixture;

// The suite name is an alias of ConsentFixture, as are the two after it: they share the set-up
// while GoogleTest lists them separately. Consent that start-up grants by itself is logged, but
// analytics hears nothing until the panel is answered.
TEST_F(ConsentStartUpTest, OptOutConsentAtStartUpIsLoggedAndNotReportedAsAChange) {
    Launch("US");
    EXPECT_TRUE(_log.Contains("OptOutConsentProvider: Consent Given"));
    EXPECT_TRUE(_analytics->Sent.empty());
}

using ConsentLaterLaunchTest = ConsentFixture;

TEST_F(ConsentLaterLaunchTest, StoredAnswersAreReadBackAndLaterChangesReported) {
    Launch("DE");
    ConsentManager::AcceptTermsAndTargetedAds();
    // Drops the report of the panel's answer, so the empty check below covers just the relaunch.
    _analytics->Sent.clear();

    Relaunch("DE");
    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_TRUE(_analytics->Sent.empty());

    // Consent is given at this point, so it has to be withdrawn first for the second call to be a
    // change. Changes after the first answer carry the prefix "settings" instead of "consent".
    ConsentManager::TargetedAds().WithdrawConsent();
    ConsentManager::TargetedAds().GiveConsent();
    EXPECT_EQ(_analytics->Sent, (std::vector<std::string>{"settings:False", "settings:True"}));
}

TEST_F(ConsentLaterLaunchTest, ADeclineSurvivesARestartInAnotherCountry) {
    Launch("DE");
    ConsentManager::AcceptTermsOnly();
    EXPECT_TRUE(_log.Contains("OptInConsentProvider: Consent Declined"));

    // Each relaunch builds on the one before. On a first launch "US" and "JP" would store 1, so
    // the 0 that remains shows that a stored answer outranks the country's default.
    for (const char* country : {"US", "JP", "DE"}) {
        SCOPED_TRACE(country);
        Relaunch(country);
        EXPECT_TRUE(ConsentManager::AreTermsAccepted());
        EXPECT_FALSE(ConsentManager::TargetedAds().IsConsentGiven());
        EXPECT_EQ(Stored("targeted_ads"), 0);
    }
    // The answer is a stored one, so a change from the legal screen is reported.
    _analytics->Sent.clear();
    ConsentManager::TargetedAds().GiveConsent();
    EXPECT_EQ(_analytics->Sent, std::vector<std::string>{"settings:True"});
}

TEST_F(ConsentLaterLaunchTest, AnUnansweredOptInQuestionIsAskedAgainAndMayTurnOptOut) {
    Launch("DE");
    // With no stored answer the new country's rule applies: ads consent becomes 1, while the terms
    // still wait for the panel.
    Relaunch("US"); // the player left without answering: nothing was stored
    EXPECT_FALSE(ConsentManager::AreTermsAccepted());
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(Stored("targeted_ads"), 1);
}

using ConsentEventsTest = ConsentFixture;

TEST_F(ConsentEventsTest, EachEventIsRaisedOnceAndEachChangeReportedOnce) {
    Launch("DE");
    int termsAccepted = 0;
    int adsGiven = 0;
    int adsWithdrawn = 0;
    auto terms = ConsentManager::OnTermsAccepted().Subscribe([&] { ++termsAccepted; });
    auto given = ConsentManager::TargetedAds().OnConsentGiven().Subscribe([&] { ++adsGiven; });
    auto withdrawn = ConsentManager::TargetedAds().OnConsentWithdrawn().Subscribe([&] { ++adsWithdrawn; });

    ConsentManager::AcceptTermsAndTargetedAds();
    ConsentManager::AcceptTermsAndTargetedAds();
    // Choosing terms only after a full acceptance does not take the ads consent back: adsWithdrawn
    // is still 0 here, and the explicit withdrawal below is what raises it to 1.
    ConsentManager::AcceptTermsOnly();
    EXPECT_EQ(termsAccepted, 1);
    EXPECT_EQ(adsGiven, 1);
    EXPECT_EQ(_analytics->Sent, std::vector<std::string>{"consent:True"}); // the first answer only

    // However often the panel answered, a change is reported once.
    ConsentManager::TargetedAds().WithdrawConsent();
    // The second withdrawal finds nothing to change, so the counter stays at 1 and no further
    // report is added.
    ConsentManager::TargetedAds().WithdrawConsent();
    EXPECT_EQ(adsWithdrawn, 1);
    EXPECT_EQ(_analytics->Sent, (std::vector<std::string>{"consent:True", "settings:False"}));
}

TEST_F(ConsentEventsTest, AStartUpRunAgainDoesNotDoubleTheTermsEvent) {
    Launch("US");
    // Launch is repeated on purpose instead of Relaunch. Had the second start-up added another
    // subscription next to the first, the counter below would reach 2.
    Launch("US");
    int termsAccepted = 0;
    auto terms = ConsentManager::OnTermsAccepted().Subscribe([&] { ++termsAccepted; });
    ConsentManager::AcceptTermsAndTargetedAds();
    EXPECT_EQ(termsAccepted, 1);
}

TEST_F(ConsentEventsTest, NoChangeMeansNoLineAndNoEvent) {
    Launch("US");
    // Brings both consents to given, so the two calls further down have nothing left to change.
    ConsentManager::AcceptTermsAndTargetedAds();
    // Removes the lines of start-up and acceptance; otherwise the empty log expected at the end
    // could not be met.
    _log.Clear();
    // One counter serves both events, so a single zero covers terms and ads.
    int events = 0;
    auto given = ConsentManager::TargetedAds().OnConsentGiven().Subscribe([&] { ++events; });
    auto terms = ConsentManager::Terms().OnConsentGiven().Subscribe([&] { ++events; });

    ConsentManager::TargetedAds().GiveConsent();
    ConsentManager::Terms().GiveConsent();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(_log.Messages().empty());
}

} // namespace
} // namespace ConsentTest
