// The events about the outside world: cross-promotion of the publisher's other games (also
// reported to AppsFlyer), the targeted-ads consent, the attribution result and ad revenue.
// The consent and attribution events are the only ones kept until the manager exists.
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromoMediaTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scheduler.h"

#include <cctype>

namespace Plinth::Modules::AnalyticsSystem {
namespace {

using CrossPromo::CrossPromoMediaTypes;

// Reports cross-promotion views and clicks along two routes: AnalyticsOutsideCalls for attribution
// and store opening, and the manager for the project's own events. A media type is first turned
// into a campaign name, then the overload taking text picks the store key, makes the outside call,
// sends the event and writes a log line. Consent and attribution go through SendOrCacheEvent
// instead, and ad revenue goes only to the outside calls after its names are cleaned. The first
// cloud sync keeps its own parameters and tries again until a manager exists.
constexpr const char* Group = "cross_promotion";

bool IsIos() { return Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer; }

// Returns a reference to one of its arguments, so the result is valid only as long as they are;
// passing a temporary and keeping the result would leave it dangling.
const std::string& StoreKey(const std::string& appId, const std::string& trackId) { return IsIos() ? trackId : appId; }

// trackID is present only on iOS, where it is also the store key; appID is sent on every platform.
Parameters ResourceParameters(const std::string& appId, const std::string& trackId, const std::string& campaign) {
    Parameters parameters;
    if (IsIos()) {
        parameters.emplace_back("trackID", trackId);
    }
    parameters.emplace_back("appID", appId);
    parameters.emplace_back("media", campaign);
    parameters.emplace_back("compaign", campaign);
    return parameters;
}

// Without a manager the event is dropped, not kept for later. The callers' outside calls and log
// lines happen regardless.
void SendCrossPromotion(const std::string& event, const Parameters& parameters) {
    if (auto* manager = Analytics::GetManager()) {
        manager->SendEvent(Group, event, parameters);
    }
}

// Checks for the manager only after the delay, even if one exists already, and schedules itself
// again while there is none. The number of attempts has no limit, and each call starts its own
// chain.
void WaitForManagerThenSend(Parameters parameters) {
    Engine::CallLater(
        1.0f,
        [parameters = std::move(parameters)]() mutable {
            // The lambda is mutable so that the list can be moved on to the next attempt; in a
            // const lambda the move would quietly become a copy.
            if (auto* manager = Analytics::GetManager()) {
                manager->SendEvent("cloud_data", "brask_cloud_sync_first_open", parameters);
            } else {
                WaitForManagerThenSend(std::move(parameters));
            }
        },
        true);
}

} // namespace

// Ties the campaign to the promoting application: with the identifier com.example.game and the
// suffix -banner the result is com.example.game-banner.
std::string Analytics::CampaignWithSuffix(const char* suffix) { return Engine::Application::GetIdentifier() + suffix; }
std::string Analytics::CrossPromotionCampaignUnknown() { return CampaignWithSuffix("-unknown"); }
std::string Analytics::CrossPromotionCampaignVideo() { return CampaignWithSuffix("-video"); }
std::string Analytics::CrossPromotionCampaignBanner() { return CampaignWithSuffix("-banner"); }
std::string Analytics::CrossPromotionCampaignIcon() { return CampaignWithSuffix("-icon"); }
std::string Analytics::CrossPromotionCampaignText() { return CampaignWithSuffix("-text"); }
std::string Analytics::CrossPromotionCampaignSettingsButtonIcon() { return CampaignWithSuffix("-settings-button-icon"); }
std::string Analytics::CrossPromotionCampaignMoreGamesPanelIcons() { return CampaignWithSuffix("-more-games-panel-icons"); }
std::string Analytics::CrossPromotionCampaignStore() { return CampaignWithSuffix("-store"); }
std::string Analytics::CrossPromotionCampaignVideoAppodeal() { return CampaignWithSuffix("-video-appodeal"); }

std::string Analytics::MediaName(CrossPromoMediaTypes media) {
    switch (media) {
    case CrossPromoMediaTypes::Unknown: return CrossPromotionCampaignUnknown();
    case CrossPromoMediaTypes::VideoPopup: return CrossPromotionCampaignVideo();
    case CrossPromoMediaTypes::Banner: return CrossPromotionCampaignBanner();
    case CrossPromoMediaTypes::Icon: return CrossPromotionCampaignIcon();
    case CrossPromoMediaTypes::Text: return CrossPromotionCampaignText();
    case CrossPromoMediaTypes::SettingsButtonIcon: return CrossPromotionCampaignSettingsButtonIcon();
    case CrossPromoMediaTypes::MoreGamesPanelIcons: return CrossPromotionCampaignMoreGamesPanelIcons();
    // A value outside the cases gives an empty name, which the resource methods replace with plain
    // "Unknown". That differs from the Unknown case, which yields the identifier followed by
    // -unknown.
    default: return {};
    }
}

void Analytics::CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 const std::string& mediaName) {
    const std::string& storeKey = StoreKey(appId, trackId);
    // appId is required everywhere because the event reports it, and on iOS trackId must be filled
    // as well. With an appId and an empty trackId, iOS reports nothing, while other platforms go
    // on with appId as the key.
    if (appId.empty() || storeKey.empty()) {
        return;
    }
    const std::string campaign = mediaName.empty() ? std::string("Unknown") : mediaName;
    // Recorded before the manager is looked up, so the impression reaches this route even when the
    // event cannot be sent.
    AnalyticsOutsideCalls::Get().RecordCrossPromoteImpression(storeKey, campaign, nullptr);
    SendCrossPromotion("brask_cp_impression", ResourceParameters(appId, trackId, campaign));
    Debug::Log("[Analytics] brask_cp_impression " + appId + " " + campaign);
}

