/*
 * Checks how the ads configuration is put together from three sources: the built-in defaults, the
 * unit ids stored in the app declinations and the remote JSON record. FillConfig merges them for a
 * given platform and throws on a bad record, while FillConfigOrKeep falls back to the
 * configuration it is handed. Permissions are then derived from the merged result. The last test
 * runs the same path through the Ads module, which reloads whenever the remote fake announces new
 * values.
 */
#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonDepth.h"
#include "support/EngineTestContext.h"
#include "support/JsonNesting.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace AdsConfigTest {

using Plinth::AppDeclinations::AppDeclinationManager;
using Plinth::Modules::Advertisement::Ads;
using Plinth::Modules::Advertisement::AdsConfig;
using Plinth::Modules::Advertisement::AdsConfigRemote;
using Plinth::Modules::Advertisement::AdsPlatform;
using Plinth::Modules::Advertisement::InterstitialShowEvent;
using Plinth::Modules::Advertisement::Mediation::Api::AdsPermissions;
using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;

class AdsConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* object = Engine::GameObject::Create("declinations");
        _declinations = object->AddComponent<AppDeclinationManager>(false);
        auto& android = _declinations->Android;
        // Each id has its own text, so a failed comparison shows which field was picked by
        // mistake.
        android.AndroidBannerAdUnit = "and-banner";
        android.AndroidMediumRectAdUnit = "and-mrec";
        android.AndroidInterstitialAdUnit = "and-inter";
        android.AndroidRewardedVideoAdUnit = "and-rewarded";
        android.AndroidFastRewardedVideoAdUnit = "and-fast";
        android.AmazonId = "amazon";
        android.AmazonFooterPhoneId = "amazon-phone";
        android.AmazonFooterTabletId = "amazon-tablet";
        android.RequestAmazonFooter = true;
        android.AmazonInterstitialId = "amazon-inter";
        // The interstitial id is set but not requested, so it must not reach the configuration,
        // whereas the footer is requested and must.
        android.RequestAmazonInterstitial = false;
        android.IsRewardedVideoEnabled = true;
        // This record sets no Amazon ids besides the content address. The iPhone and iPad cases
        // still expect "amazon-phone" and "amazon-tablet", so those ids are taken from the Android
        // record on both platforms.
        auto& ios = _declinations->IOS;
        ios.IPhoneBannerAdUnit = "iphone-banner";
        ios.IPhoneInterstitialAdUnit = "iphone-inter";
        ios.IPhoneRewardedVideoAdUnit = "iphone-rewarded";
        ios.IPadBannerAdUnit = "ipad-banner";
        ios.IPadInterstitialAdUnit = "ipad-inter";
        ios.IPadRewardedAdUnit = "ipad-rewarded";
        ios.AmazonContentUrl = "https://content.example";
    }

    // Replaces the whole remote record and announces it, so a listening module reloads at once.
    // Code that calls FillConfig directly has to do so after this.
    void SetRemote(const std::string& adsConfig) {
        _remote.Initialize(std::map<std::string, std::string>{{AdsConfigRemote::KeyName, adsConfig}});
    }

    // The flags are Android, iOS, tablet and phone, in that order, as the platform cases further
    // down show.
    static constexpr AdsPlatform AndroidPhone{true, false, false, true};

    RemoteConfigSystemFake _remote; // outlives the engine objects that listen to it
    BpTest::EngineTestContext _engine;
    AppDeclinationManager* _declinations = nullptr;
};

TEST_F(AdsConfigFixture, WithoutARemoteValueTheDefaultsApply) {
    // The remote was never filled here, and that must be no error: the defaults are used.
    const AdsConfig config = AdsConfig::FillConfig(_declinations, &_remote, AndroidPhone);
    const AdsConfigRemote& remote = config.Remote;
    EXPECT_FLOAT_EQ(remote.GetInterstitialProbability(InterstitialShowEvent::NewGame), 0.8f);
    EXPECT_FLOAT_EQ(remote.GetInterstitialProbability(InterstitialShowEvent::EndGameBeforeResults), 0.8f);
    for (int value = 2; value <= 7; ++value) {
        EXPECT_EQ(remote.GetInterstitialProbability(static_cast<InterstitialShowEvent>(value)), 0.0f) << value;
    }
    // A number past the known range gives 0 and does not throw. The lookup by name differs: an
    // unknown name gives an empty optional, so a caller can tell "not configured" from "never
    // show".
    EXPECT_EQ(remote.GetInterstitialProbability(static_cast<InterstitialShowEvent>(8)), 0.0f);
    EXPECT_FLOAT_EQ(remote.MinSecondsBetweenInterstitials, 10.0f);
    EXPECT_FALSE(remote.GetInterstitialProbability("level_end").has_value()) << "absent, not 0";
    EXPECT_EQ(AdsPermissions::FromConfig(config), AdsPermissions(true, true, true, true));

    // A configuration that was not filled has no unit ids and no rewarded videos, yet its banner
    // switch is already on. The ids come only from FillConfig, while the remote switches start out
    // permissive.
    const AdsConfig fresh;
    EXPECT_FALSE(fresh.BannerUnitId.has_value());
    EXPECT_FALSE(fresh.IsRewardedVideoEnabled);
    EXPECT_TRUE(fresh.Remote.ShowBanners);
}

