// The footer and MREC wrappers under visibility bans: a ban hides without touching the
// wish, the last lifted ban brings a wanted banner back, and the MREC's position follows
// the screen's pixels.
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/MrecAd.h"

#include "FakeAdUnits.h"
#include "platform/engine/Screen.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace AdsWrapperTest;
using Plinth::Modules::Advertisement::AdVisibilityBan;
using Plinth::Modules::Advertisement::AdVisibilityBanHandle;
using Plinth::Modules::Advertisement::AdVisibilityBanManager;
using Plinth::Modules::Advertisement::BraskAdType;
using Plinth::Modules::Advertisement::Wrappers::FooterAd;
using Plinth::Modules::Advertisement::Wrappers::MrecAd;
using Bans = AdVisibilityBanManager;

// Its members are public: the table's cases drive them.
class BannerAdsTest : public ::testing::Test {
public:
    // The bans are static state shared by all tests, so bans left by an earlier test are dropped
    // before the wrappers are bound. Follow comes before the default-ban subscriptions below, so
    // an event is recorded before the ban it causes: the lists read "mrec shown", then "footer
    // hidden".
    BannerAdsTest() {
        Bans::Clear();
        Footer.Initialize(FooterUnit);
        Mrec.Initialize(MrecUnit);
        Follow(Footer, "footer");
        Follow(Mrec, "mrec");
        // The ads module's default bans on these two and the full-screen wrappers.
        _mrecShown = Mrec.OnAdShown.Subscribe([] { Bans::AddBan(BraskAdType::Banner, Bans::MRecAdVisibilityBan()); });
        // Lifting the MREC's ban inside its own hidden event is what brings a wanted footer back,
        // so "footer shown" comes right after "mrec hidden".
        _mrecHidden = Mrec.OnAdHidden.Subscribe([] { Bans::RemoveBan(BraskAdType::Banner, Bans::MRecAdVisibilityBan()); });
    }
    // A destructor's body runs before the members are destroyed, so the wrappers are still alive
    // while the shared bans are dropped for the next test.
    ~BannerAdsTest() override { Bans::Clear(); }

    // A template because the two wrappers are different types that share the two events. The
    // handlers run after this call has returned, so they hold their own copy of the name.
    template <class Wrapper>
    void Follow(Wrapper& wrapper, const std::string& name) {
        _follow.push_back(wrapper.OnAdShown.Subscribe([this, name] { Events.push_back(name + " shown"); }));
        _follow.push_back(wrapper.OnAdHidden.Subscribe([this, name] { Events.push_back(name + " hidden"); }));
    }

    // The Banner ban goes first for a reason. With the MREC up, banning MediumRect hides it and so
    // lifts the MREC's ban on the footer. Without the full-screen ban already in place, the footer
    // would come up for a moment and add two events to the list.
    static void FullScreenShown() { // as the ads module's default full-screen ban
        Bans::AddBan(BraskAdType::Banner, Bans::FullscreenAdVisibilityBan());
        Bans::AddBan(BraskAdType::MediumRect, Bans::FullscreenAdVisibilityBan());
    }
    // Banner is freed first here too: the footer comes back, then the MREC returns and its shown
    // event bans the footer again.
    static void FullScreenHidden() {
        Bans::RemoveBan(BraskAdType::Banner, Bans::FullscreenAdVisibilityBan());
        Bans::RemoveBan(BraskAdType::MediumRect, Bans::FullscreenAdVisibilityBan());
    }

    BpTest::EngineTestContext Engine;
    std::shared_ptr<FakeBannerUnit> FooterUnit = std::make_shared<FakeBannerUnit>();
    std::shared_ptr<FakeBannerUnit> MrecUnit = std::make_shared<FakeBannerUnit>();
    FooterAd Footer;
    MrecAd Mrec;
    std::vector<std::string> Events;

private:
    // Declared after Events and the wrappers, so the subscriptions are destroyed before the list
    // their handlers write to.
    std::vector<Engine::Subscription> _follow;
    Engine::Subscription _mrecShown;
    Engine::Subscription _mrecHidden;
};

