// The full-screen ad wrappers before the mediation layer gives them units: an interstitial
// never shows and hands control back at once, a rewarded video is never available.
#include "Plinth/Modules/Advertisement/FullScreenAds.h"

#include "Plinth/EventManager.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Plinth::Modules::Advertisement::InterstitialAd;
using Plinth::Modules::Advertisement::InterstitialShowEvent;
using Plinth::Modules::Advertisement::RewardedAd;

TEST(FullScreenAdsTest, AnInterstitialClosesAtOnceAndAThrowingCloseIsLoggedNotRaised) {
    InterstitialAd interstitial;
    int closes = 0;
    // False means nothing was shown, yet the close action has run by the time Show returns, so the
    // caller's flow carries on.
    EXPECT_FALSE(interstitial.Show(InterstitialShowEvent::EndGameBeforeResults, [&] { ++closes; }));
    EXPECT_EQ(closes, 1);

    std::vector<std::string> lines;
    Engine::SetLogEnabled(true);
    // The sink writes into the local `lines` by reference, so it has to be removed before that
    // vector goes away.
    const int sink = Engine::AddLogSink([&](const Engine::LogEntry& entry) { lines.push_back(entry.Message); });
    {
        // The entry still reaches the sink while the mute is active, as the count of one line
        // below shows.
        Engine::ScopedLogMute mute;
        EXPECT_NO_THROW(interstitial.Show(InterstitialShowEvent::NewGame, [] { throw std::runtime_error("boom"); }));
    }
    Engine::RemoveLogSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Error invoking `onClose` of interstitial ad: boom");
    // An empty close action is allowed; calling an empty std::function would throw, and here
    // nothing may escape.
    EXPECT_FALSE(interstitial.Show(InterstitialShowEvent::BackFromBackground, {}));
}

TEST(FullScreenAdsTest, ARewardedShowCountsTheWishAndCallsNoAction) {
    RewardedAd rewarded;
    EXPECT_FALSE(rewarded.IsAvailable());
    // The counter belongs to a shared instance and may already be above zero, so the test compares
    // the difference.
    const int before = Plinth::EventManager::Instance().GetDesiredImpressionRewardedVideo();
    bool called = false;
    RewardedAd::RewardedActions actions;
    // Both actions set the same flag, so one check rules out a reward as well as a cancel.
    actions.OnRewardUser = [&] { called = true; };
    actions.OnAdCancelled = [&] { called = true; };
    Engine::ScopedLogMute mute;
    EXPECT_FALSE(rewarded.Show(actions));
    EXPECT_FALSE(called);
    EXPECT_EQ(Plinth::EventManager::Instance().GetDesiredImpressionRewardedVideo(), before + 1);
}

} // namespace
