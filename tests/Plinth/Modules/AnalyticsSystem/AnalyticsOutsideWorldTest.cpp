// Cross-promotion events with their AppsFlyer calls, ad revenue with its extra parameters
// cleaned, and the device identifier kept out of the log of a device that is not a debug
// device.
#include "AnalyticsTestSupport.h"

#include "Plinth/Modules/CrossPromo/CrossPromoMediaTypes.h"
#include "Plinth/Modules/CrossPromo/EmptyCrossPromoLocationDefiner.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/Application.h"

namespace {

using namespace AnalyticsTest;
using AS::Analytics;
using Plinth::Modules::CrossPromo::CrossPromoMediaTypes;

// Adds platform clean-up to the shared fixture, since one test here runs as iOS and the others
// expect Android's store keys.
class AnalyticsOutsideWorldTest : public Fixture {
protected:
    // The platform goes back to Android before the base teardown, which disposes the facade and
    // then destroys the engine context, so neither step runs as iOS.
    void TearDown() override {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Fixture::TearDown();
    }
};

TEST_F(AnalyticsOutsideWorldTest, ResourceEventsReachAppsFlyerAndAnalytics) {
    auto recorder = StartAnalytics();
    const std::string icon = Engine::Application::GetIdentifier() + "-icon";
    // An empty media type and MiniStorePainelIcons both come out as "Unknown", while Icon becomes
    // the running app's own identifier plus "-icon".
    Analytics::CrossPromotionResourceImpression("com.other.game", "", "");
    Analytics::CrossPromotionResourceImpression("com.other.game", "", CrossPromoMediaTypes::Icon);
    Analytics::CrossPromotionResourceImpression("com.other.game", "", CrossPromoMediaTypes::MiniStorePainelIcons);
    Analytics::CrossPromotionResourceClick("com.other.game", "", CrossPromoMediaTypes::Icon, false);
    // The two clicks differ just in the last flag. Both send brask_cp_click, but between them they
    // make a single "open store" call, so the event does not depend on the store being opened.
    Analytics::CrossPromotionResourceClick("com.other.game", "", CrossPromoMediaTypes::Icon, true);
    Analytics::CrossPromotionResourceImpression("", "id1", "x"); // no app id: nothing at all

    EXPECT_EQ(_outside->Calls, (std::vector<std::string>{"impression com.other.game Unknown", "impression com.other.game " + icon,
                                                         "impression com.other.game Unknown", "open store com.other.game " + icon}));
    // Media and campaign carry the same resolved text, and the iconParameters list below follows
    // the same pattern.
    const std::vector<std::string> unknown{"appID=com.other.game", "media=Unknown", "compaign=Unknown"};
    const std::vector<std::string> iconParameters{"appID=com.other.game", "media=" + icon, "compaign=" + icon};
    // The whole list is compared, so order and count matter too: six calls give five events,
    // because the one without an app id sends none. The final true is HadArray, meaning that a
    // parameter list was passed.
    EXPECT_EQ(recorder->Events, (std::vector<SentEvent>{{"cross_promotion", "brask_cp_impression", unknown, true},
                                                         {"cross_promotion", "brask_cp_impression", iconParameters, true},
                                                         {"cross_promotion", "brask_cp_impression", unknown, true},
                                                         {"cross_promotion", "brask_cp_click", iconParameters, true},
                                                         {"cross_promotion", "brask_cp_click", iconParameters, true}}));
}

TEST_F(AnalyticsOutsideWorldTest, OnIosTheTrackIdIsTheStoreKey) {
    auto recorder = StartAnalytics();
    // The switch comes after the start, so the key is chosen from the platform at the time of each
    // call.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    Analytics::CrossPromotionResourceImpression("com.other.game", "", "banner");
    EXPECT_TRUE(recorder->Events.empty()) << "no track id on iOS: nothing sent";
    Analytics::CrossPromotionResourceImpression("com.other.game", "123", "banner");
    // "123" stands where Android would have the app id. The comparison covers all of Calls, so it
    // also proves that the earlier call without a track id made no outside call.
    EXPECT_EQ(_outside->Calls, std::vector<std::string>{"impression 123 banner"});
    ASSERT_EQ(recorder->Events.size(), 1u);
    // The track id is an extra parameter placed ahead of the app id; the Android events above
    // carry no such entry.
    EXPECT_EQ(recorder->Events[0].Parameters,
              (std::vector<std::string>{"trackID=123", "appID=com.other.game", "media=banner", "compaign=banner"}));
}

TEST_F(AnalyticsOutsideWorldTest, TheMiniStoreReportsWhereItWasOpenedFrom) {
    // Without a manager the event is lost, yet the AppsFlyer impression still goes out: it is the
    // first entry of Calls checked below.
    Analytics::CrossPromotionStoreImpression("com.a", "MiniStorePanelIcons"); // before the manager
    EXPECT_TRUE(Analytics::GetCachedEvents().empty()) << "cross-promotion is not kept for later";
    auto recorder = StartAnalytics();
    Analytics::CrossPromotionStoreShow(Plinth::Modules::CrossPromo::EmptyCrossPromoLocationDefiner().LocationName());
    Analytics::CrossPromotionStoreClick("com.a", "MiniStorePanelIcons");
    // An empty location is reported as "Unknown". This button and the store show send an analytics
    // event alone, with no outside call.
    Analytics::CrossPromotionMoreGamesButtonClicked("com.a", "");
    const std::string store = Engine::Application::GetIdentifier() + "-store";
    EXPECT_EQ(_outside->Calls, (std::vector<std::string>{"impression com.a " + store + " opened_from=MiniStorePanelIcons",
                                                         "open store com.a " + store + " opened_from=MiniStorePanelIcons"}));
    EXPECT_EQ(recorder->Events,
              (std::vector<SentEvent>{{"cross_promotion", "brask_cp_store_show", {"opened_from=internal"}, true},
                                      {"cross_promotion", "brask_cp_store_app_click", {"appID=com.a", "opened_from=MiniStorePanelIcons"}, true},
                                      {"cross_promotion", "brask_cp_more_games_button_click", {"appID=com.a", "opened_from=Unknown"}, true}}));
}

TEST_F(AnalyticsOutsideWorldTest, AdRevenueParameterNamesAreCleanedAndCapped) {
    // The map is walked in key order and a blank sorts before an underscore, so "ad unit id" comes
    // ahead of "ad_unit_id". Both clean to "ad_unit_id", and "u1" is therefore the value that
    // stays. Seven entries shrink to four: two are dropped for their names and one as a duplicate.
    const std::map<std::string, std::string> given{
        {"ad unit id", "u1"},          // blanks become underscores
        {"placement!", "p"},           // punctuation too
        {"Network_Name", "admob"},     // kept as it is
        {"", "dropped"},
        {"???", "dropped too"},        // nothing but underscores left
        {std::string(60, 'k'), "long"}, // cut to 40
        {"ad_unit_id", "second"},      // the same name as the first once cleaned: the first stays
    };
    Analytics::LogAppsFlyerAdRevenue("admob", 0.25, "USD", &given); // no manager needed
    EXPECT_EQ(_outside->LastRevenueParameters,
              (std::map<std::string, std::string>{{"Network_Name", "admob"}, {"ad_unit_id", "u1"}, {"placement_", "p"},
                                                  {std::string(40, 'k'), "long"}}));

    std::map<std::string, std::string> many;
    // The names p100 to p139 are already clean and differ from each other, so neither cleaning nor
    // merging can shrink the map; the cap alone brings the 40 down.
    for (int i = 0; i < 40; ++i) {
        many["p" + std::to_string(100 + i)] = "v";
    }
    Analytics::LogAppsFlyerAdRevenue("admob", 1.0, "USD", &many);
    EXPECT_EQ(_outside->LastRevenueParameters.size(), Analytics::MaxAdRevenueParameters);
    // A null map is still a valid report. The call goes out with no extra parameters, which
    // replaces the recorded map with an empty one and makes the third entry in Calls.
    Analytics::LogAppsFlyerAdRevenue("admob", 1.0, "USD", nullptr);
    EXPECT_TRUE(_outside->LastRevenueParameters.empty());
    EXPECT_EQ(_outside->Calls.size(), 3u);
}

TEST_F(AnalyticsOutsideWorldTest, TheUserIdIsLoggedOnlyOnADebugDevice) {
    const std::string id = Engine::Application::GetDeviceUniqueIdentifier();
    for (const bool debugDevice : {false, true}) {
        SCOPED_TRACE(debugDevice);
        Engine::Application::SetDebugBuild(debugDevice);
        PlinthTest::LogCapture log;
        Analytics::Initialize(&_remote, nullptr, nullptr);
        bool started = false;
        bool idWritten = false;
        // The start line is looked for as well as the id. Without that check, the round for an
        // ordinary device would also pass if nothing had been logged.
        for (const auto& message : log.Messages()) {
            started |= message.find("Start. UserId") != std::string::npos;
            idWritten |= message.find(id) != std::string::npos;
        }
        EXPECT_TRUE(started);
        // Equality checks both directions: the id must be absent with the flag off and present
        // with it on.
        EXPECT_EQ(idWritten, debugDevice);
        // The facade is disposed and one frame run, so the second round initializes from the start
        // and writes its start line again.
        Analytics::Dispose();
        Engine().Step();
    }
    // The shared teardown does not touch the debug flag, so it is put back here.
    Engine::Application::SetDebugBuild(false);
}

} // namespace