// One row of the table: Run drives the fixture, and the fields after it say what must hold at the
// end. Events is the full list in order, so an extra or repeated event fails the case.
struct BanCase {
    const char* Name;
    std::function<void(BannerAdsTest&)> Run;
    std::vector<std::string> Events;
    bool FooterVisible;
    bool MrecVisible;
};

// Runs a case through the fixture (the parameter's fixture is the test itself).
class BanEdgeCaseTest : public BannerAdsTest, public ::testing::WithParamInterface<BanCase> {};

// The events come from the wrappers and the visibility from the units, so a wrapper that raises an
// event without switching its unit, or the reverse, is caught here.
TEST_P(BanEdgeCaseTest, BannersFollowTheirBans) {
    const BanCase& edge = GetParam();
    edge.Run(*this);
    EXPECT_EQ(Events, edge.Events);
    EXPECT_EQ(FooterUnit->Visible, edge.FooterVisible);
    EXPECT_EQ(MrecUnit->Visible, edge.MrecVisible);
}

// The handle is made on the first call and returned by reference, so AddBan and RemoveBan are
// given the same object.
const AdVisibilityBanHandle& ResultsBan() {
    static const AdVisibilityBanHandle ban = std::make_shared<const AdVisibilityBan>("Results Screen shown");
    return ban;
}
const AdVisibilityBanHandle& PanelBan() {
    static const AdVisibilityBanHandle ban = std::make_shared<const AdVisibilityBan>("NewGame Panel Shown");
    return ban;
}

// The last argument turns Name into the test's suffix. GoogleTest needs these to be unique and
// made of letters and digits, which is why the names are written as one word.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BanEdgeCaseTest,
    ::testing::Values(
        BanCase{"FooterGivesWayToTheMrecAndComesBack",
                [](BannerAdsTest& t) {
                    t.Footer.Show();
                    t.Mrec.Show();
                    t.Mrec.Hide();
                },
                {"footer shown", "mrec shown", "footer hidden", "mrec hidden", "footer shown"}, true, false},
        BanCase{"TwoBansBothMustGo",
                [](BannerAdsTest& t) {
                    t.Footer.Show();
                    Bans::AddBan(BraskAdType::Banner, ResultsBan());
                    // The second ban meets a footer that is already down and adds no event, so two
                    // bans leave a single "footer hidden" in the list.
                    Bans::AddBan(BraskAdType::Banner, PanelBan());
                    Bans::RemoveBan(BraskAdType::Banner, ResultsBan());
                    EXPECT_FALSE(t.FooterUnit->Visible) << "the other ban still holds";
                    Bans::RemoveBan(BraskAdType::Banner, PanelBan());
                },
                {"footer shown", "footer hidden", "footer shown"}, true, false},
        BanCase{"ShowWhileBannedComesUpWhenLifted",
                [](BannerAdsTest& t) {
                    Bans::AddBan(BraskAdType::Banner, ResultsBan());
                    // Show reports false because nothing came up, yet the wish is kept. Lifting
                    // the ban acts on that wish, so the footer appears without another Show.
                    EXPECT_FALSE(t.Footer.Show());
                    EXPECT_TRUE(t.Footer.GetUnitWantsToBeShown());
                    Bans::RemoveBan(BraskAdType::Banner, ResultsBan());
                },
                {"footer shown"}, true, false},
        BanCase{"HideWhileBannedStaysHidden",
                [](BannerAdsTest& t) {
                    t.Footer.Show();
                    Bans::AddBan(BraskAdType::Banner, ResultsBan());
                    // The footer is already down, so this raises no second "footer hidden". It
                    // does drop the wish, and lifting the ban then has nothing to bring back.
                    t.Footer.Hide();
                    Bans::RemoveBan(BraskAdType::Banner, ResultsBan());
                },
                {"footer shown", "footer hidden"}, false, false},
        BanCase{"FullScreenBansBothFormatsFooterBackFirstThenGivesWay",
                [](BannerAdsTest& t) {
                    t.Footer.Show();
                    t.Mrec.Show();
                    // The footer is already down because of the MREC, so the full-screen ban adds
                    // only "mrec hidden". Ending it adds "footer shown", "mrec shown" and "footer
                    // hidden", which makes seven events.
                    BannerAdsTest::FullScreenShown();
                    BannerAdsTest::FullScreenHidden();
                },
                {"footer shown", "mrec shown", "footer hidden", "mrec hidden", "footer shown", "mrec shown",
                 "footer hidden"},
                false, true},
        BanCase{"PauseBansOnlyTheFooter",
                [](BannerAdsTest& t) {
                    t.Footer.Show();
                    Bans::AddBan(BraskAdType::Banner, Bans::AppLostFocusBan());
                    EXPECT_TRUE(Bans::CanBeShown(BraskAdType::MediumRect));
                    // The MREC's own ban now joins the lost-focus ban on a footer that is already
                    // hidden, so the list ends with "mrec shown".
                    EXPECT_TRUE(t.Mrec.Show());
                },
                {"footer shown", "footer hidden", "mrec shown"}, false, true},
        BanCase{"WithoutALoadedUnitNothingShowsAndNoEvent",
                [](BannerAdsTest& t) {
                    // Binding null takes the unit from the wrapper, but the fixture keeps
                    // FooterUnit, so the final visibility check still has an object to read.
                    t.Footer.Initialize(nullptr);
                    EXPECT_FALSE(t.Footer.Show());
                    EXPECT_FALSE(t.Footer.IsAvailable());
                    EXPECT_EQ(t.Footer.GetSizeInPixels(), Engine::Vector2{});
                },
                {}, false, false}),
    [](const ::testing::TestParamInfo<BanCase>& info) { return std::string(info.param.Name); });

