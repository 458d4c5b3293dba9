#pragma once
// The custom event library, the framework module "CustomEventLib". It keeps lifetime
// counters of the player (app starts, days with a start, games started and ended, seconds
// played), reads the ad statistics through its data provider, and hands a named custom
// event to the analytics services once per installation when a remote rule from
// "custom_events_config" holds. The app ships no rules.
//
// A rule goes from active (in the remote list) to pending (its name waits in the record)
// when a check finds it holding, and to triggered when every service took the name. Names
// compare ignoring case. The record is saved at every counter change and list change.
//
// Checks run after every counted game and start, after each application of the remote
// rules, and every 60 seconds of real time while the app has focus. Its status is set from
// outside by the start-up. Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLib.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibDebug.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibIosMig.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth {
class IEventManager;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::CustomEvents {

class ICustomEventLibDataProvider;
class ICustomEventLibFrameworks;

class CustomEventLib : public Module<CustomEventLib>,
                       public ICustomEventLib,
                       public ICustomEventLibDebug,
                       public ICustomEventLibIosMig {
public:
    static constexpr int CurrentVersion = 1;
    static constexpr const char* RemoteConfigKey = "custom_events_config";
    static constexpr int CheckTriggersIntervalSeconds = 60;
    static constexpr std::size_t RuleNameMaxLength = 40;
    static constexpr const char* VersionPrefs = "custom_event_lib_version";
    static constexpr const char* DataId = "custom_event_lib_data";
    /// The same key, under the name other modules use.
    static constexpr const char* DataKey = DataId;
    /// The scene object of the playtime tracker.
    static constexpr const char* ValueTrackerObjectName = "CustomEventLib - ValueTracker";
    /// Longest remote rules text read; a longer one is refused like a malformed one.
    static constexpr std::size_t MaxConfigLength = 256 * 1024;

    /// Starts the library once; a later call does nothing. Loads the record, applies the
    /// remote rules now or when remote configuration becomes ready, counts games from the
    /// event hub, starts the playtime tracker and the check loop, and counts this start.
    /// Throws std::invalid_argument (nothing started) when an input is missing. Remote
    /// rules that do not read are logged and the previous ones kept; the start goes on.
    void Initialize(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                    std::shared_ptr<ICustomEventLibDataProvider> dataProvider, ICustomEventLibFrameworks* frameworks,
                    IEventManager& eventManager);
    bool IsInited() const { return _inited; }

    /// Whether the preference storage holds the library's record, i.e. the library saved
    /// it in this or an earlier run.
    static bool HasCustomEventsData();

    // ICustomEventLib
    std::int32_t NumDaysSinceInstallation() const override;
    std::int64_t TotalDailySessions() const override;
    std::int64_t TotalMinutesPlayed() const override;
    std::int64_t NumSessionsPlayedSinceInstallation() const override;
    std::int64_t TotalStartGame() const override;
    std::int64_t TotalEndGame() const override;
    float InterstitialRatio() const override;
    float AllAdsRatio() const override;
    std::int64_t CumulativeLtv() const override;

    /// Adds `seconds` to the seconds played and saves; no check.
    void IncreasePlaytime(int seconds);
    /// Counts through the debug page.
    void IncreaseEventDebug(CustomEventTrigger trigger, int amount, bool checkEvents) override;
    /// Counts for the migrations of older data.
    void IncreaseEvent(CustomEventTrigger trigger, int amount, bool checkEvents) override;

    /// Moves the rules that hold to the pending list, then hands the pending names to the
    /// services when they are ready.
    void CheckTriggers();

    Data& GetData() override { return _data; }
    void SetData(Data data) { _data = std::move(data); }
    const RemoteConfig& GetConfig() const { return _config; }
    /// The senders; null once a sender that is an engine component was destroyed.
    ICustomEventLibFrameworks* GetFrameworks() const;
    void Save() override;

    /// Reads "custom_events_config", makes it the active rules without the names already
    /// pending or triggered, saves and checks. An absent or empty value keeps the rules;
    /// one that does not read is logged and keeps them too. False only for the latter.
    bool ApplyRemoteConfig();
    /// Makes `json` the active rules as above, without saving or checking. False (rules
    /// kept, logged) when it does not read.
    bool ApplyRemoteConfig(std::string_view json);

    /// The stored record; none when there is none. A record that no longer reads is
    /// rebuilt from its lists and counters (see InvalidDataFixer).
    static std::optional<Data> LoadData();
    /// Writes the version preference, then the record (registered in the key list).
    static void SaveData(const Data& data);
    /// Deletes the version preference and the record.
    static void ClearData();
    /// The version preference, none when absent.
    static std::optional<int> GetStoredVersion();
    /// A name of at most 40 characters as it is; a longer one cut to its first 39.
    static std::string ValidateConditionName(const std::string& name);
    /// The current time, UTC; every date of the library comes from it.
    static Time::DateTime CurrentDateTime();
    /// Writes "[CEL] " and the message to the log.
    static void Log(std::string_view message, bool force = false);

private:
    void RegisterStartSession();
    void IncreaseEventInternal(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents);
    void SendAwaitingEvents();
    /// Takes out of the active rules every one whose name is pending or triggered.
    static void ClearTriggeredConditions(RemoteConfig& config, const Data& data);
    static void ApplyConfigToData(const Data& data, RemoteConfig& config);
    Engine::Routine CheckTriggersLoop();
    void AppendLine(std::string_view line);

    Data _data;
    RemoteConfig _config;
    ::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    std::shared_ptr<ICustomEventLibDataProvider> _dataProvider;
    ICustomEventLibFrameworks* _frameworks = nullptr;
    /// Set when the senders are an engine component, which may go before this module.
    Engine::Handle<Engine::Component> _frameworksComponent;
    std::string _log; ///< debug text gathered between two checks
    bool _inited = false;
    Engine::Subscription _configReady;
    Engine::Subscription _roundFinished;
    Engine::Subscription _roundStarted;
    Engine::Handle<Engine::GameObject> _valueTracker;
};

} // namespace Plinth::Modules::CustomEvents
