/*
 * Checks how ad impressions and revenue are counted from events, turned into ratios, stored and
 * read back. Events emitted on the shared event manager reach a statistics object built with true,
 * while one built with false only reads what the data cache holds. Older key and value list files
 * are taken over into that cache on construction. The last test follows the same figures through
 * the ads module to the custom events provider.
 */
#include "Plinth/Modules/Advertisement/Statistics/AdsStats.h"

#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Config/DictionaryOfBraskAdTypeInt.h"
#include "Plinth/Modules/CustomEvents/CustomEventsDataProvider.h"
#include "Plinth/Serialization/JsonUtility.h"
#include "platform/engine/Application.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace AdsStatsTest {

using Plinth::DataCache;
using Plinth::EventManager;
using Plinth::Modules::Advertisement::Ads;
using Plinth::Modules::Advertisement::AdsStats;
using Plinth::Modules::Advertisement::BraskAdType;
using Plinth::Modules::Advertisement::DictionaryOfBraskAdTypeInt;
using Plinth::Modules::CustomEvents::CustomEventsDataProvider;

class AdsStatsFixture : public ::testing::Test {
protected:
    // Takes a pointer to a member function, so one loop can fire whichever argument-free event a
    // test names.
    static void Repeat(int times, void (EventManager::*emit)()) {
        for (int i = 0; i < times; ++i) {
            (EventManager::Instance().*emit)();
        }
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read at once.
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(AdsStatsFixture, ANewInstallationReadsZero) {
    const AdsStats stats(false);
    for (const BraskAdType adType : {BraskAdType::Interstitial, BraskAdType::MediumRect, BraskAdType::RewardedVideo}) {
        EXPECT_EQ(stats.GetDesiredImpressions().at(adType), 0);
        EXPECT_EQ(stats.GetImpressions().at(adType), 0);
        // Nothing was desired, so the ratio is zero instead of a division by zero.
        EXPECT_EQ(stats.GetSuccessShowRatioOfAdType(adType), 0.0f);
    }
    // The banner has no entry at all in the desired counts, not even a zero one, so at() must not
    // be used for it here.
    EXPECT_EQ(stats.GetDesiredImpressions().count(BraskAdType::Banner), 0u);
    EXPECT_EQ(stats.GetSuccessShowRatioOfAllAds(), 0.0f);
    EXPECT_EQ(stats.GetCumulativeLtv(), 0);
}

TEST_F(AdsStatsFixture, RatiosOfRealOverDesiredImpressions) {
    struct Case {
        int DesiredInterstitial, RealInterstitial, DesiredRewarded, RealRewarded;
        float Interstitial, AllAds;
    };
    // Worked through: 4/5 gives 0.8, and 4 shown with 0 desired gives 0. With both types,
    // (4+6)/(5+5) gives 1.0 and (0+3)/(2+2) gives 0.75. The first row also shows that a type
    // without desired impressions does not pull the overall ratio down.
    const Case cases[] = {
        {5, 4, 0, 0, 0.8f, 0.8f},
        {0, 4, 0, 0, 0.0f, 0.0f},
        {5, 4, 5, 6, 0.8f, 1.0f},
        {2, 0, 2, 3, 0.0f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.DesiredInterstitial << "/" << c.RealInterstitial << " "
                                        << c.DesiredRewarded << "/" << c.RealRewarded);
        // Stored counts are read when the statistics are constructed, so both maps are cleared
        // first or one case would start with the previous case's numbers.
        DataCache::RemoveData(AdsStats::DesiredImpressionsPrefs);
        DataCache::RemoveData(AdsStats::ImpressionsPrefs);
        // Lives for one pass of the loop only, so the next case's events do not reach this object.
        const AdsStats stats(true);
        Repeat(c.DesiredInterstitial, &EventManager::EmitDesiredImpressionInterstitial);
        Repeat(c.RealInterstitial, &EventManager::EmitImpressionInterstitial);
        Repeat(c.DesiredRewarded, &EventManager::EmitDesiredImpressionRewardedVideo);
        Repeat(c.RealRewarded, &EventManager::EmitImpressionRewardedVideo);
        Repeat(3, &EventManager::EmitImpressionFastRewardedVideo); // not counted
        EXPECT_FLOAT_EQ(stats.GetSuccessShowRatioOfAdType(BraskAdType::Interstitial), c.Interstitial);
        EXPECT_FLOAT_EQ(stats.GetSuccessShowRatioOfAllAds(), c.AllAds);
        EXPECT_EQ(stats.GetTotalImpressionsOfAdType(BraskAdType::RewardedVideo), c.RealRewarded);
    }
}

TEST_F(AdsStatsFixture, CountsAndRevenueSurviveARestart) {
    {
        // The inner scope ends this object before the restart is simulated; what comes later can
        // only come from storage.
        const AdsStats stats(true);
        Repeat(5, &EventManager::EmitDesiredImpressionInterstitial);
        Repeat(4, &EventManager::EmitImpressionInterstitial);
        // 1000 + 2500 + 0 = 3500. The payments are for a banner, so revenue covers a type that has
        // no desired count.
        for (const std::int64_t micros : {1'000, 2'500, 0}) {
            EventManager::Instance().EmitAdPaidEvent(BraskAdType::Banner, micros, "USD", "com.a.Adapter");
        }
        EXPECT_EQ(stats.GetCumulativeLtv(), 3'500);
    }
    EXPECT_EQ(DataCache::GetLong(AdsStats::CumulativeLtvKey), 3'500);
    // Looks for the enum member's name in the stored JSON: entries keyed by name do not depend on
    // the enum's numeric values.
    EXPECT_NE(DataCache::LoadString(AdsStats::ImpressionsPrefs).value_or("").find("\"Interstitial\":4"),
              std::string::npos)
        << "stored by member name";

    // The counts 5 and 4 come back from the cache, so the ratio is again 4/5 = 0.8.
    AdsStats restarted(false);
    EXPECT_EQ(restarted.GetTotalDesiredImpressionsOfAdType(BraskAdType::Interstitial), 5);
    EXPECT_FLOAT_EQ(restarted.GetSuccessShowRatioOfAdType(BraskAdType::Interstitial), 0.8f);
    EXPECT_EQ(restarted.GetCumulativeLtv(), 3'500);
    EventManager::Instance().EmitImpressionInterstitial(); // not registered: not counted
    EXPECT_EQ(restarted.GetTotalImpressionsOfAdType(BraskAdType::Interstitial), 4);
}

TEST_F(AdsStatsFixture, OldFilesAreTakenOverOnceAndABrokenOneIsKept) {
    BlockPuzzle::Testing::SessionLogCapture log;
    DictionaryOfBraskAdTypeInt old;
    // The two lists are matched by position: Interstitial gets 7 and Banner gets 2.
    old.keys = {BraskAdType::Interstitial, BraskAdType::Banner};
    old.values = {7, 2};
    WriteFile(AdsStats::ImpressionsPath(), Plinth::Serialization::JsonUtility::ToJson(old));
    // Two keys but one value, so this file cannot be turned into a map.
    WriteFile(AdsStats::DesiredImpressionsPath(), R"({"keys":[0,1],"values":[3]})");
    // A count of 9 is already stored, to show which source is used when the old file fails.
    DataCache::SaveData(AdsStats::DesiredImpressionsPrefs, AdsStats::CountsByAdType{{BraskAdType::Interstitial, 9}});

    const AdsStats stats(false);
    EXPECT_EQ(stats.GetTotalImpressionsOfAdType(BraskAdType::Interstitial), 7);
    EXPECT_EQ(stats.GetImpressions().at(BraskAdType::Banner), 2);
    // After a successful takeover the old file is removed and its counts live in the cache, so a
    // later start cannot import them again.
    EXPECT_FALSE(std::filesystem::exists(AdsStats::ImpressionsPath()));
    EXPECT_TRUE(DataCache::HasData(AdsStats::ImpressionsPrefs));

    EXPECT_TRUE(std::filesystem::exists(AdsStats::DesiredImpressionsPath())) << "unreadable: kept";
    EXPECT_EQ(stats.GetTotalDesiredImpressionsOfAdType(BraskAdType::Interstitial), 9) << "the stored map instead";
    EXPECT_EQ(log.Count("There are 2 keys and 1 values after deserialization. Make sure that both key and value "
                        "types are serializable."),
              1);

    // Valid JSON, but the count is a string. The old impressions file is gone by now, so this
    // stored text is the source, and reading falls back to zero without throwing.
    DataCache::SaveString(AdsStats::ImpressionsPrefs, "{\"Interstitial\":\"x\"}");
    EXPECT_EQ(AdsStats(false).GetTotalImpressionsOfAdType(BraskAdType::Interstitial), 0) << "unreadable: from zero";
}

TEST(DictionaryOfBraskAdTypeIntTest, RoundTripAndMalformedLists) {
    const std::map<BraskAdType, std::int32_t> counts = {{BraskAdType::RewardedVideo, 3}, {BraskAdType::Banner, 1}};
    const std::string json = Plinth::Serialization::JsonUtility::ToJson(DictionaryOfBraskAdTypeInt::FromMap(counts));
    // The map is ordered by enum value, so the lists come out in key order: rewarded video is
    // number 1 with count 3, and the banner is number 3 with count 1.
    EXPECT_EQ(json, R"({"keys":[1,3],"values":[3,1]})");
    EXPECT_EQ(Plinth::Serialization::JsonUtility::FromJson<DictionaryOfBraskAdTypeInt>(json).ToMap(), counts);

    // Three ways to be malformed: lists of unequal length, a repeated key, and a number that
    // matches no ad type. Each must throw with its own message.
    const struct {
        const char* Json;
        const char* Message;
    } bad[] = {
        {R"({"keys":[0,1],"values":[3]})", "There are 2 keys and 1 values after deserialization."},
        {R"({"keys":[0,0],"values":[1,2]})", "same key"},
        {R"({"keys":[9],"values":[1]})", "Error migrating old BraskAdType to new one, for value: 9"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Json);
        try {
            (void)Plinth::Serialization::JsonUtility::FromJson<DictionaryOfBraskAdTypeInt>(c.Json).ToMap();
            // Reached only when nothing was thrown, so silent acceptance of a bad list fails the
            // test.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            // Searches for a part of the message, because the full text may go on after it.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

TEST_F(AdsStatsFixture, CustomEventsReadTheRunningModulesStatisticsWithoutCreatingIt) {
    // Built before the module exists and kept throughout, so it must look the module up on each
    // read.
    const CustomEventsDataProvider provider;
    EXPECT_EQ(provider.InterstitialRatio(), 0.0f);
    EXPECT_EQ(provider.CumulativeLtv(), 0);
    EXPECT_EQ(Ads::UnsafeInstance(), nullptr) << "reading did not create the module";

    // Instance creates the module, unlike UnsafeInstance above. Its statistics count events from
    // here on, with no call to Initialize.
    ASSERT_NE(Ads::Instance(), nullptr);
    EXPECT_EQ(provider.AllAdsRatio(), 0.0f) << "no desired impression yet";
    Repeat(4, &EventManager::EmitDesiredImpressionInterstitial);
    Repeat(3, &EventManager::EmitImpressionInterstitial);
    Repeat(4, &EventManager::EmitDesiredImpressionRewardedVideo);
    Repeat(4, &EventManager::EmitImpressionRewardedVideo);
    EventManager::Instance().EmitAdPaidEvent(BraskAdType::Interstitial, 600'000, "USD", "");
    // The amounts add up to 1,000,000 whatever the currency code says.
    EventManager::Instance().EmitAdPaidEvent(BraskAdType::RewardedVideo, 400'000, "EUR", "");
    EXPECT_FLOAT_EQ(provider.InterstitialRatio(), 0.75f);
    // 3 + 4 shown over 4 + 4 desired is 7/8 = 0.875.
    EXPECT_FLOAT_EQ(provider.AllAdsRatio(), 0.875f);
    EXPECT_EQ(provider.CumulativeLtv(), 1'000'000);
}

} // namespace AdsStatsTest