TEST_F(AdsConfigFixture, ARemoteRecordIsReadMemberByMember) {
    // A partial record. Members it does not name keep their defaults, which is why NewGame stays
    // at 0.8 below while the background probability becomes 0.25.
    SetRemote(R"({"MinDaysSinceInstall":2,"BackFromBackgroundInterstitialProbability":0.25,
                  "InterstitialProbabilities":{"level_end":0.5},"InterstitialEvents":{"level_end":3},
                  "ShowMrec":false})");
    const AdsConfig config = AdsConfig::FillConfig(_declinations, &_remote, AndroidPhone);
    EXPECT_EQ(config.Remote.MinDaysSinceInstall, 2);
    EXPECT_FLOAT_EQ(config.Remote.GetInterstitialProbability(InterstitialShowEvent::BackFromBackground), 0.25f);
    EXPECT_FLOAT_EQ(config.Remote.GetInterstitialProbability(InterstitialShowEvent::NewGame), 0.8f) << "kept default";
    // The fallback of -1 cannot be a real probability, so a missing entry cannot pass by accident.
    EXPECT_FLOAT_EQ(config.Remote.GetInterstitialProbability("level_end").value_or(-1.0f), 0.5f);
    EXPECT_EQ(config.Remote.InterstitialEvents.at("level_end"), 3);
    EXPECT_EQ(AdsPermissions::FromConfig(config), AdsPermissions(false, true, true, true));
}

struct UnitCase {
    const char* Name;
    AdsPlatform Platform;
    // Only the interstitial id is overridden in these cases; the other ids must stay as declared.
    const char* RemoteOverride; ///< remote member and text, or null for none
    const char* Interstitial;   ///< expected; null: none
    const char* Banner;
    const char* AmazonFooter;
    const char* ContentUrl;
};

TEST_F(AdsConfigFixture, UnitIdsFollowThePlatformAndTheRemoteOverride) {
    // An override counts only when it is not empty: "" falls back to "and-inter", while
    // "remote-inter" replaces it. The last row is neither Android nor iOS and gets no interstitial
    // or banner id, but it still gets the tablet footer, because the footer id follows the phone
    // flag alone and anything that is not a phone counts as a tablet.
    const UnitCase cases[] = {
        {"android phone", {true, false, false, true}, nullptr, "and-inter", "and-banner", "amazon-phone", nullptr},
        {"android tablet", {true, false, true, false}, nullptr, "and-inter", "and-banner", "amazon-tablet", nullptr},
        {"empty override", {true, false, false, true}, R"({"AndroidInterstitialAdUnit":""})", "and-inter",
         "and-banner", "amazon-phone", nullptr},
        {"android override", {true, false, false, true}, R"({"AndroidInterstitialAdUnit":"remote-inter"})",
         "remote-inter", "and-banner", "amazon-phone", nullptr},
        {"iphone", {false, true, false, true}, R"({"IPhoneInterstitialAdUnit":"remote-iphone"})", "remote-iphone",
         "iphone-banner", "amazon-phone", "https://content.example"},
        {"ipad", {false, true, true, false}, nullptr, "ipad-inter", "ipad-banner", "amazon-tablet",
         "https://content.example"},
        {"neither", {false, false, false, false}, nullptr, nullptr, nullptr, "amazon-tablet", nullptr},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fake is shared by all the rows, so a row without an override writes an empty record
        // to remove the one left by the row before.
        SetRemote(c.RemoteOverride != nullptr ? c.RemoteOverride : "{}");
        const AdsConfig config = AdsConfig::FillConfig(_declinations, &_remote, c.Platform);
        // Both sides turn a missing id into the same marker, so one comparison covers both present
        // and absent ids.
        EXPECT_EQ(config.InterstitialId.value_or("<none>"), c.Interstitial ? c.Interstitial : "<none>");
        EXPECT_EQ(config.BannerUnitId.value_or("<none>"), c.Banner ? c.Banner : "<none>");
        EXPECT_EQ(config.AmazonFooterId.value_or("<none>"), c.AmazonFooter ? c.AmazonFooter : "<none>");
        EXPECT_EQ(config.AmazonContentUrl.value_or("<none>"), c.ContentUrl ? c.ContentUrl : "<none>");
        EXPECT_EQ(config.AmazonId.value_or("<none>"), "amazon");
        EXPECT_FALSE(config.AmazonInterstitialId.has_value()) << "not requested";
    }
}

