/*
 * Counts player activity, compares the counters with rules from remote configuration and sends a
 * rule's name as an event once the rule holds. A name moves from the configured rules to the
 * waiting list and, when the frameworks accept it, to the triggered list; both lists are stored,
 * so this progress survives a restart. Counter changes, new configuration and a real-time loop
 * lead to CheckTriggers, which also retries the waiting names. Initialize has to run first, since
 * it loads the record and supplies the data provider, the configuration and the frameworks.
 */
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"

#include "Plinth/DataCache.h"
#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"
#include "Plinth/IEventManager.h"
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibDataProvider.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibFrameworks.h"
#include "Plinth/Modules/CustomEvents/InvalidDataFixer.h"
#include "Plinth/Modules/CustomEvents/PlaytimeTracker.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>
#include <stdexcept>

namespace Plinth::Modules::CustomEvents {

namespace {

std::string TriggerName(CustomEventTrigger trigger) {
    const auto name = Serialization::JsonEnumName(trigger);
    return name ? std::string(*name) : std::to_string(static_cast<int>(trigger));
}

void AppendNames(std::string& text, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        text += name;
        text += '\n';
    }
}

} // namespace

void CustomEventLib::Initialize(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                                std::shared_ptr<ICustomEventLibDataProvider> dataProvider,
                                ICustomEventLibFrameworks* frameworks, IEventManager& eventManager) {
    if (_inited) {
        return;
    }
    // Checked before any member is set, so a refused call leaves the object as it was and can be
    // repeated.
    if (remoteConfigSystem == nullptr || dataProvider == nullptr || frameworks == nullptr) {
        throw std::invalid_argument("CustomEventLib: Initialize needs remote configuration, a data provider and the "
                                    "frameworks; start DefaultFrameworks and RemoteConfigSystem first");
    }
    _remoteConfigSystem = remoteConfigSystem;
    _dataProvider = std::move(dataProvider);
    _frameworks = frameworks;
    // Frameworks that are an engine component can be destroyed by the engine, and the handle lets
    // GetFrameworks notice that. For any other implementation the cast gives null and the raw
    // pointer is used as it is.
    _frameworksComponent = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(frameworks));

    // Saved with the first counter change, which the start of this session makes below.
    _data = LoadData().value_or(Data());

    // Subscribed first, then applied at once if values are already there, so the rules arrive
    // whichever side starts first. The record must be loaded by now, because new rules are
    // filtered against it. Applying the same value twice queues nothing twice: names already
    // waiting or sent are taken out again.
    _configReady = _remoteConfigSystem->OnConfigReady().Subscribe([this] { ApplyRemoteConfig(); });
    if (_remoteConfigSystem->IsInitializationFinished() || _remoteConfigSystem->IsInitialFetchDone()) {
        ApplyRemoteConfig();
    }

    _roundFinished = eventManager.GameRoundFinished().Subscribe(
        [this] { IncreaseEventInternal(CustomEventTrigger::EndGame, 1, true); });
    _roundStarted = eventManager.GameRoundStarted().Subscribe(
        [this] { IncreaseEventInternal(CustomEventTrigger::StartGame, 1, true); });

    if (Engine::GameObject* tracker = Engine::GameObject::Create(ValueTrackerObjectName)) {
        if (Engine::Application::IsPlaying()) {
            Engine::DontDestroyOnLoad(tracker);
        }
        if (auto* playtime = tracker->AddComponent<PlaytimeTracker>()) {
            playtime->Initialize(this);
        }
        _valueTracker = Engine::Handle<Engine::GameObject>(tracker);
    }

    StartRoutine(CheckTriggersLoop());

    _inited = true;
    Firebase::Crashlytics::Log("Cel init");
    // Comes last because it counts and checks at once, which needs the record, the data provider
    // and the frameworks in place.
    RegisterStartSession();
}

bool CustomEventLib::HasCustomEventsData() { return DataCacheLite::HasData(DataId); }

// Metrics ----------------------------------------------------------------------------------

std::int32_t CustomEventLib::NumDaysSinceInstallation() const {
    // Counts full 24-hour spans, not calendar dates: installed at 23:00, the value is 0 at 01:00
    // the next day and 1 from 23:00 on.
    const auto days = (CurrentDateTime() - _data.InstalationDate).count() / Time::DateTime::TicksPerDay;
    return static_cast<std::int32_t>(days);
}

