// The catalogue of the game's, the ads', the screens' and the application's events. Each
// operation reads the manager once; without one it sends nothing, but still keeps the
// facade's screen or mode and raises its facade event. Within one operation the user
// property comes first, the main event before its flattened duplicate, the facade event
// last.
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include "Plinth/StringFormat.h"

namespace Plinth::Modules::AnalyticsSystem {
namespace {

// Turns each game, ad, screen, theme, tutorial or revive call into a named event with parameters,
// a user property, or both, and hands it to the manager. Enum values become text through
// GetAnalyticsName before they enter parameters or event names. The flattened duplicates repeat
// those texts inside the event name itself and are sent only while this constant is true.
// ShowScreen, GameMode and RoundMode leave the current screen and mode behind, and SendAdAnalytics
// reads them later, so they have to run before the ads they describe.
constexpr bool Duplicates = Config::SendDuplicatedSingleEvents;

// The capitalised spelling matches the literals that the notification permission methods write, so
// yes/no values read the same in properties and parameters.
const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

void Analytics::Advertisement(AdvertisementType type, AdvertisementEvent adsEvent, AppScreen screen,
                              AnalyticsSystem::GameMode mode) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    const std::string group = type == AdvertisementType::Rewarded ? "ads_rewarded" : "ads";
    const std::string typeName = GetAnalyticsName(type);
    const std::string eventName = GetAnalyticsName(adsEvent);
    const std::string screenName = GetAnalyticsName(screen);
    const std::string modeName = GetAnalyticsName(mode);
    manager->SendEvent(group, "brask_ads",
                       Parameters{Parameter("type", typeName), Parameter("event", eventName),
                                  Parameter("screen", screenName), Parameter("mode", modeName)});
    // The duplicates go from coarse to fine: first type and event, then the same name with the
    // screen added. The main event above has already carried all four values.
    if (Duplicates) {
        manager->SendEvent(group, Format("brask_ads_{0}_{1}", typeName, eventName));
        // The mode becomes part of the name only on the game screen. Elsewhere the name stops at
        // the screen, although the main event still reports whatever mode was passed in.
        if (screen == AppScreen::Game) {
            manager->SendEvent(group, Format("brask_ads_{0}_{1}_{2}_{3}", typeName, eventName, screenName, modeName));
        } else {
            manager->SendEvent(group, Format("brask_ads_{0}_{1}_{2}", typeName, eventName, screenName));
        }
    }
}

// Uses the screen and mode stored by the latest ShowScreen, GameMode or RoundMode call, so callers
// that only know about the ad need not pass them.
void Analytics::SendAdAnalytics(AdvertisementType type, AdvertisementEvent adsEvent) {
    Advertisement(type, adsEvent, _currentAppScreen, _currentGameMode);
}

void Analytics::ShowScreen(AppScreen screen) {
    const auto manager = _manager;
    // Stored before anything is sent or raised, so code run by RaiseShowScreen that reports an ad
    // through SendAdAnalytics already gets the new screen.
    _currentAppScreen = screen;
    if (manager) {
        const std::string name = GetAnalyticsName(screen);
        manager->SendEvent("game", "brask_screen_show", Parameters{Parameter("screen", name)});
        if (Duplicates) {
            manager->SendEvent("game", Format("brask_screen_{0}_show", name));
        }
    }
    RaiseShowScreen(screen);
}

// The extra parameters travel only on the single event named after gameEvent; the general
// brask_game event carries just the name and the score.
void Analytics::Game(GameEvent gameEvent, std::int32_t score, const std::optional<Parameters>& extraParams) {
    const auto manager = _manager;
    if (manager) {
        const std::string name = GetAnalyticsName(gameEvent);
        manager->SendEvent("game", "brask_game",
                           Parameters{Parameter("event", name), Parameter("score", std::int64_t{score})});
        // Always sent, whatever the duplicates switch says.
        const std::string single = Format("brask_game_{0}", name);
        // A start event leaves the score out and passes the extras by pointer, or null when there
        // are none. The score is still in the general event.
        if (gameEvent == GameEvent::Start) {
            manager->SendEvent("game", single, extraParams ? &*extraParams : nullptr);
        } else {
            // A fresh list is built because extraParams is const. The score comes first and the
            // extras follow in their own order; names are not compared, so an extra also called
            // score would be a second entry.
            Parameters withScore{Parameter("score", std::int64_t{score})};
            if (extraParams) {
                withScore.insert(withScore.end(), extraParams->begin(), extraParams->end());
            }
            manager->SendEvent("game", single, withScore);
        }
    }
    RaiseGame(gameEvent);
}

void Analytics::GameMode(AnalyticsSystem::GameMode mode, GameEvent gameEvent, std::int32_t score) {
    const auto manager = _manager;
    // Kept before the manager check, so ads reported once a manager exists carry the right mode
    // even if this call sent nothing.
    _currentGameMode = mode;
    if (!manager) {
        return;
    }
    const std::string modeName = GetAnalyticsName(mode);
    const std::string eventName = GetAnalyticsName(gameEvent);
    manager->SendEvent("game", "brask_game_mode",
                       Parameters{Parameter("mode", modeName), Parameter("event", eventName),
                                  Parameter("score", std::int64_t{score})});
    if (Duplicates) {
        manager->SendEvent("game", Format("brask_game_{0}_{1}", modeName, eventName));
    }
}

// Leaves the current mode alone, since it is given none; RoundMode is the variant that sets it.
void Analytics::Round(GameEvent gameEvent, std::int32_t score) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    const std::string eventName = GetAnalyticsName(gameEvent);
    manager->SendEvent("game", "brask_round",
                       Parameters{Parameter("event", eventName), Parameter("score", std::int64_t{score})});
    if (Duplicates) {
        manager->SendEvent("game", Format("brask_round_{0}", eventName));
    }
}

