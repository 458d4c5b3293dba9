/*
 * Drives the Android ad clients by hand: the tests call the on... callback methods themselves and
 * look at what subscribers receive and what is logged. A banner callback runs from the callback
 * method through a log line to the public event, all on the calling thread. The full-screen client
 * adds a rule of its own, one close per Show, so a stray or repeated close is swallowed.
 * Destroying a client drops its subscribers, so a later callback finds nobody to call.
 */
#include "Plinth/Modules/Advertisement/Android/AZelkAdmobBannerClient.h"
#include "Plinth/Modules/Advertisement/Android/ZelkAdmobFullScreenClients.h"
#include "Plinth/Modules/Advertisement/Android/ZelkAdmobMediation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"

namespace {

namespace Android = Plinth::Modules::Advertisement::Mediation::Platforms::Android;

class AndroidAdBridgeTest : public PlinthTest::EngineTest {};

TEST_F(AndroidAdBridgeTest, OnlyTheFooterFollowsTheActivitysLifecycle) {
    auto footer = std::make_shared<Android::ZelkAdmobFooterClient>();
    auto mrec = std::make_shared<Android::ZelkAdmobMrecClient>();
    footer->Create("footer");
    mrec->Create("mrec");
    // These two stop the test if Create made no native banner, because the next lines call through
    // the pointers.
    ASSERT_NE(footer->GetNativeBanner(), nullptr);
    ASSERT_NE(mrec->GetNativeBanner(), nullptr);
    EXPECT_TRUE(footer->GetNativeBanner()->IsRegisteredForLifecycle());
    EXPECT_FALSE(mrec->GetNativeBanner()->IsRegisteredForLifecycle());
    footer->Destroy();
    mrec->Destroy();
}

TEST_F(AndroidAdBridgeTest, CallbacksLogTheirLineAndRaiseOnTheCallingThread) {
    PlinthTest::LogCapture log;
    auto footer = std::make_shared<Android::ZelkAdmobFooterClient>();
    std::vector<std::string> calls;
    auto paid = footer->OnPaidEvent.Subscribe(
        [&](std::int64_t micros, const std::string& currency) { calls.push_back(std::to_string(micros) + currency); });
    auto closed = footer->OnAdClosed.Subscribe([&] { calls.push_back("closed"); });
    footer->onPaidEvent(3, 1500, "EUR");
    footer->onAdClosed();
    // The event carries amount and currency, 1500 and EUR joined to 1500EUR; the precision, 3,
    // shows up in the log line instead.
    EXPECT_EQ(calls, (std::vector<std::string>{"1500EUR", "closed"}));
    EXPECT_TRUE(log.Contains("AZelkAdmobBannerClient: onPaid Callback. Precision: 3, valueInMicro: 1500, currencyCode: EUR"));
    footer->Destroy(); // drops the handlers
    footer->onAdClosed();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AndroidAdBridgeTest, AFullScreenCloseIsRaisedOncePerShow) {
    PlinthTest::LogCapture log; // the repeats are logged
    auto interstitial = std::make_shared<Android::ZelkAdmobInterstitialClient>();
    int closes = 0;
    auto closed = interstitial->OnAdClosed.Subscribe([&] { ++closes; });
    interstitial->onAdClosed(); // before any show: not a close of ours
    EXPECT_EQ(closes, 0);
    // Show arms one close and here reports it itself, so the onAdClosed after it is a repeat and
    // the count stays at 1; the next Show arms another and makes it 2.
    interstitial->Show(); // no ad unit id: closes at once
    interstitial->onAdClosed();
    EXPECT_EQ(closes, 1);
    interstitial->Show();
    EXPECT_EQ(closes, 2);
}

TEST_F(AndroidAdBridgeTest, TheStartIsSeenWithoutACallback) {
    auto mediation = std::make_shared<Android::ZelkAdmobMediation>();
    EXPECT_FALSE(mediation->IsInitialized());
    mediation->OnMediationInitialized();
    EXPECT_TRUE(mediation->IsInitialized());
    // Density is DPI over Android's baseline of 160, so a 320 DPI screen gives 2.0.
    EXPECT_FLOAT_EQ(mediation->GetDeviceDensity(), Engine::Screen::GetDpi() / 160.0f);
}

} // namespace