TEST_F(BannerAdsTest, TheSameBanTwiceCountsOnceAndRemoveAllRaisesOncePerBan) {
    int added = 0;
    int removed = 0;
    // The handlers hold references to the counters, so the subscriptions are declared after them
    // and destroyed first.
    const auto onAdded = Bans::OnVisibilityBanAdded().Subscribe([&](BraskAdType, AdVisibilityBanHandle) { ++added; });
    const auto onRemoved =
        Bans::OnVisibilityBanRemoved().Subscribe([&](BraskAdType, AdVisibilityBanHandle) { ++removed; });
    EXPECT_TRUE(Bans::AddBan(BraskAdType::Banner, ResultsBan()));
    EXPECT_FALSE(Bans::AddBan(BraskAdType::Banner, ResultsBan()));
    EXPECT_TRUE(Bans::AddBan(BraskAdType::Banner, Bans::SettingsAdVisibilityBan()));
    EXPECT_EQ(added, 2);
    // With two bans in place this only records the wish. RemoveAllBans then lifts both, raising
    // one removal for each, and the footer comes up.
    Footer.Show();
    Bans::RemoveAllBans(BraskAdType::Banner);
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(Bans::CanBeShown(BraskAdType::Banner));
    EXPECT_TRUE(FooterUnit->Visible) << "the wanted footer came back with the last ban";
    // The ban went with RemoveAllBans, so removing it again returns false and raises nothing:
    // removed is still 2 at the end.
    EXPECT_FALSE(Bans::RemoveBan(BraskAdType::Banner, ResultsBan()));
    Bans::RemoveAllBans(BraskAdType::Interstitial); // a format that never had a ban
    EXPECT_EQ(removed, 2);
}

TEST_F(BannerAdsTest, ThePredefinedBansCarryTheirReasonsAndTheLogNamesEach) {
    EXPECT_EQ(Bans::MRecAdVisibilityBan()->ToString(), "Ban: MRec is shown.");
    EXPECT_EQ(Bans::SettingsAdVisibilityBan()->GetBanReason(), "App in settings.");
    EXPECT_EQ(Bans::TermsAdVisibilityBan()->GetBanReason(), "Terms not accepted.");
    EXPECT_EQ(Bans::FullscreenAdVisibilityBan()->GetBanReason(), "Another fullscreen ad playing");
    EXPECT_EQ(Bans::AppLostFocusBan()->GetBanReason(), "Application has lost focus.");
    Bans::AddBan(BraskAdType::MediumRect, Bans::TermsAdVisibilityBan());
    Bans::AddBan(BraskAdType::MediumRect, ResultsBan());
    // Opened after the bans are added, so the counts cover what the call below writes: one line
    // for each of the two bans.
    LogCapture log;
    Bans::LogBanReasonsForType(BraskAdType::MediumRect);
    EXPECT_EQ(log.Count("[BraskAds] Not showing ad because : Terms not accepted."), 1);
    EXPECT_EQ(log.Count("[BraskAds] Not showing ad because : Results Screen shown"), 1);
}