// Its duplicate shares the brask_round_ prefix with the one from Round but puts the mode before
// the event, so the two differ by that extra part.
void Analytics::RoundMode(AnalyticsSystem::GameMode mode, GameEvent gameEvent, std::int32_t score) {
    const auto manager = _manager;
    _currentGameMode = mode;
    if (!manager) {
        return;
    }
    const std::string modeName = GetAnalyticsName(mode);
    const std::string eventName = GetAnalyticsName(gameEvent);
    manager->SendEvent("game", "brask_round_mode",
                       Parameters{Parameter("mode", modeName), Parameter("event", eventName),
                                  Parameter("score", std::int64_t{score})});
    if (Duplicates) {
        manager->SendEvent("game", Format("brask_round_{0}_{1}", modeName, eventName));
    }
}

// The number is sent as decimal text, so 3 and "3" give the same property value and the same event
// name.
void Analytics::UseTheme(ThemeItem item, std::int32_t value) { UseTheme(item, std::to_string(value)); }

// Each theme item has its own user property, with itemName as the value. There is no main event
// here, so with duplicates off the property is the only trace.
void Analytics::UseTheme(ThemeItem item, const std::string& itemName) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    const std::string itemText = GetAnalyticsName(item);
    manager->SetUserProperty(Format("brask_theme_{0}", itemText), itemName);
    if (Duplicates) {
        // itemName goes into the event name as given, so every distinct value produces a distinct
        // event.
        manager->SendEvent("game", "brask_theme" + Format("_{0}_{1}", itemText, itemName));
    }
}

// The date is sent as the id parameter and stays out of the duplicate's name, so the set of event
// names does not grow day by day. The current mode is not changed.
void Analytics::DailyChallenge(AnalyticsSystem::GameMode mode, GameEvent gameEvent, const std::string& date) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    const std::string modeName = GetAnalyticsName(mode);
    const std::string eventName = GetAnalyticsName(gameEvent);
    manager->SendEvent("game", "brask_daily_challenge",
                       Parameters{Parameter("mode", modeName), Parameter("event", eventName), Parameter("id", date)});
    if (Duplicates) {
        manager->SendEvent("game", Format("brask_daily_challenge_{0}_{1}", modeName, eventName));
    }
}

