#pragma once
// The desktop's controls of the ad-mediation stand-in, for the app's options, tools and
// tests: its settings (read from "ads_mediation.json" in the data folder on first use of
// a folder, or handed over whole), the wait for its thread, what a player does with a
// shown full-screen ad or banner, and its log "ads_mediation.jsonl" (one JSON line per
// load, show, click, close and paid event). State is kept per data folder. Any thread
// unless noted.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/mediation/MediationSettings.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"

namespace Mediation {

class MediationStandIn {
public:
    static constexpr const char* LogFileName = "ads_mediation.jsonl";

    static MediationSettings GetSettings();
    /// Replaces the settings of the current data folder; the script starts over.
    static void SetSettings(const MediationSettings& settings);

    /// Blocks until the stand-in's thread has nothing queued or running (monotonic clock).
    static bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    /// The full-screen ad on screen, if any. Main thread.
    static bool IsFullScreenAdShowing();
    /// Seconds the shown full-screen ad has been on screen (unscaled game time). Main thread.
    static float GetFullScreenAdSeconds();
    /// Whether its close button is there (interstitial: after the close delay; rewarded: always).
    static bool IsCloseButtonShown();
    /// Presses the close button; false when there is none. Main thread.
    static bool PressClose();
    /// Taps the shown ad of `format` (it reports a click); false when none is shown. Main thread.
    static bool TapAd(AdFormat format);
    /// Whether a banner of `format` is drawn now. Main thread.
    static bool IsBannerShown(AdFormat format);

    /// <data folder>/ads_mediation.jsonl; empty without a data folder.
    static std::filesystem::path GetLogFile();
    /// The last log lines as JSON texts, oldest first.
    static std::vector<std::string> GetRecentLog();
};

} // namespace Mediation