std::int64_t CustomEventLib::TotalDailySessions() const { return _data.GetCount(CustomEventTrigger::DailySession); }

std::int64_t CustomEventLib::TotalMinutesPlayed() const {
    // Integer division drops the started minute: 119 seconds count as 1.
    return _data.GetCount(CustomEventTrigger::SecondsPlayed) / 60;
}

std::int64_t CustomEventLib::NumSessionsPlayedSinceInstallation() const {
    return _data.GetCount(CustomEventTrigger::StartSession);
}

std::int64_t CustomEventLib::TotalStartGame() const { return _data.GetCount(CustomEventTrigger::StartGame); }

std::int64_t CustomEventLib::TotalEndGame() const { return _data.GetCount(CustomEventTrigger::EndGame); }

float CustomEventLib::InterstitialRatio() const { return _dataProvider ? _dataProvider->InterstitialRatio() : 0.0f; }

float CustomEventLib::AllAdsRatio() const { return _dataProvider ? _dataProvider->AllAdsRatio() : 0.0f; }

std::int64_t CustomEventLib::CumulativeLtv() const { return _dataProvider ? _dataProvider->CumulativeLtv() : 0; }

// Counting ---------------------------------------------------------------------------------

void CustomEventLib::IncreasePlaytime(int seconds) {
    // Skips the rule check; the seconds count at the next check, made by the loop or by another
    // event.
    IncreaseEventInternal(CustomEventTrigger::SecondsPlayed, seconds, false);
}

void CustomEventLib::IncreaseEventDebug(CustomEventTrigger trigger, int amount, bool checkEvents) {
    IncreaseEventInternal(trigger, amount, checkEvents);
}

void CustomEventLib::IncreaseEvent(CustomEventTrigger trigger, int amount, bool checkEvents) {
    IncreaseEventInternal(trigger, amount, checkEvents);
}

// The line goes into _log, which gathers text until CheckTriggers prints and empties it. The
// counter is stored before the check, so an event that goes out is backed by a saved count.
void CustomEventLib::IncreaseEventInternal(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents) {
    AppendLine(Format("IncreaseEvent: {0} amount {1} Time {2}", TriggerName(trigger), amount, Engine::Time::GetTime()));
    _data.Events[trigger] += amount;
    Save();
    if (checkEvents) {
        CheckTriggers();
    }
}

void CustomEventLib::RegisterStartSession() {
    const Time::DateTime now = CurrentDateTime();
    const Time::DateTime& last = _data.DailySessionTimeStamp;
    // The whole date counts: the same day and month of a later year is another day.
    if (now.GetYear() == last.GetYear() && now.GetMonth() == last.GetMonth() && now.GetDay() == last.GetDay()) {
        IncreaseEventInternal(CustomEventTrigger::StartSession, 1, true);
        return;
    }
    // Stamped and stored before counting, so a restart in between cannot count the same day twice.
    // Days are UTC days: sessions at 23:50 and 00:10 UTC give two daily sessions.
    _data.DailySessionTimeStamp = now;
    Save();
    IncreaseEventInternal(CustomEventTrigger::DailySession, 1, true);
    IncreaseEventInternal(CustomEventTrigger::StartSession, 1, true);
}

// Remote rules -----------------------------------------------------------------------------

bool CustomEventLib::ApplyRemoteConfig() {
    // True also covers having nothing to apply: an empty value leaves the present rules in force.
    // False means a value was there and was refused.
    if (_remoteConfigSystem == nullptr) {
        return true;
    }
    const auto text = _remoteConfigSystem->GetValueString(RemoteConfigKey);
    if (!text || text->empty()) {
        return true;
    }
    if (!ApplyRemoteConfig(*text)) {
        return false;
    }
    Save();
    CheckTriggers();
    return true;
}

