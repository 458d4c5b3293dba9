// Visibility bans per ad format: a ban counts once, each screen's ban is its own even with
// the same reason, and the events come only with a real change.
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/MrecAd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Plinth::Modules::Advertisement;
using ::testing::ElementsAre;

// The bans are static and shared by the whole process, so they are cleared both before and after
// each test. The fixture turns each event into a line of text, which lets a test check the number,
// order and content of the events at once.
class AdVisibilityBanManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdVisibilityBanManager::Clear();
        // Subscribing comes after the clear, so nothing that clearing old bans might announce ends
        // up in the list of this test.
        _added = AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe(
            [this](BraskAdType type, const AdVisibilityBanHandle& ban) { Note("+", type, ban); });
        _removed = AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe(
            [this](BraskAdType type, const AdVisibilityBanHandle& ban) { Note("-", type, ban); });
    }
    void TearDown() override { AdVisibilityBanManager::Clear(); }

    void Note(const char* what, BraskAdType type, const AdVisibilityBanHandle& ban) {
        // Gives a sign, the number of the format and the reason, for example "+3 Results Screen
        // shown" when a Banner ban is added.
        _events.push_back(what + std::to_string(static_cast<int>(type)) + " " + ban->GetBanReason());
    }

    // Declared before the subscriptions and therefore destroyed after them, since their callbacks
    // write into it.
    std::vector<std::string> _events;
    Engine::Subscription _added;
    Engine::Subscription _removed;
};

TEST_F(AdVisibilityBanManagerTest, ABanCountsOnceAndOnlyForItsFormat) {
    const auto results = std::make_shared<const AdVisibilityBan>("Results Screen shown");
    EXPECT_TRUE(AdVisibilityBanManager::AddBan(BraskAdType::Banner, results));
    EXPECT_FALSE(AdVisibilityBanManager::AddBan(BraskAdType::Banner, results)) << "already there";
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect));
    EXPECT_FALSE(AdVisibilityBanManager::RemoveBan(BraskAdType::MediumRect, results)) << "not a ban of that format";
    EXPECT_TRUE(AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, results));
    EXPECT_FALSE(AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, results)) << "already gone";
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    // A null ban is refused with false, and the event list below shows that it is not announced
    // either.
    EXPECT_FALSE(AdVisibilityBanManager::AddBan(BraskAdType::Banner, nullptr));
    // Six add and remove calls leave just two events, because the four that returned false changed
    // nothing.
    EXPECT_THAT(_events, ElementsAre("+3 Results Screen shown", "-3 Results Screen shown"));
}

TEST_F(AdVisibilityBanManagerTest, TwoScreensWithTheSameReasonHoldTwoBans) {
    // Two objects with the same text. Bans are told apart by their handle: if the reason were
    // compared, adding the second would return false, and removing one would lift the other
    // screen's ban.
    const auto first = std::make_shared<const AdVisibilityBan>("NewGame Panel Shown");
    const auto second = std::make_shared<const AdVisibilityBan>("NewGame Panel Shown");
    const AdVisibilityBanHandle& settings = AdVisibilityBanManager::SettingsAdVisibilityBan();
    EXPECT_EQ(settings->GetBanReason(), "App in settings.");
    EXPECT_EQ(settings, AdVisibilityBanManager::SettingsAdVisibilityBan()) << "one shared ban";
    ASSERT_TRUE(AdVisibilityBanManager::AddBan(BraskAdType::Banner, first));
    ASSERT_TRUE(AdVisibilityBanManager::AddBan(BraskAdType::Banner, second));
    ASSERT_TRUE(AdVisibilityBanManager::AddBan(BraskAdType::Banner, settings));
    // The bans are listed in the order they were added.
    EXPECT_THAT(AdVisibilityBanManager::GetBans(BraskAdType::Banner), ElementsAre(first, second, settings));

    EXPECT_TRUE(AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, first));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "the other screen's ban still holds";
    EXPECT_TRUE(AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, second));
    EXPECT_TRUE(AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, settings));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
}

} // namespace

// Until the ads module binds their units there is no ad to show: a wanted footer or
// medium rectangle stays wanted and hidden through bans coming and going.
TEST_F(AdVisibilityBanManagerTest, AWantedBannerWithoutAnAdUnitNeverShows) {
    Wrappers::FooterAd footer;
    Wrappers::MrecAd mrec;
    int shown = 0;
    const Engine::Subscription onFooter = footer.OnAdShown.Subscribe([&] { ++shown; });
    const Engine::Subscription onMrec = mrec.OnAdShown.Subscribe([&] { ++shown; });
    // Show returns false because nothing became visible, but the wish is remembered, as
    // GetUnitWantsToBeShown confirms for the footer.
    EXPECT_FALSE(footer.Show());
    EXPECT_FALSE(mrec.Show(10, 20, true));
    EXPECT_TRUE(footer.GetUnitWantsToBeShown());
    const auto ban = std::make_shared<const AdVisibilityBan>("Results Screen shown");
    AdVisibilityBanManager::AddBan(BraskAdType::Banner, ban);
    // Lifting the last ban is the moment a wanted banner would come back. With no ad unit bound it
    // must not, so the counter stays at 0.
    AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, ban);
    EXPECT_EQ(shown, 0);
    // With no ad there is no size, so a layout asking for the footer's height gets the default
    // vector.
    EXPECT_EQ(footer.GetSizeInPixels(), Engine::Vector2{});
    // Only Hide withdraws the wish; the ban that came and went left it alone.
    footer.Hide();
    EXPECT_FALSE(footer.GetUnitWantsToBeShown());
}
