#pragma once
// The static analytics facade every part of the system reports through. Initialize builds
// the pipeline once (the manager over the Firebase and Facebook providers, and the three
// trackers on scene objects kept across loads) and sends the consent and attribution
// events that came before it; every other report made before then is dropped. It keeps the
// current screen and game mode and raises OnShowScreen and OnGame for the trackers.
// Reports never throw to the caller. Main thread.
#include "Plinth/Modules/AnalyticsSystem/AnalyticsConfig.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"
#include "Plinth/Modules/AnalyticsSystem/Manager.h"
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/AnalyticsSystem/Parameter.h"
#include "platform/engine/Event.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}
namespace Plinth::Modules::Facebook {
class FacebookManager;
}
namespace Plinth::Modules::CrossPromo {
enum class CrossPromoMediaTypes : std::int32_t;
}

namespace Plinth::Modules::AnalyticsSystem {

class IProvider;
class RemoteConfig;

/// An event reported before the manager existed; its parameters were built at that moment.
struct CacheableEventData {
    std::string Group;
    std::string EventId;
    std::optional<std::vector<Parameter>> Parameters;
};

class Analytics {
public:
    using TutorialAction = AnalyticsSystem::TutorialAction;

    // ---- the pipeline ----
    /// Builds the pipeline once; a later call changes nothing. `config` null: every
    /// provider. `remoteConfigSystem` and `facebookManager` may be null (no Facebook
    /// provider then).
    static void Initialize(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                           Facebook::FacebookManager* facebookManager, const AnalyticsConfig* config);
    /// Drops the pipeline and destroys the trackers' objects; cached events stay. Also run
    /// when the engine context ends (the playtime tracker's object goes), so a later context
    /// builds the pipeline anew over its own modules.
    static void Dispose();
    static bool ManagerExists() { return _manager != nullptr; }
    /// The manager exists and every provider's wait has ended.
    static bool IsReady() { return _manager && _manager->Inited(); }
    /// The manager, null before Initialize.
    static Manager* GetManager() { return _manager.get(); }
    /// The manager as the start-up reads its status; null before Initialize.
    static IModuleStatus* ModuleSatatusProvider() { return _manager.get(); }
    static std::vector<std::shared_ptr<IProvider>> NotInitializedProviders();
    static std::vector<std::shared_ptr<IProvider>> GetProviders();
    /// Sends at once with a manager, else keeps the event for Initialize.
    static void SendOrCacheEvent(const std::string& groupName, const std::string& eventName,
                                 std::optional<Parameters> parameters);
    static const std::vector<CacheableEventData>& GetCachedEvents() { return _cachedEvents; }
    /// Drops the events kept for Initialize (tests: each starts without another's events).
    static void ClearCachedEventsForTesting() { _cachedEvents.clear(); }
    /// How the next Initialize waits for its providers (tests shorten it).
    static void SetProviderWait(Manager::WaitSettings wait) { _providerWait = std::move(wait); }

    static Engine::Event<>& OnDispose() { return _onDispose; }
    static Engine::Event<AppScreen>& OnShowScreen() { return _onShowScreen; }
    static Engine::Event<GameEvent>& OnGame() { return _onGame; }
    static AppScreen GetCurrentAppScreen() { return _currentAppScreen; }
    static void SetCurrentAppScreen(AppScreen screen) { _currentAppScreen = screen; }
    /// The screen last given to ShowScreen.
    static AppScreen GetCurrentScreen() { return _currentAppScreen; }
    static AnalyticsSystem::GameMode GetCurrentGameMode() { return _currentGameMode; }
    static void SetCurrentGameMode(AnalyticsSystem::GameMode mode) { _currentGameMode = mode; }

    // ---- the game, ads, screens, theme, tutorial, revive and application ----
    /// "brask_ads" (group "ads", "ads_rewarded" for Rewarded) with "type", "event",
    /// "screen", "mode", then its flattened duplicates.
    static void Advertisement(AdvertisementType type, AdvertisementEvent adsEvent, AppScreen screen,
                              AnalyticsSystem::GameMode mode);
    /// Advertisement on the current screen and mode.
    static void SendAdAnalytics(AdvertisementType type, AdvertisementEvent adsEvent);
    static void ShowScreen(AppScreen screen);
    /// "brask_game" with "event" and "score", then "brask_game_<event>": for Start with the
    /// caller's parameters exactly as given (none when nullopt), else with "score" and them.
    static void Game(GameEvent gameEvent, std::int32_t score, const std::optional<Parameters>& extraParams = std::nullopt);
    static void GameMode(AnalyticsSystem::GameMode mode, GameEvent gameEvent, std::int32_t score);
    static void Round(GameEvent gameEvent, std::int32_t score);
    static void RoundMode(AnalyticsSystem::GameMode mode, GameEvent gameEvent, std::int32_t score);
    static void UseTheme(ThemeItem item, std::int32_t value);
    static void UseTheme(ThemeItem item, const std::string& itemName);
    static void DailyChallenge(AnalyticsSystem::GameMode mode, GameEvent gameEvent, const std::string& date);
    static void NotificationPermissionAllowed();
    static void NotificationPermissionDenied();
    static void AppOpenedByNotification(std::int32_t openNumber);
    static void ExtraRoll(bool isEnabled);
    static void TutorialOpen(TutorialSource source);
    static void TutorialFinish();
    static void TutorialSkip(TutorialScreen screen);
    static void ShowRevive();
    static void AcceptRevive(bool accepted);

