// Older consent data taken over once at start-up, and stored values that cannot be read.
#include "ConsentTestSupport.h"

#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Consent/TermsConsentProvider.h"

#include <ostream>

namespace ConsentTest {
namespace {

using Engine::PlayerPrefs;
using Plinth::DataCache;
using Plinth::Modules::Consent::ConsentManager;

struct OldValue {
    enum class Kind { Flag, Record, Raw, Int };
    std::string Key;
    Kind Type;
    std::string Text; ///< the record's JSON, or the raw stored text
    int Number = 0;

    void Store() const {
        switch (Type) {
        case Kind::Flag: PlayerPrefs::SetString(Key, "True"); break;
        case Kind::Record: DataCache::SaveString(Key, Text); break; // Base64 of the JSON, as DataCache keeps records
        case Kind::Raw: PlayerPrefs::SetString(Key, Text); break;
        case Kind::Int: PlayerPrefs::SetInt(Key, Number); break;
        }
    }
};

OldValue Flag(std::string key) { return {std::move(key), OldValue::Kind::Flag, {}}; }
OldValue Record(std::string key, std::string json) { return {std::move(key), OldValue::Kind::Record, std::move(json)}; }
OldValue Raw(std::string key, std::string text) { return {std::move(key), OldValue::Kind::Raw, std::move(text)}; }
OldValue Int(std::string key, int value) { return {std::move(key), OldValue::Kind::Int, {}, value}; }

struct MigrationCase {
    std::string Name;
    std::string Country;
    std::vector<OldValue> Before;
    std::optional<int> Terms;       ///< "consent3_terms" after start-up
    std::optional<int> TargetedAds; ///< "targeted_ads" after start-up
    std::vector<std::string> Kept;  ///< keys still there
    std::vector<std::string> Gone;  ///< keys deleted
};

std::ostream& operator<<(std::ostream& out, const MigrationCase& c) {
    return out << c.Name;
}

class ConsentMigrationTest : public ConsentFixture, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(ConsentMigrationTest, OlderDataIsTakenOverOnce) {
    const MigrationCase& c = GetParam();
    PlayerPrefs::SetString("gameState", "eyJTY29yZSI6MX0="); // another owner's record, never touched
    for (const OldValue& value : c.Before) {
        value.Store();
    }

    Launch(c.Country);

    EXPECT_EQ(Stored("consent3_terms"), c.Terms);
    EXPECT_EQ(Stored("targeted_ads"), c.TargetedAds);
    EXPECT_EQ(ConsentManager::AreTermsAccepted(), c.Terms == 1);
    EXPECT_EQ(ConsentManager::TargetedAds().IsConsentGiven(), c.TargetedAds == 1);
    for (const auto& key : c.Kept) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
    for (const auto& key : c.Gone) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetString("gameState"), "eyJTY29yZSI6MX0=");

