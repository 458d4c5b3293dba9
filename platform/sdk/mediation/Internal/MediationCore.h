#pragma once
// The shared state of the ad-mediation stand-in: its thread, the state of each data
// folder (settings, the load script's position, the fill draws, the log, the SDK's start)
// and one record per ad object. Included only from this folder.
#include "platform/sdk/Internal/FolderStates.h"
#include "platform/sdk/Internal/JsonLineLog.h"
#include "platform/sdk/Internal/StandInThread.h"
#include "platform/sdk/mediation/MediationCallbacks.h"
#include "platform/sdk/mediation/MediationSettings.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace Mediation::Internal {

struct FolderState {
    explicit FolderState(const std::filesystem::path& folder);

    std::mutex Mutex; ///< guards the fields below, not the log (thread-safe itself)
    MediationSettings Settings;
    std::size_t ScriptPosition = 0;
    std::mt19937 Draws;
    std::shared_ptr<IZelkMediationCallbacks> MediationCallbacks;
    bool Started = false;
    bool TestMode = false;
    Sdk::Internal::JsonLineLog Log;
};

/// One Java ad object of the library.
struct AdObject {
    AdFormat Format = AdFormat::Footer;
    std::string AdUnitId;
    std::shared_ptr<FolderState> Folder; ///< of the moment the ad was made

    // Guarded by Mutex: read by the stand-in's thread.
    mutable std::mutex Mutex;
    std::shared_ptr<IZelkAdCallback> Callback;
    bool Loading = false;
    bool Loaded = false;
    bool Served = false; ///< an ad came at least once
    int Fills = 0;       ///< ads received so far
    bool Destroyed = false;

    // Held while a callback runs, so that after Destroy none runs any more.
    std::mutex CallbackMutex;

    // Main thread only: where a banner is and whether it is wanted on screen.
    bool Visible = false;
    int ImpressedFill = 0; ///< the last received ad whose impression was reported
    bool OnTop = false;
    bool HasPosition = false;
    int X = 0;
    int Y = 0;
};

class MediationCore {
public:
    static MediationCore& Get();

    std::shared_ptr<FolderState> Folder() { return _states.Current(); }
    void ForgetFolder() { _states.ForgetCurrent(); }

    /// Runs `job` on the stand-in's thread.
    void Post(std::function<void()> job) { _thread.Post(std::move(job)); }
    /// Runs `job` on the stand-in's thread after `delayMs` of real time; from the main
    /// thread of an engine context the wait is the engine's real-time delayed call (so a
    /// test's clock drives it), elsewhere the job is posted at once.
    void PostAfter(int delayMs, std::function<void()> job);
    bool WaitIdle(std::chrono::milliseconds timeout) { return _thread.WaitIdle(timeout); }

    /// Calls `call` with the ad's callback on the stand-in's thread, unless the ad is
    /// destroyed by then.
    void CallBack(const std::shared_ptr<AdObject>& ad, std::function<void(IZelkAdCallback&)> call);
    /// The next answer to a load: the script first, then the fill rate.
    static LoadOutcome NextOutcome(FolderState& folder);

    /// The impression of a shown ad: the callbacks and the "show" and "paid" lines.
    void ReportImpression(const std::shared_ptr<AdObject>& ad, bool fullScreen);
    /// The close of a full-screen ad, with its reward when earned.
    void ReportClose(const std::shared_ptr<AdObject>& ad, bool rewardEarned);
    void ReportClick(const std::shared_ptr<AdObject>& ad);

    static constexpr const char* AdapterClassName = "desktop.standin.mediation.StandInAdapter";

private:
    MediationCore();

    Sdk::Internal::FolderStates<FolderState> _states;
    Sdk::Internal::StandInThread _thread;
};

void Log(const std::shared_ptr<AdObject>& ad, const std::string& event, nlohmann::json extra = nlohmann::json::object());

} // namespace Mediation::Internal