namespace {

// The event carries no parameters: the value lives only in the property, and the event name has to
// tell the cases apart.
void PropertyThenSingle(Manager* manager, const char* group, const std::string& property, const std::string& value,
                        const char* event) {
    if (manager == nullptr) {
        return;
    }
    manager->SetUserProperty(property, value);
    if (Duplicates) {
        manager->SendEvent(group, event);
    }
}

} // namespace

void Analytics::NotificationPermissionAllowed() {
    PropertyThenSingle(_manager.get(), "application", "brask_notification_permission", "True",
                       "brask_notification_permission_granted");
}

// Writes the same property as NotificationPermissionAllowed, so the later of the two calls decides
// its value.
void Analytics::NotificationPermissionDenied() {
    PropertyThenSingle(_manager.get(), "application", "brask_notification_permission", "False",
                       "brask_notification_permission_not_granted");
}

// The open count reaches only the property; the event has the same name for every count.
void Analytics::AppOpenedByNotification(std::int32_t openNumber) {
    PropertyThenSingle(_manager.get(), "application", "brask_open_app_by_notification", std::to_string(openNumber),
                       "brask_app_opened_by_notification");
}

void Analytics::ExtraRoll(bool isEnabled) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    manager->SetUserProperty("brask_extra_roll_enabled", BoolText(isEnabled));
    // Only switching off has an event. Switching on is visible through the property alone.
    if (Duplicates && !isEnabled) {
        manager->SendEvent("options", "brask_extra_roll_disable");
    }
}

void Analytics::TutorialOpen(TutorialSource source) {
    SendTutorialEvent(TutorialAction::Open, "source", GetAnalyticsName(source));
}

// Finishing has no second value, which SendTutorialEvent would add to both the parameters and the
// name, so the two events are built here.
void Analytics::TutorialFinish() {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    const std::string action = GetAnalyticsName(TutorialAction::Finish);
    manager->SendEvent("tutorial", "brask_tutorial", Parameters{Parameter("action", action)});
    if (Duplicates) {
        manager->SendEvent("tutorial", Format("brask_tutorial_{0}", action));
    }
}

void Analytics::TutorialSkip(TutorialScreen screen) {
    SendTutorialEvent(TutorialAction::Skip, "screen", GetAnalyticsName(screen));
}

// parameterName labels the value in the main event only, such as source for an opening or screen
// for a skip. The duplicate appends the bare value after the action.
void Analytics::SendTutorialEvent(TutorialAction tutorialAction, const char* parameterName,
                                  const std::string& value) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    const std::string action = GetAnalyticsName(tutorialAction);
    manager->SendEvent("tutorial", "brask_tutorial",
                       Parameters{Parameter("action", action), Parameter(parameterName, value)});
    if (Duplicates) {
        manager->SendEvent("tutorial", Format("brask_tutorial_{0}_{1}", action, value));
    }
}

// There are no parameters to flatten, so this event has no duplicate and ignores the switch.
void Analytics::ShowRevive() {
    if (const auto manager = _manager) {
        manager->SendEvent("revive", "brask_show_revive");
    }
}

void Analytics::AcceptRevive(bool accepted) {
    const auto manager = _manager;
    if (!manager) {
        return;
    }
    manager->SendEvent("revive", "brask_accept_revive", Parameters{Parameter("accepted", BoolText(accepted))});
    if (Duplicates) {
        // The two answers get separate event names, while the main event keeps one name and tells
        // them apart by its accepted parameter.
        manager->SendEvent("revive", accepted ? "brask_revive_accepted" : "brask_revive_declined");
    }
}

} // namespace Plinth::Modules::AnalyticsSystem