TEST_F(BannerAdsTest, TheMrecRoundsHalvesToEvenAndFlipsYToTheUnitsTop) {
    Engine::Screen::SetResolution(1080, 1920);
    ASSERT_EQ(Engine::Screen::GetHeight(), 1920);
    // Both values lie halfway between integers: 10.5 goes down to 10 and 11.5 up to 12. Rounding
    // halves up would give 11 for X, and cutting off the fraction would give 11 for Y. The unit's
    // Y is then 1920 - 12 = 1908.
    EXPECT_TRUE(Mrec.Show(Engine::Vector2{10.5f, 11.5f}, true));
    Mrec.Hide();
    // Whole pixels need no rounding, so only the flip is left: 1920 - 300 = 1620.
    EXPECT_TRUE(Mrec.Show(100, 300, false));
    ASSERT_EQ(MrecUnit->Positions.size(), 2u);
    EXPECT_EQ(MrecUnit->Positions[0].X, 10);
    EXPECT_EQ(MrecUnit->Positions[0].Y, 1920 - 12);
    EXPECT_TRUE(MrecUnit->Positions[0].Transposed);
    EXPECT_EQ(MrecUnit->Positions[1].X, 100);
    EXPECT_EQ(MrecUnit->Positions[1].Y, 1620);
    EXPECT_FALSE(MrecUnit->Positions[1].Transposed);

    MrecUnit->Loaded = false;
    Mrec.Hide();
    EXPECT_FALSE(Mrec.Show(5, 5, true)) << "no loaded ad: nothing placed";
    EXPECT_EQ(MrecUnit->Positions.size(), 2u);
}

TEST_F(BannerAdsTest, ThrowingHandlersAreLoggedAndTheStateStaysRight) {
    const auto bad = Footer.OnAdShown.Subscribe([] { throw std::runtime_error("layout boom"); });
    // This handler is subscribed after the fixture's own, which record the event and lift the
    // MREC's ban.
    const auto badMrec = Mrec.OnAdHidden.Subscribe([] { throw std::runtime_error("mrec boom"); });
    LogCapture log;
    // The exception must stop at the wrapper: Show still returns true and the unit stays visible.
    EXPECT_TRUE(Footer.Show());
    EXPECT_EQ(log.Count("Error invoking `OnAdShown` of footer ad: layout boom"), 1);
    EXPECT_TRUE(FooterUnit->Visible);
    Mrec.Show();
    Mrec.Hide();
    EXPECT_EQ(log.Count("Error invoking `OnAdHidden` of mrec ad: mrec boom"), 1);
    EXPECT_FALSE(MrecUnit->Visible);
}

TEST_F(BannerAdsTest, AfterCleanupBansNoLongerReachTheWrapperUntilItIsBoundAgain) {
    Footer.Show();
    Footer.Cleanup();
    // Cleanup left the unit as it was, so it is still visible, and this ban must not change that.
    Bans::AddBan(BraskAdType::Banner, ResultsBan());
    EXPECT_TRUE(FooterUnit->Visible) << "not listening";
    Bans::RemoveBan(BraskAdType::Banner, ResultsBan());
    // The ban was removed first, so the wrapper is bound with no ban in force. The unit is still
    // visible from the first Show, and the next ban can hide it only if the wrapper listens again.
    Footer.Initialize(FooterUnit);
    Bans::AddBan(BraskAdType::Banner, ResultsBan());
    EXPECT_FALSE(FooterUnit->Visible);
}

} // namespace