bool CustomEventLib::ApplyRemoteConfig(std::string_view json) {
    if (json.size() > MaxConfigLength) {
        Debug::LogErrorFormat("[CEL] \"{0}\" is {1} bytes, more than {2}: the previous rules stay", RemoteConfigKey,
                              json.size(), MaxConfigLength);
        return false;
    }
    // Parsed into a local, so a failure part way leaves _config untouched.
    RemoteConfig config;
    try {
        config = DataCache::Deserialize<RemoteConfig>(json);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[CEL] \"{0}\" cannot be read, the previous rules stay: {1}", RemoteConfigKey,
                              error.what());
        return false;
    }
    ApplyConfigToData(_data, config);
    _config = std::move(config);
    return true;
}

void CustomEventLib::ApplyConfigToData(const Data& data, RemoteConfig& config) {
    // Names are shortened before the filtering because the stored lists hold the shortened form; a
    // long raw name would match nothing there and its event would go out again.
    for (auto& rule : config.Conditions) {
        rule.Name = ValidateConditionName(rule.Name);
    }
    ClearTriggeredConditions(config, data);
}

void CustomEventLib::ClearTriggeredConditions(RemoteConfig& config, const Data& data) {
    // Being in either list removes a rule, so a name once queued is not queued again for as long
    // as the record lasts.
    std::erase_if(config.Conditions, [&](const ComposedRule& rule) {
        return ContainsRuleName(data.WaitingToBeSentEvents, rule.Name) ||
               ContainsRuleName(data.TriggeredConditions, rule.Name);
    });
}

// Checking and sending ---------------------------------------------------------------------

void CustomEventLib::CheckTriggers() {
    ClearTriggeredConditions(_config, _data);
    AppendLine("EventCounters:");
    AppendLine(Format("TotalMinutesPlayed {0}", TotalMinutesPlayed()));
    AppendLine(Format("TotalDailySessions {0}", TotalDailySessions()));
    AppendLine(Format("NumSessionsPlayedSinceInstallation {0}", NumSessionsPlayedSinceInstallation()));
    AppendLine(Format("TotalEndGame {0}", TotalEndGame()));
    AppendLine(Format("NumDaysSinceInstallation {0}", NumDaysSinceInstallation()));
    AppendLine(Format("InterstitialRatio {0}", InterstitialRatio()));
    AppendLine(Format("AllAdsRatio {0}", AllAdsRatio()));

    bool anyHeld = false;
    // The rules are only read here and erased after the loop, since erasing would invalidate the
    // iteration. If two rules share a name, the second finds it waiting and adds nothing.
    for (const auto& rule : _config.Conditions) {
        // A nameless entry (also a null one in the remote list) has nothing to send.
        if (rule.Name.empty() || !rule.Check(*this)) {
            continue;
        }
        anyHeld = true;
        if (!ContainsRuleName(_data.WaitingToBeSentEvents, rule.Name)) {
            _data.WaitingToBeSentEvents.push_back(rule.Name);
            Log("Add to awaiting list: " + rule.Name);
        }
    }
    if (anyHeld) {
        // Stored before sending, so a name survives if the app ends before the frameworks take it.
        Save();
        ClearTriggeredConditions(_config, _data);
    }

    // Runs even when no rule held this time, which is how earlier failures and names from a
    // previous run get sent.
    SendAwaitingEvents();

    AppendLine(Format("Untriggered Conditions {0}:", _config.Conditions.size()));
    for (const auto& rule : _config.Conditions) {
        AppendLine(rule.Name);
    }
    AppendLine(Format("Pending Conditions {0}:", _data.WaitingToBeSentEvents.size()));
    AppendNames(_log, _data.WaitingToBeSentEvents);
    AppendLine(Format("Triggered Conditions {0}:", _data.TriggeredConditions.size()));
    AppendNames(_log, _data.TriggeredConditions);
    AppendLine(Format("Has focus {0}", Engine::Application::IsFocused()));
    Debug::LogFormat("CEL {0}", _log);
    _log.clear();
}

ICustomEventLibFrameworks* CustomEventLib::GetFrameworks() const {
    // A handle that was set but no longer resolves means the component is gone, and the raw
    // pointer must not be used then.
    if (!_frameworksComponent.IsNull() && !_frameworksComponent.IsValid()) {
        return nullptr;
    }
    return _frameworks;
}