    // ---- cross-promotion, consent, attribution and ad revenue ----
    static std::string CrossPromotionCampaignUnknown();
    static std::string CrossPromotionCampaignVideo();
    static std::string CrossPromotionCampaignBanner();
    static std::string CrossPromotionCampaignIcon();
    static std::string CrossPromotionCampaignText();
    static std::string CrossPromotionCampaignSettingsButtonIcon();
    static std::string CrossPromotionCampaignMoreGamesPanelIcons();
    static std::string CrossPromotionCampaignStore();
    static std::string CrossPromotionCampaignVideoAppodeal();
    /// The campaign name of a media kind; the empty text for a kind without one.
    static std::string MediaName(CrossPromo::CrossPromoMediaTypes media);

    static void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 const std::string& mediaName);
    static void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 CrossPromo::CrossPromoMediaTypes media);
    static void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            const std::string& mediaName, bool openStore);
    static void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            CrossPromo::CrossPromoMediaTypes media, bool openStore);
    static void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom);
    static void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom);
    static void CrossPromotionStoreShow(const std::string& openedFrom);
    static void CrossPromotionStoreShowNoAction(const std::string& openedFrom);
    static void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom);
    /// "brask_targeted_ads" (group "consent"), "type" = "consent" or "no_consent"; cached.
    static void SendConsentAnalytic(bool isConsentGiven);
    /// "brask_targeted_ads_settings", the same; cached.
    static void SendConsentSettingsAnalytic(bool isConsentGiven);
    /// "brask_attribution" (group "appsflyer") with one text parameter per entry; cached.
    static void SendAppsFlyerCampaignEvent(const std::vector<std::pair<std::string, std::string>>& paramDict);
    static void SendAppsFlyerCampaignEvent(const std::map<std::string, std::string>& paramDict);
    /// Hands the revenue to AppsFlyer; no analytics event. The extra parameters' names are
    /// cleaned and capped (CleanAdRevenueParameters). Needs no manager.
    static void LogAppsFlyerAdRevenue(const std::string& adNetwork, double eventRevenue,
                                      const std::string& revenueCurrency,
                                      const std::map<std::string, std::string>* additionalParameters);
    /// Names reduced to letters, digits and underscores and cut to MaxAdRevenueParameterName
    /// characters; empty names dropped, a name repeated after cleaning keeps its first value,
    /// at most MaxAdRevenueParameters kept (in name order).
    static std::map<std::string, std::string> CleanAdRevenueParameters(const std::map<std::string, std::string>& parameters);
    static constexpr std::size_t MaxAdRevenueParameterName = 40;
    static constexpr std::size_t MaxAdRevenueParameters = 25;
    /// "brask_cloud_sync_first_open" (group "cloud_data") once a manager exists, checked
    /// once a second; the first two values as texts, the last three as integers.
    static void SendFirstTimeCloudSync(const std::vector<std::pair<std::string, std::int32_t>>& parameters);

    static const std::map<std::string, std::string>& EmptyDictionary() {
        static const std::map<std::string, std::string> empty;
        return empty;
    }

private:
    static void RaiseShowScreen(AppScreen screen);
    static void RaiseGame(GameEvent gameEvent);
    static std::string CampaignWithSuffix(const char* suffix);
    /// "brask_tutorial" with the action and one named parameter, and its flattened duplicate.
    static void SendTutorialEvent(TutorialAction tutorialAction, const char* parameterName, const std::string& value);

    static inline std::shared_ptr<Manager> _manager;
    static inline std::shared_ptr<RemoteConfig> _remoteConfig;
    static inline std::vector<CacheableEventData> _cachedEvents;
    static inline Engine::Event<> _onDispose;
    static inline Engine::Event<AppScreen> _onShowScreen;
    static inline Engine::Event<GameEvent> _onGame;
    static inline AppScreen _currentAppScreen = AppScreen::Game;
    static inline AnalyticsSystem::GameMode _currentGameMode = AnalyticsSystem::GameMode::Mode1;
    static inline Manager::WaitSettings _providerWait;
};

} // namespace Plinth::Modules::AnalyticsSystem