    // Read once: a second launch finds the same answers and nothing more to take over.
    Relaunch(c.Country);
    EXPECT_EQ(Stored("consent3_terms"), c.Terms);
    EXPECT_EQ(Stored("targeted_ads"), c.TargetedAds);
}

const std::string Given = R"({"ConsentGiven":true})";
const std::string NotGiven = R"({"ConsentGiven":false})";

INSTANTIATE_TEST_SUITE_P(
    OldKeys, ConsentMigrationTest,
    ::testing::Values(
        MigrationCase{"TermsOnly", "DE", {Flag("terms")}, 1, std::nullopt, {}, {"terms"}},
        MigrationCase{"TermsAndGdpr", "DE", {Flag("terms"), Flag("gdpr")}, 1, 1, {}, {"terms", "gdpr"}},
        MigrationCase{"CcpaDeclinedWithGdpr", "DE", {Record("ccpa", NotGiven), Flag("gdpr")}, std::nullopt, 0,
                      {"gdpr"}, {"ccpa"}},
        MigrationCase{"CcpaGiven", "DE", {Record("ccpa", Given)}, std::nullopt, 1, {}, {"ccpa"}},
        MigrationCase{"DefaultDeclined", "JP", {Record("DefaultConsentProvider", NotGiven)}, std::nullopt, 0, {},
                      {"DefaultConsentProvider"}},
        MigrationCase{"EitherRecordGiven", "DE",
                      {Record("ccpa", NotGiven), Record("DefaultConsentProvider", Given)}, std::nullopt, 1, {},
                      {"ccpa", "DefaultConsentProvider"}},
        MigrationCase{"EmptyRecordIsNotGiven", "DE", {Record("ccpa", "null")}, std::nullopt, 0, {}, {"ccpa"}},
        // A migrated decline is an answer: the opt-out provider does not overturn it.
        MigrationCase{"DeclineKeptInTheUs", "US", {Record("ccpa", NotGiven)}, std::nullopt, 0, {}, {"ccpa"}},
        MigrationCase{"UnreadableRecordStays", "DE", {Raw("ccpa", "%%not base64%%")}, std::nullopt, std::nullopt,
                      {"ccpa"}, {}},
        MigrationCase{"RecordThatDoesNotParseStays", "US", {Record("ccpa", "{\"ConsentGiven\":")}, std::nullopt, 1,
                      {"ccpa"}, {}},
        MigrationCase{"RecordOfAnotherShapeStays", "DE", {Record("DefaultConsentProvider", "[1,2]"), Flag("gdpr")},
                      std::nullopt, 1, {"DefaultConsentProvider"}, {"gdpr"}},
        // Only while the new key is absent.
        MigrationCase{"NewKeysWin", "DE",
                      {Int("consent3_terms", 0), Int("targeted_ads", 0), Flag("terms"), Flag("gdpr")}, 0, 0,
                      {"terms", "gdpr"}, {}}),
    [](const ::testing::TestParamInfo<MigrationCase>& info) { return info.param.Name; });

using ConsentMigrationLogTest = ConsentFixture;

TEST_F(ConsentMigrationLogTest, EachTakeOverIsLoggedWithItsOldValue) {
    PlayerPrefs::SetString("terms", "True");
    DataCache::SaveString("ccpa", NotGiven);
    Launch("DE");
    EXPECT_TRUE(_log.Contains("TermsConsentProvider data migrated. Old value: True"));
    EXPECT_TRUE(_log.Contains("OptInConsentProvider data migrated. Old value: False"));
}

TEST_F(ConsentMigrationLogTest, AnUnreadableRecordIsLogged) {
    PlayerPrefs::SetString("DefaultConsentProvider", "%%");
    Launch("DE");
    bool logged = false;
    for (const auto& line : _log.Messages()) {
        logged = logged || line.find("\"DefaultConsentProvider\" record could not be read") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

struct BrokenCase {
    std::string Name;
    std::string Country;
    std::vector<OldValue> Before;
    bool TermsAccepted;
    std::optional<int> TargetedAds; ///< "targeted_ads" after start-up (text reads as 0)
    bool TargetedAdsGiven;
    std::vector<std::string> Reports; ///< what analytics hears of the panel's accept
};

std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.Name;
}

class ConsentBrokenValueTest : public ConsentFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ConsentBrokenValueTest, TextThatIsNotANumberCountsAsNoAnswer) {
    const BrokenCase& c = GetParam();
    PlayerPrefs::SetString("gameState", "eyJTY29yZSI6MX0=");
    for (const OldValue& value : c.Before) {
        value.Store();
    }

    Launch(c.Country);

    EXPECT_EQ(ConsentManager::AreTermsAccepted(), c.TermsAccepted);
    EXPECT_EQ(ConsentManager::TargetedAds().IsConsentGiven(), c.TargetedAdsGiven);
    EXPECT_EQ(Stored("targeted_ads"), c.TargetedAds);
    EXPECT_EQ(PlayerPrefs::GetString("gameState"), "eyJTY29yZSI6MX0=");

    // The panel's answer replaces a bad value; an unreadable terms value makes it the first answer.
    ConsentManager::AcceptTermsAndTargetedAds();
    EXPECT_EQ(_analytics->Sent, c.Reports);
    Relaunch(c.Country);
    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(Stored("targeted_ads"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, ConsentBrokenValueTest,
    ::testing::Values(
        BrokenCase{"TermsText", "DE", {Raw("consent3_terms", "yes")}, false, std::nullopt, false, {"consent:True"}},
        // Read as absent, so the older data behind it is still taken over.
        BrokenCase{"TermsTextWithOldTerms", "DE", {Raw("consent3_terms", "yes"), Flag("terms")}, true, std::nullopt,
                   false, {}},
        // No answer in the US: targeted ads go on as on any first launch.
        BrokenCase{"AdsTextInTheUs", "US", {Int("consent3_terms", 1), Raw("targeted_ads", "maybe")}, true, 1, true, {}},
        BrokenCase{"AdsTextInAnOptInCountry", "DE", {Int("consent3_terms", 1), Raw("targeted_ads", "{}")}, true, 0,
                   false, {}},
        // Text left by a release before the integer store is still read as its number.
        BrokenCase{"NumberText", "DE", {Raw("consent3_terms", "1"), Raw("targeted_ads", " 0 ")}, true, 0, false,
                   {"settings:True"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.Name; });

TEST_F(ConsentMigrationLogTest, ABadStoredValueIsLoggedOnce) {
    PlayerPrefs::SetString("targeted_ads", "maybe");
    Launch("DE");
    ConsentManager::AcceptTermsOnly();
    int lines = 0;
    for (const auto& line : _log.Messages()) {
        lines += line.find("\"targeted_ads\" holds text that is not a number") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Stored("targeted_ads"), 0); // the decline replaced it
}

} // namespace
} // namespace ConsentTest
