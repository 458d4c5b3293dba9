#pragma once
// Switches the Android side's ANR watchdog on or off from the remote value
// "AnrWatchCatConfig" and passes it its parameters. The value is applied at Initialize
// with what remote configuration holds, and again on each OnConfigReady. The first value
// asking for the watchdog starts it (initAnr, then enable); a later value asking it off
// stops it (exit), and no later value starts it again in this run. A value that does not
// read as the record is logged and ignored. The stall used to test the watchdog is reached
// by name ("TestAnr") from the debug menu, and only on a debug device. Main thread.
#include "Plinth/ReflectionExtensions.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "Plinth/Singleton.h"
#include "platform/engine/Event.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::ANRWatchCat {

class IAnrWatchCatJava;

/// The remote value; a field absent from the JSON stays 0 or false.
struct AnrWatchCatData {
    bool ShouldInitialize = false;
    int TimeoutCheckDuration = 0;
    int CheckInterval = 0;
    int MaxCallstackDepth = 0;
    int RestartCount = 0;
    int WatchdogMode = 0;
    PLINTH_JSON_FIELDS(ShouldInitialize, TimeoutCheckDuration, CheckInterval, MaxCallstackDepth, RestartCount,
                       WatchdogMode)
};

class AnrWatchCatController : public Singleton<AnrWatchCatController>, public IReflectable {
public:
    static constexpr const char* AnrWatchCatConfig = "AnrWatchCatConfig";
    static constexpr const char* TestAnrRoutine = "Plinth.Modules.ANRWatchCat.AnrWatchCatController.TestAnr";

    /// The app's instance is Instance(); tests make their own over a recording bridge and
    /// their own debug-device answer. Null arguments take the platform's.
    explicit AnrWatchCatController(std::shared_ptr<IAnrWatchCatJava> java = nullptr,
                                   std::function<bool()> isDebugDevice = {});
    ~AnrWatchCatController() override;

    /// Keeps `remoteConfig` (may be null: nothing applied), listens to its readiness and
    /// applies the value it holds now.
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfig);

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfig() const { return _remoteConfig; }
    /// True while the watchdog runs: from its start until a value stops it.
    bool IsRunning() const { return _javaClassHeld && !_exited; }
    /// The last value read.
    const std::optional<AnrWatchCatData>& GetData() const { return _data; }

    /// "{data folder}/nr_{UTC ticks}.dat", the report file given to the watchdog.
    static std::string BuildReportPath();

    /// The stall of TestAnr: `count` sleeps of `each` (60 of 1 s by default; tests shorten it).
    void SetTestAnrStall(int count, std::chrono::milliseconds each);

    void DescribeReflectedMembers(ReflectedMembers& members) override;

private:
    void ApplyRemoteConfig();
    /// Makes the watchdog see the app as not responding: holds the calling (main) thread.
    void TestAnr();

    std::shared_ptr<IAnrWatchCatJava> _java;
    std::function<bool()> _isDebugDevice;
    RemoteConfig::IRemoteConfigSystem* _remoteConfig = nullptr; ///< may be null
    Engine::Subscription _configReady;
    std::optional<AnrWatchCatData> _data;
    bool _javaClassHeld = false;
    bool _exited = false;
    int _stallCount = 60;
    std::chrono::milliseconds _stallEach{1000};
};

} // namespace Plinth::Modules::ANRWatchCat