void CustomEventLib::SendAwaitingEvents() {
    ICustomEventLibFrameworks* frameworks = GetFrameworks();
    if (_data.WaitingToBeSentEvents.empty() || frameworks == nullptr || !frameworks->AreFrameworksReady()) {
        return;
    }
    // A name leaves the waiting list only once every service took it, so a failed hand-over
    // is tried again at a later check (also after a restart) rather than lost.
    std::vector<std::string> stillWaiting;
    for (const auto& name : _data.WaitingToBeSentEvents) {
        // Already sent, so it is dropped from the waiting list without another send.
        if (ContainsRuleName(_data.TriggeredConditions, name)) {
            continue;
        }
        Log("Send event: " + name);
        bool sent = false;
        // An exception counts as not sent and must not stop the names after it. With a, b, c
        // waiting and b failing, a and c become triggered and b alone stays waiting.
        try {
            sent = frameworks->SendEvent(name);
        } catch (const std::exception& error) {
            Debug::LogError("[CEL] F. e " + name);
            Debug::LogException(error);
        }
        if (sent) {
            _data.TriggeredConditions.push_back(name);
        } else {
            Log("Not taken by every service, kept waiting: " + name);
            stillWaiting.push_back(name);
        }
    }
    _data.WaitingToBeSentEvents = std::move(stillWaiting);
    Save();
}

Engine::Routine CustomEventLib::CheckTriggersLoop() {
    // Real seconds: a paused or slowed game clock must not hold the checks back.
    while (true) {
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(CheckTriggersIntervalSeconds));
        // Without focus the round is skipped, not made up for later; the next wait begins anyway.
        if (Engine::Application::IsFocused()) {
            CheckTriggers();
        }
    }
}

void CustomEventLib::AppendLine(std::string_view line) {
    _log += line;
    _log += '\n';
}

// The record -------------------------------------------------------------------------------

void CustomEventLib::Save() { SaveData(_data); }

std::optional<Data> CustomEventLib::LoadData() {
    // An unreadable record is rebuilt instead of discarded, because losing the triggered list
    // would let old events go out again.
    try {
        return DataCache::LoadData<Data>(DataId);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[CEL] The stored record does not read, rebuilt from its lists: ") +
                          error.what());
        Firebase::Crashlytics::Log("CEL data fixed when deserializing");
        return InvalidDataFixer::FixData(DataId);
    }
}

void CustomEventLib::SaveData(const Data& data) {
    Engine::PlayerPrefs::SetInt(VersionPrefs, CurrentVersion);
    DataCache::SaveData(DataId, data, true);
}

// Touches stored data only; a running library keeps its record in memory, and its next Save writes
// it back.
void CustomEventLib::ClearData() {
    Engine::PlayerPrefs::DeleteKey(VersionPrefs);
    DataCache::RemoveData(DataId);
}

std::optional<int> CustomEventLib::GetStoredVersion() {
    // Tells a version that was never stored apart from a stored 0.
    if (!Engine::PlayerPrefs::HasKey(VersionPrefs)) {
        return std::nullopt;
    }
    return Engine::PlayerPrefs::GetInt(VersionPrefs);
}

std::string CustomEventLib::ValidateConditionName(const std::string& name) {
    // Counted in characters, not bytes, so a cut never splits a UTF-8 sequence.
    std::size_t characters = 0;
    std::size_t cutAt = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In UTF-8 each byte after a character's first has the form 10xxxxxx: é is C3 A9, and only
        // C3 is counted.
        if ((static_cast<unsigned char>(name[i]) & 0xC0U) == 0x80U) {
            continue; // a continuation byte
        }
        // Remembers where the last allowed character starts. With a limit of 5, "abcde" is kept
        // whole and "abcdef" becomes "abcd": a name over the limit is cut to one character less
        // than the limit.
        if (characters == RuleNameMaxLength - 1) {
            cutAt = i;
        }
        ++characters;
    }
    return characters <= RuleNameMaxLength ? name : name.substr(0, cutAt);
}

Time::DateTime CustomEventLib::CurrentDateTime() { return CustomEventClock::Now(); }

void CustomEventLib::Log(std::string_view message, bool /*force*/) { Debug::Log(std::string("[CEL] ") + std::string(message)); }

} // namespace Plinth::Modules::CustomEvents
