/*
 * Turns frame time and remote-config readiness into stored counters and analytics events. Update
 * gathers focused time and passes it on in steps of five seconds through AddPlay to SetPlayedTime,
 * which reports when a minute boundary is crossed. Launch runs from Start or from the readiness
 * signal and counts the run once. Both keep their totals in the shared Data record and hold the
 * manager weakly, so counting goes on when the manager is gone and only the sending stops.
 */
#include "Plinth/Modules/AnalyticsSystem/PlaytimeTracker.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsConfig.h"
#include "Plinth/Modules/AnalyticsSystem/Data.h"
#include "Plinth/Modules/AnalyticsSystem/Manager.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Plinth::Modules::AnalyticsSystem {
namespace {
constexpr const char* Group = "auto_tracker";
} // namespace

// Only exact values send: launch 10 gives "brask_app_session_10", launches 6 to 9 give nothing.
const StepIdLong PlaytimeTracker::EventAppSession(
    Group, "brask_app_session_{0}",
    {1, 2, 3, 4, 5, 10, 20, 30, 50, 100, 200, 300, 400, 500, 1000, 2000, 5000, 10000});
const StepIdLong PlaytimeTracker::EventPlayedMinutes(Group, "brask_played_{0}_minutes", {1, 2, 3, 4, 5, 10, 30});
// Takes over where the minute list ends at 30: 3600 seconds are minute 60, which is no minute
// milestone, but hour 1.
const StepIdLong PlaytimeTracker::EventPlayedHours(Group, "brask_played_{0}_hours",
                                                   {1, 2, 3, 4, 5, 10, 30, 50, 100, 500, 1000, 5000});

void PlaytimeTracker::InjectDependencies(std::weak_ptr<Manager> givenManager,
                                         ::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* givenRemoteConfig) {
    manager = std::move(givenManager);
    remoteConfigSystem = givenRemoteConfig;
}

void PlaytimeTracker::Start() {
    if (Data::Get().FirstLaunch) {
        Data::Get().FirstLaunch = false;
        Data::Save();
        // Clears a leftover total. When it is already below a minute, SetPlayedTime sees no change
        // of minute and reports nothing.
        SetPlayedTime(0);
    }
    if (remoteConfigSystem == nullptr) {
        return;
    }
    // Subscribed before the check below; should both paths reach Launch, _launchCounted lets only
    // the first one count.
    _configReady = remoteConfigSystem->OnConfigReady().Subscribe([this] { Launch(); });
    // When remote configuration starts before analytics, its first signal came before this
    // tracker existed: the run's launch is counted now, not lost.
    if (remoteConfigSystem->IsInitialFetchDone()) {
        Launch();
    }
}

void PlaytimeTracker::Update() {
    if (!Engine::Application::IsFocused()) {
        return;
    }
    // A long frame, such as the first one after a stall, counts as one second at most: a delta of
    // 30 adds 1.
    playtimeInSeconds += std::min(Engine::Time::GetUnscaledDeltaTime(), limitDeltaTime);
    if (playtimeInSeconds > playtimeSendIntervalInSeconds) {
        // Subtracting instead of zeroing keeps the remainder: 5.3 leaves 0.3 for the next step. As
        // a frame adds at most 1, one step per frame is enough.
        playtimeInSeconds -= playtimeSendIntervalInSeconds;
        AddPlay();
    }
}

void PlaytimeTracker::OnApplicationQuit() { Data::Save(); }

void PlaytimeTracker::OnDestroy() {
    // The handler captures this, so the subscription must end before the object does.
    _configReady.Reset();
    // Outside Dispose this object goes only with the engine context, and so do the modules
    // the providers look at (the Facebook manager): the pipeline must not outlive them.
    const auto live = manager.lock();
    manager.reset();
    // Disposes only the manager this tracker was given; one installed since then is left alone.
    // The local shared pointer keeps the manager alive through both calls.
    if (live && Analytics::GetManager() == live.get()) {
        live->StopWaiting();
        Analytics::Dispose();
    }
}

void PlaytimeTracker::AddPlay() {
    SetPlayedTime(Data::Get().PlayedSeconds + static_cast<std::int64_t>(playtimeSendIntervalInSeconds));
}

void PlaytimeTracker::SetPlayedTime(std::int64_t seconds) {
    Data& data = Data::Get();
    const std::int64_t old = data.PlayedSeconds;
    data.PlayedSeconds = seconds;
    const std::int64_t minutes = seconds / 60;
    // Whole minutes are compared, so going from 55 to 60 seconds passes while 60 to 65 ends here.
    // Steps inside a minute stay in memory until the next save.
    if (minutes == old / 60) {
        return;
    }
    Debug::Log(Format("[Analytics] Send {0} minutes. Time {1}", minutes, Engine::Time::GetRealtimeSinceStartup()));
    Data::Save();
    auto live = manager.lock();
    if (!live) {
        return;
    }
    live->SetUserProperty("brask_played_minutes", std::to_string(minutes));
    if (Config::SendDuplicatedSingleEvents) {
        EventPlayedMinutes.TrySend(*live, minutes);
        // An hour boundary is also a minute boundary, so checking it after the early return above
        // misses none: 3595 to 3600 changes both.
        if (seconds / 3600 != old / 3600) {
            EventPlayedHours.TrySend(*live, seconds / 3600);
        }
    }
}

void PlaytimeTracker::Launch() {
    if (_launchCounted) {
        return;
    }
    _launchCounted = true;
    Data& data = Data::Get();
    data.LaunchNumber += 1;
    // Saved before the manager is looked up, so the launch counts even when nobody can report it.
    Data::Save();
    auto live = manager.lock();
    if (!live) {
        return;
    }
    const auto reachability = Engine::Application::GetInternetReachability();
    const char* internet = reachability == Engine::NetworkReachability::ReachableViaCarrierDataNetwork ? "mobile"
                           : reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork ? "wifi"
                                                                                                        : "offline";
    live->SendEvent(Group, "brask_app_launch",
                    Parameters{Parameter("internet", internet), Parameter("number", std::int64_t{data.LaunchNumber})});
    if (Config::SendDuplicatedSingleEvents) {
        live->SendEvent(Group, std::string("brask_app_launch_internet_") + internet);
        EventAppSession.TrySend(*live, data.LaunchNumber);
    }
}

} // namespace Plinth::Modules::AnalyticsSystem
