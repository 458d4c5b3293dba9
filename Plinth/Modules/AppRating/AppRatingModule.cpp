/*
 * Decides at each counted moment whether the rating prompt may appear. Events from the hub or from
 * TriggerEvent end in RegisterEventAndTryToShowPopup, which updates the record, tests the
 * thresholds, shows the prompt and saves. The prompt's answers come back through subscriptions,
 * are moved to the main thread and change the same record, which the next event then reads.
 * Initialize must run first, as it sets the clock that the date checks use.
 */
#include "Plinth/Modules/AppRating/AppRatingModule.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"
#include "Plinth/IEventManager.h"
#include "Plinth/Modules/AppRating/AppRatingPopupFactory.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Handle.h"

#include <exception>
#include <utility>

namespace Plinth::Modules::AppRating {
namespace {

// The device's clock, in the stored 64-bit form.
class DeviceTimeProvider final : public Time::ITimeProvider {
public:
    Time::DateTime Now() const override { return Time::DateTime::Now(); }
    // This clock has no online source, so it reports none rather than passing off device time as
    // online time.
    std::optional<Time::DateTime> NowOnline() const override { return std::nullopt; }
    Time::DateTime NowLocal() const override { return Time::DateTime::Now(); }
    Time::DateTime FromLong(std::int64_t time) const override { return Time::DateTime::FromBinary(time); }
    std::int64_t ToLong(const Time::DateTime& time) const override { return time.ToBinary(); }
};

constexpr Time::TimeSpan OneDay{Time::DateTime::TicksPerDay};

} // namespace

void AppRatingModule::Initialize(bool isHandledManually, IEventManager& eventManager) {
    Initialize(isHandledManually, eventManager, nullptr, nullptr);
}

void AppRatingModule::Initialize(bool isHandledManually, IEventManager& eventManager,
                                 std::shared_ptr<IAppRatingPopup> popup,
                                 std::shared_ptr<const Time::ITimeProvider> timeProvider) {
    _isHandledManually = isHandledManually;
    _timeProvider = timeProvider ? std::move(timeProvider) : std::make_shared<DeviceTimeProvider>();
    // The record and the clock are in place before the subscriptions below, whose handlers use
    // both.
    LoadData();
    _popup = popup ? std::move(popup) : AppRatingPopupFactory::CreateImplementation();
    // A prompt without answers of its own fails this cast and gets no subscriptions, and so does a
    // null one.
    if (auto* custom = dynamic_cast<IAppRatingCustomPopup*>(_popup.get())) {
        _onRated = custom->OnRated().Subscribe([this] { CustomPopupOnRated(); });
        _onNeverRemind = custom->OnNeverRemind().Subscribe([this] { PopupOnNeverRemind(); });
        _onRemindMeLater = custom->OnRemindMeLater().Subscribe([this] { PopupOnRemindMeLater(); });
    }
    if (!_isHandledManually) {
        _onCanDistractUser = eventManager.OnCanDistractUser().Subscribe([this] { RegisterEventAndTryToShowPopup(); });
    }
}

void AppRatingModule::TriggerEvent() {
    // In automatic mode the hub's signal already counts the moments; a manual trigger would count
    // on top of it, so it is refused.
    if (!_isHandledManually) {
        Debug::LogError("AppRating popup set to be handled automatically, but event triggered manually.");
        return;
    }
    RegisterEventAndTryToShowPopup();
}

void AppRatingModule::ShowRatingPopup() {
    if (_popup) {
        _popup->ShowRatingPopup();
    }
}

void AppRatingModule::RegisterEventAndTryToShowPopup() {
    // Tested before the version, so a new version does not undo "never".
    if (_data.DontShow) {
        return;
    }
    _data.EventCount += 1;
    const std::string version = Engine::Application::GetVersion();
    // A new version starts its counts at 1, because the current event belongs to it, and clears
    // the rated flag so the player can be asked again. The first-launch and reminder dates stay.
    if (version != _data.AppVersion) {
        _data.LaunchCount = 1;
        _data.EventCount = 1;
        _data.AppVersion = version;
        _data.RateClicked = false;
    } else if (_data.RateClicked) {
        return;
    }
    // An unreadable date is replaced like an unset one; otherwise HasReachedMinDays would stay
    // false for good.
    if (!ReadDate(_data.DateFirstLaunched, "DateFirstLaunched")) {
        _data.DateFirstLaunched = Now();
    }
    const bool online = Engine::Application::GetInternetReachability() != Engine::NetworkReachability::NotReachable;
    // Nothing resets the count after showing, so each later event of this version passes the event
    // rule again until an answer or the cooldown stops it.
    if (online && HasReachedMinLaunches() && HasReachedMinEvents() && HasReachedMinDays() && HasReachedReminderDay()) {
        ShowRatingPopup();
    }
    // Saved whether or not the prompt was shown, so the event count survives a restart.
    SaveData();
}

bool AppRatingModule::HasReachedMinLaunches() const { return _data.LaunchCount > MinLaunches; }

// The comparison is strict: with MinEvents at 10, a count of 10 fails and 11 passes.
bool AppRatingModule::HasReachedMinEvents() const { return _data.EventCount > MinEvents; }

bool AppRatingModule::HasReachedMinDays() const {
    const auto first = ReadDate(_data.DateFirstLaunched, "DateFirstLaunched");
    // With MinDays at 0, any time above zero is enough. A clock set back to before the stored date
    // gives a negative span and fails.
    return first && _timeProvider->FromLong(Now()) - *first > MinDays * OneDay;
}

bool AppRatingModule::HasReachedReminderDay() const {
    const auto pressed = ReadDate(_data.DateReminderPressed, "DateReminderPressed");
    // No stored press means no waiting. After a press at noon, the check passes again just after
    // noon the next day.
    return !pressed || _timeProvider->FromLong(Now()) - *pressed > CooldownDays * OneDay;
}

void AppRatingModule::SaveData() const { DataCacheLite::SaveData(DataPrefsKey, _data); }

void AppRatingModule::LoadData() {
    try {
        // No stored record gives the defaults, whose empty AppVersion makes the first event under
        // a named version start the counts.
        _data = DataCacheLite::LoadData<StoredData>(DataPrefsKey).value_or(StoredData{});
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[AppRating] Stored record unreadable, starting a new one: ") + error.what());
        _data = StoredData{};
    }
}

void AppRatingModule::CustomPopupOnRated() {
    // Queued from other threads: the module may be gone by the time it runs.
    ThreadManager::RunOnMainThread([self = Engine::Handle<AppRatingModule>(this)] {
        if (AppRatingModule* module = self.Get()) {
            // Blocks further prompts only while AppVersion stays the same; the next version clears
            // it.
            module->_data.RateClicked = true;
            module->SaveData();
        }
    });
}

void AppRatingModule::PopupOnRemindMeLater() {
    // Queued from other threads: the module may be gone by the time it runs.
    ThreadManager::RunOnMainThread([self = Engine::Handle<AppRatingModule>(this)] {
        if (AppRatingModule* module = self.Get()) {
            module->_data.DateReminderPressed = module->Now();
            module->SaveData();
        }
    });
}

void AppRatingModule::PopupOnNeverRemind() {
    // Queued from other threads: the module may be gone by the time it runs.
    ThreadManager::RunOnMainThread([self = Engine::Handle<AppRatingModule>(this)] {
        if (AppRatingModule* module = self.Get()) {
            module->_data.DontShow = true;
            module->SaveData();
        }
    });
}

std::optional<Time::DateTime> AppRatingModule::ReadDate(std::int64_t stored, const char* field) const {
    // Zero marks a date never set, so it is filtered out before conversion and without a warning.
    if (stored == 0) {
        return std::nullopt;
    }
    try {
        return _timeProvider->FromLong(stored);
    } catch (const std::exception& error) {
        Debug::LogWarningFormat("[AppRating] Stored {0} unreadable, read as not set: {1}", field, error.what());
        return std::nullopt;
    }
}

std::int64_t AppRatingModule::Now() const { return _timeProvider->ToLong(_timeProvider->Now()); }

} // namespace Plinth::Modules::AppRating