void Analytics::CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 CrossPromoMediaTypes media) {
    CrossPromotionResourceImpression(appId, trackId, MediaName(media));
}

void Analytics::CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            const std::string& mediaName, bool openStore) {
    const std::string& storeKey = StoreKey(appId, trackId);
    if (appId.empty() || storeKey.empty()) {
        return;
    }
    const std::string campaign = mediaName.empty() ? std::string("Unknown") : mediaName;
    // With openStore false the click is still sent as an event, but neither the attribution call
    // nor the store opening takes place.
    if (openStore) {
        AnalyticsOutsideCalls::Get().AttributeAndOpenStore(storeKey, campaign, nullptr);
    }
    SendCrossPromotion("brask_cp_click", ResourceParameters(appId, trackId, campaign));
    Debug::Log("[Analytics] brask_cp_click " + appId + " " + campaign);
}

void Analytics::CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            CrossPromoMediaTypes media, bool openStore) {
    CrossPromotionResourceClick(appId, trackId, MediaName(media), openStore);
}

void Analytics::CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom) {
    // The origin travels on both routes: in this map for the outside call and as a parameter of
    // the event. The map is a local passed by address, so the pointer is good only until this
    // method returns.
    const TextMap values{{"opened_from", openedFrom}};
    AnalyticsOutsideCalls::Get().RecordCrossPromoteImpression(appId, CrossPromotionCampaignStore(), &values);
    SendCrossPromotion("brask_cp_store_app_impression",
                       Parameters{Parameter("appID", appId), Parameter("opened_from", openedFrom)});
    Debug::Log("[Analytics] brask_cp_store_app_impression " + appId + " " + openedFrom);
}

// Has no openStore switch, unlike the resource click: every call asks for the store to be opened.
void Analytics::CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom) {
    const TextMap values{{"opened_from", openedFrom}};
    AnalyticsOutsideCalls::Get().AttributeAndOpenStore(appId, CrossPromotionCampaignStore(), &values);
    SendCrossPromotion("brask_cp_store_app_click",
                       Parameters{Parameter("appID", appId), Parameter("opened_from", openedFrom)});
    Debug::Log("[Analytics] brask_cp_store_app_click " + appId + " " + openedFrom);
}

// Showing the store concerns no single application, so there is no outside call, only the event.
void Analytics::CrossPromotionStoreShow(const std::string& openedFrom) {
    SendCrossPromotion("brask_cp_store_show", Parameters{Parameter("opened_from", openedFrom)});
    Debug::Log("[Analytics] brask_cp_store_show " + openedFrom);
}

void Analytics::CrossPromotionStoreShowNoAction(const std::string& openedFrom) {
    SendCrossPromotion("brask_cp_store_show_no_action", Parameters{Parameter("opened_from", openedFrom)});
    Debug::Log("[Analytics] brask_cp_store_show_no_action " + openedFrom);
}

void Analytics::CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom) {
    if (appId.empty()) {
        return;
    }
    // A missing origin is reported as "Unknown"; the store methods above pass openedFrom on
    // unchanged.
    const std::string from = openedFrom.empty() ? std::string("Unknown") : openedFrom;
    SendCrossPromotion("brask_cp_more_games_button_click", Parameters{Parameter("appID", appId), Parameter("opened_from", from)});
    Debug::Log("[Analytics] brask_cp_more_games_button_click " + appId + " " + from);
}

// Goes through SendOrCacheEvent because the answer may come before the manager exists, and
// SendCrossPromotion's way of sending would lose it then.
void Analytics::SendConsentAnalytic(bool isConsentGiven) {
    SendOrCacheEvent("consent", "brask_targeted_ads",
                     Parameters{Parameter("type", isConsentGiven ? "consent" : "no_consent")});
}

