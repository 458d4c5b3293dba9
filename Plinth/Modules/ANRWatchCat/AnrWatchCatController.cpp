/*
 * Drives the watchdog bridge from a JSON record held in remote configuration. Initialize
 * subscribes and applies the current value, and each readiness event runs the same path again:
 * read the text, parse it, store the record, then start or stop. Two flags that are set but not
 * cleared here make this a single pass from not started to running to stopped.
 */
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatController.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatJava.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/Time/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameHeartbeat.h"

#include <exception>
#include <thread>
#include <utility>

namespace Plinth::Modules::ANRWatchCat {

AnrWatchCatController::AnrWatchCatController(std::shared_ptr<IAnrWatchCatJava> java,
                                             std::function<bool()> isDebugDevice)
    : _java(java ? std::move(java) : MakeAnrWatchCatJava()), _isDebugDevice(std::move(isDebugDevice)) {
    // Tested on the member, after the move. An empty std::function would throw
    // std::bad_function_call once TestAnr calls it.
    if (!_isDebugDevice) {
        _isDebugDevice = [] { return DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice(); };
    }
}

AnrWatchCatController::~AnrWatchCatController() = default;

void AnrWatchCatController::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfig) {
    _remoteConfig = remoteConfig;
    // Dropped before the null check, so initializing again with null also stops listening to the
    // former source.
    _configReady.Reset();
    if (_remoteConfig == nullptr) {
        return;
    }
    _configReady = _remoteConfig->OnConfigReady().Subscribe([this] { ApplyRemoteConfig(); });
    ApplyRemoteConfig();
}

std::string AnrWatchCatController::BuildReportPath() {
    return Engine::Application::GetPersistentDataPath() + "/nr_" + std::to_string(Time::DateTime::UtcNow().GetTicks()) +
           ".dat";
}

void AnrWatchCatController::ApplyRemoteConfig() {
    if (_remoteConfig == nullptr) {
        return;
    }
    const std::string path = BuildReportPath();
    const std::optional<std::string> text = _remoteConfig->GetValueString(AnrWatchCatConfig);
    // Returns before anything is changed: the last record and the watchdog stay as they were.
    if (!text || text->empty()) {
        return;
    }
    std::optional<AnrWatchCatData> read;
    try {
        read = DataCache::Deserialize<std::optional<AnrWatchCatData>>(*text);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("AnrWatchCat: the remote value \"") + AnrWatchCatConfig +
                          "\" cannot be read and is ignored: " + error.what());
        return;
    }
    if (!read) {
        // JSON null holds no record: read as one with every field cleared it would stop a
        // running watchdog, so it leaves the watchdog as it is, like a missing value.
        Debug::LogWarning(std::string("AnrWatchCat: the remote value \"") + AnrWatchCatConfig +
                          "\" is null and is ignored");
        return;
    }
    const AnrWatchCatData data = *read;
    // Stored even when nothing is started, so GetData can show newer parameters than the running
    // watchdog was given.
    _data = data;
    if (data.ShouldInitialize) {
        // Later values asking for the watchdog end here; changed parameters are not passed on to a
        // running one.
        if (_javaClassHeld) {
            return;
        }
        _javaClassHeld = true;
        // RestartCount fills both the restart count and the restart limit, and the fixed 2 goes to
        // the parameter the bridge calls reserved.
        _java->InitAnr(data.TimeoutCheckDuration, data.CheckInterval, 2, data.MaxCallstackDepth, data.RestartCount,
                       data.RestartCount, path, "1");
        _java->Enable(data.WatchdogMode);
    } else if (_javaClassHeld) {
        _java->Exit();
        _exited = true;
    }
}

void AnrWatchCatController::SetTestAnrStall(int count, std::chrono::milliseconds each) {
    _stallCount = count;
    _stallEach = each;
}

void AnrWatchCatController::TestAnr() {
    if (!IsRunning()) {
        return; // a stopped watchdog would only freeze the game for nothing
    }
    if (!_isDebugDevice()) {
        Debug::LogWarning("AnrWatchCat.TestAnr: refused, this is no debug device");
        return;
    }
    _java->CreateAnr();
    Engine::FrameHeartbeat::SetRoutine(TestAnrRoutine);
    // Holds the calling thread for count times the sleep: by default 60 sleeps of 1 s, about a
    // minute.
    for (int i = 0; i < _stallCount; ++i) {
        std::this_thread::sleep_for(_stallEach);
    }
}

void AnrWatchCatController::DescribeReflectedMembers(ReflectedMembers& members) {
    // Ignores its arguments and answers with an empty std::any. The lambda holds this, so the
    // controller must outlive the member table.
    members.Method("TestAnr", [this](const std::vector<std::any>&) {
        TestAnr();
        return std::any();
    });
}

} // namespace Plinth::Modules::ANRWatchCat