TEST_F(AdsConfigFixture, PermissionsFollowTheSwitchesAndTheRewardedFlag) {
    struct Case {
        const char* Remote;
        bool RewardedEnabled;
        AdsPermissions Expected; // (mrec, footer, interstitial, rewarded)
    };
    // The remote switches govern the medium rectangle and the footer, and the declinations flag
    // governs rewarded videos. No row touches interstitials, so they stay allowed throughout.
    const Case cases[] = {
        {"{}", true, {true, true, true, true}},
        {R"({"ShowBanners":false})", true, {true, false, true, true}},
        {R"({"ShowMrec":false,"ShowBanners":false})", false, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Remote);
        SetRemote(c.Remote);
        // This flag lives in the declinations and not in the remote record, so it has to be set
        // before FillConfig reads them.
        _declinations->Android.IsRewardedVideoEnabled = c.RewardedEnabled;
        EXPECT_EQ(AdsPermissions::FromConfig(AdsConfig::FillConfig(_declinations, &_remote, AndroidPhone)),
                  c.Expected);
    }
    // The text starts with the footer although the constructor takes the medium rectangle first,
    // so the two orders must not be mixed up.
    EXPECT_EQ(AdsPermissions(true, false, true, false).ToString().find("Footer Allowed: "), 0u);
}

TEST_F(AdsConfigFixture, ABadRemoteValueKeepsTheConfigurationInForce) {
    BlockPuzzle::Testing::SessionLogCapture log;
    // Both values differ from the defaults of true and 10 seconds. Otherwise falling back to
    // defaults would look the same as keeping the previous configuration.
    SetRemote(R"({"ShowBanners":false,"MinSecondsBetweenInterstitials":30})");
    const AdsConfig good = AdsConfig::FillConfig(_declinations, &_remote, AndroidPhone);

    // Nested one level beyond the limit, so the depth is what gets this record refused.
    const std::string deep = BpTest::ObjectWithNestedMember("pad", Engine::MaxJsonDepth + 1);
    // Well-formed JSON with a valid member. The padding alone already has the maximum length, so
    // the text around it takes the whole over the limit, and length is the only ground for
    // refusal.
    const std::string huge = R"({"InterstitialEvents":{"x":1},"pad":")" + std::string(AdsConfig::MaxRemoteTextLength, 'a') + "\"}";
    // The short ones are broken syntax, a text where a boolean belongs and a fraction where a
    // whole number belongs.
    for (const std::string& bad : {std::string("{not json"), std::string(R"({"ShowBanners":"yes"})"),
                                   std::string(R"({"MinDaysSinceInstall":1.5})"), deep, huge}) {
        // The trace is cut to 40 characters because the oversized record would flood the output.
        SCOPED_TRACE(bad.substr(0, 40));
        SetRemote(bad);
        // The plain call throws and leaves the decision to the caller; the variant below handles
        // the same failure by returning the configuration it was given.
        EXPECT_ANY_THROW(AdsConfig::FillConfig(_declinations, &_remote, AndroidPhone));
        const AdsConfig kept = AdsConfig::FillConfigOrKeep(good, _declinations, &_remote, AndroidPhone);
        EXPECT_FALSE(kept.Remote.ShowBanners);
        EXPECT_FLOAT_EQ(kept.Remote.MinSecondsBetweenInterstitials, 30.0f);
    }
    // One line for each of the five bad values. FillConfig was called with them as well, so a
    // count of 10 would mean that it logs in addition to throwing.
    EXPECT_EQ(log.Count("could not be read"), 5);
}

TEST_F(AdsConfigFixture, TheAdsModuleAppliesTheRecordWhenReadyAndKeepsTheLastGood) {
    BlockPuzzle::Testing::SessionLogCapture log;
    Ads* ads = Ads::Instance();
    ASSERT_NE(ads, nullptr);
    ads->Initialize(_declinations, &_remote, nullptr, nullptr, nullptr);
    EXPECT_TRUE(ads->GetAdsConfig().Remote.ShowBanners) << "defaults before the first fetch";

    SetRemote(R"({"ShowBanners":false})"); // the double announces readiness
    EXPECT_FALSE(ads->GetAdsPermissions().IsFooterAllowed);
    EXPECT_EQ(log.Count("could not be read"), 0);
    // No platform is passed to the module, so it chooses one itself, and the expected id is the
    // Android one.
    EXPECT_EQ(ads->GetAdsConfig().BannerUnitId.value_or(""), "and-banner");

    // This follows a good record on purpose: the footer must stay forbidden, whereas a return to
    // the defaults would allow it again.
    SetRemote("{broken");
    EXPECT_FALSE(ads->GetAdsPermissions().IsFooterAllowed) << "the last good record stays";
    EXPECT_EQ(log.Count("could not be read"), 1);
}

} // namespace AdsConfigTest