// Uses the same two type values as SendConsentAnalytic under another event name, which keeps the
// two sources of an answer apart.
void Analytics::SendConsentSettingsAnalytic(bool isConsentGiven) {
    SendOrCacheEvent("consent", "brask_targeted_ads_settings",
                     Parameters{Parameter("type", isConsentGiven ? "consent" : "no_consent")});
}

// Pairs keep their order, and repeated names stay as separate parameters; names and values are not
// cleaned here.
void Analytics::SendAppsFlyerCampaignEvent(const std::vector<std::pair<std::string, std::string>>& paramDict) {
    Parameters parameters;
    parameters.reserve(paramDict.size());
    for (const auto& [name, value] : paramDict) {
        parameters.emplace_back(name, value);
    }
    SendOrCacheEvent("appsflyer", "brask_attribution", std::move(parameters));
}

// Copies the map into pairs for the other overload, so parameters come out sorted by name.
void Analytics::SendAppsFlyerCampaignEvent(const std::map<std::string, std::string>& paramDict) {
    SendAppsFlyerCampaignEvent(std::vector<std::pair<std::string, std::string>>(paramDict.begin(), paramDict.end()));
}

// Rewrites names to letters, digits and underscores and leaves the values as they are. For
// example, "ad-unit id" becomes "ad_unit_id", provided the length limit leaves room for it.
std::map<std::string, std::string> Analytics::CleanAdRevenueParameters(const std::map<std::string, std::string>& parameters) {
    std::map<std::string, std::string> cleaned;
    for (const auto& [name, value] : parameters) {
        // Counts the entries kept, not those read, so names that were skipped or collided do not
        // use up the limit. Entries are read in sorted order, so the ones left out are the last by
        // original name.
        if (cleaned.size() >= MaxAdRevenueParameters) {
            Debug::LogWarning("[Analytics] Ad revenue: more than " + std::to_string(MaxAdRevenueParameters) +
                              " extra parameters; the rest are left out");
            break;
        }
        std::string clean;
        for (const char c : name) {
            // The limit applies to the cleaned name, so dropped bytes do not count towards it.
            if (clean.size() >= MaxAdRevenueParameterName) {
                break;
            }
            // std::isalnum is undefined for negative values other than EOF, and a plain char
            // holding a non-ASCII byte can be negative, hence the cast.
            const auto u = static_cast<unsigned char>(c);
            if (std::isalnum(u) != 0 || c == '_') {
                // Other ASCII characters turn into one underscore each. Bytes from 0x80 up that
                // are not classed as alphanumeric vanish, so a multi-byte UTF-8 character does not
                // become a run of underscores.
                clean.push_back(c);
            } else if (u < 0x80) {
                clean.push_back('_');
            }
        }
        // A name with nothing readable left is skipped along with its value: "---" would become
        // "___" and say nothing.
        if (clean.empty() || clean.find_first_not_of('_') == std::string::npos) {
            continue;
        }
        // Example: "a b" and "a-b" both clean to "a_b". The space sorts before the hyphen, so the
        // value of "a b" stays.
        cleaned.emplace(std::move(clean), value); // a name that cleans to one already there keeps the first
    }
    return cleaned;
}

// A null pointer counts as no extra parameters. No manager event is sent for revenue.
void Analytics::LogAppsFlyerAdRevenue(const std::string& adNetwork, double eventRevenue,
                                      const std::string& revenueCurrency,
                                      const std::map<std::string, std::string>* additionalParameters) {
    const auto& given = additionalParameters != nullptr ? *additionalParameters : EmptyDictionary();
    AnalyticsOutsideCalls::Get().LogAdRevenue(adNetwork, eventRevenue, revenueCurrency, CleanAdRevenueParameters(given));
}

void Analytics::SendFirstTimeCloudSync(const std::vector<std::pair<std::string, std::int32_t>>& parameters) {
    if (parameters.empty()) {
        return;
    }
    Parameters converted;
    // Only the first five pairs are used, and position decides the type: the first two values go
    // out as text, the next three as integers. With seven pairs, indexes 0 and 1 are text, 2 to 4
    // are numbers, and 5 and 6 are left out.
    for (std::size_t i = 0; i < parameters.size() && i < 5; ++i) {
        const auto& [name, value] = parameters[i];
        if (i < 2) {
            converted.emplace_back(name, std::to_string(value));
        } else {
            converted.emplace_back(name, std::int64_t{value});
        }
    }
    // The list is moved into the waiting call, since this method returns long before the event may
    // be sent.
    WaitForManagerThenSend(std::move(converted));
}

} // namespace Plinth::Modules::AnalyticsSystem
