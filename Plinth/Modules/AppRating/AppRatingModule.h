#pragma once
// The app rating module: counts the moments the player may be interrupted (the event hub's
// "can distract user", or the game's own TriggerEvent in manual mode) and, from the
// eleventh moment of an app version, while online and not within a day of "remind me
// later", shows the platform's rating prompt. Every answer is stored, so a player who
// rated (this version) or said "never" (any version) is not asked again. The record lives
// in DataCacheLite under "AppRatingModuleData". Stored dates that cannot be read count as
// not set (logged). Main thread; the prompt's answers are moved there.
#include "Plinth/Module.h"
#include "Plinth/Modules/AppRating/IAppRating.h"
#include "Plinth/Modules/AppRating/IAppRatingPopup.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "Plinth/Time/ITimeProvider.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::AppRating {

class AppRatingModule : public Module<AppRatingModule>, public IAppRating {
public:
    static constexpr const char* DataPrefsKey = "AppRatingModuleData";
    static constexpr int MinLaunches = 0;
    static constexpr int MinEvents = 10;
    static constexpr int MinDays = 0;
    static constexpr int CooldownDays = 1;

    struct StoredData {
        std::int32_t LaunchCount = 0;
        std::int32_t EventCount = 0;
        bool RateClicked = false;
        bool DontShow = false;
        std::int64_t DateReminderPressed = 0; ///< 64-bit date form; 0: never
        std::int64_t DateFirstLaunched = 0;   ///< 64-bit date form; 0: not yet
        std::string AppVersion;
        bool operator==(const StoredData&) const = default;
        PLINTH_JSON_FIELDS(LaunchCount, EventCount, RateClicked, DontShow, DateReminderPressed, DateFirstLaunched,
                           AppVersion)
    };

    /// The platform's prompt and the device clock.
    void Initialize(bool isHandledManually, IEventManager& eventManager) override;
    /// The same with a given prompt and clock (null: the platform's, the device's).
    void Initialize(bool isHandledManually, IEventManager& eventManager, std::shared_ptr<IAppRatingPopup> popup,
                    std::shared_ptr<const Time::ITimeProvider> timeProvider);
    void TriggerEvent() override;

    /// Shows the prompt now, without any rule.
    void ShowRatingPopup();
    void ForceShowPopup() { ShowRatingPopup(); }

    bool HasReachedMinLaunches() const;
    bool HasReachedMinEvents() const;
    bool HasReachedMinDays() const;
    bool HasReachedReminderDay() const;

    const StoredData& GetData() const { return _data; }
    void SetData(const StoredData& data) { _data = data; }
    void SaveData() const;
    /// The stored record; a new one when none is stored or it cannot be read (logged).
    void LoadData();

    // The prompt's answers; any thread.
    void CustomPopupOnRated();
    void PopupOnRemindMeLater();
    void PopupOnNeverRemind();

    bool IsHandledManually() const { return _isHandledManually; }

private:
    void RegisterEventAndTryToShowPopup();
    /// A stored date, or nothing when unset or unreadable (logged).
    std::optional<Time::DateTime> ReadDate(std::int64_t stored, const char* field) const;
    std::int64_t Now() const;

    StoredData _data;
    std::shared_ptr<IAppRatingPopup> _popup;
    std::shared_ptr<const Time::ITimeProvider> _timeProvider;
    bool _isHandledManually = false;
    Engine::Subscription _onRated;
    Engine::Subscription _onNeverRemind;
    Engine::Subscription _onRemindMeLater;
    Engine::Subscription _onCanDistractUser;
};

} // namespace Plinth::Modules::AppRating
