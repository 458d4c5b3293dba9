/*
 * Starts the attribution client and handles what it reports back. Initialize gives the client a
 * receiver tied to this object; conversion data then arrives as JSON text, is logged (masked
 * outside debug devices), parsed into a record and passed to the event hub. On a first launch the
 * record is first turned into name and value parameters for the analytics event. Parsing and
 * masking share ParseObject, so the same size, depth and shape limits hold for both. Store links
 * must pass IsOpenableLink before they are opened.
 */
#include "Plinth/Modules/AppsFlyer/AppsFlyerManager.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/AppsFlyer/Internal/AppsFlyerReceiver.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Serialization/JsonSerializer.h"
#include "platform/engine/JsonDepth.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace Plinth::Modules::AppsFlyer {
namespace {

using Serialization::Json;

// The text members of the record, by their JSON names.
const std::array<std::pair<const char*, std::string AppsFlyerConversionData::*>, 26>& TextMembers() {
    using D = AppsFlyerConversionData;
    // ParseConversionData fills the record by looping over these pairs, so a text member added to
    // the struct stays empty until it has a row here and the array size is raised. The boolean
    // is_first_launch does not fit the member pointer type and is read separately.
    static const std::array<std::pair<const char*, std::string D::*>, 26> members{{
        {"adgroup", &D::adgroup},
        {"campaign", &D::campaign},
        {"media_source", &D::media_source},
        {"retargeting_conversion_type", &D::retargeting_conversion_type},
        {"adset_id", &D::adset_id},
        {"campaign_id", &D::campaign_id},
        {"iscache", &D::iscache},
        {"install_time", &D::install_time},
        {"adgroup_id", &D::adgroup_id},
        {"af_sub5l", &D::af_sub5l},
        {"click_time", &D::click_time},
        {"agency", &D::agency},
        {"cost_cents_USD", &D::cost_cents_USD},
        {"advertising_id", &D::advertising_id},
        {"adset", &D::adset},
        {"af_sub3", &D::af_sub3},
        {"af_siteid", &D::af_siteid},
        {"http_referrer", &D::http_referrer},
        {"orig_cost", &D::orig_cost},
        {"af_sub4", &D::af_sub4},
        {"af_cpi", &D::af_cpi},
        {"af_sub1", &D::af_sub1},
        {"af_click_lookback", &D::af_click_lookback},
        {"af_sub2", &D::af_sub2},
        {"af_status", &D::af_status},
        {"af_keywords", &D::af_keywords},
    }};
    return members;
}

// Identifiers of the device or the player: logged only on a debug device.
constexpr std::array<const char*, 1> IdentifierMembers{"advertising_id"};

// Size and depth are checked before the parser runs, so oversized or deeply nested text never
// reaches it. Exactly 65536 bytes still pass; 65537 throw.
Json ParseObject(const std::string& json) {
    if (json.size() > AppsFlyerManager::MaxConversionDataBytes) {
        throw std::invalid_argument("conversion data larger than " +
                                    std::to_string(AppsFlyerManager::MaxConversionDataBytes) + " bytes");
    }
    if (Engine::ScanJsonDepth(json).TooDeep) {
        throw std::invalid_argument("conversion data nested too deep");
    }
    // Parsed without exceptions: the library's messages quote the text, which may hold identifiers.
    Json parsed = Json::parse(json, nullptr, false);
    // With exceptions off, bad text comes back as a discarded value. Valid JSON of another shape,
    // such as [1] or 5, is refused too, because the callers look members up by name.
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw std::invalid_argument("conversion data is not a JSON object");
    }
    return parsed;
}

// The number 12 becomes "12" and true becomes "true"; null, arrays and objects become empty text,
// which the record cannot tell from a missing member.
std::string ValueText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return {};
}

void SendCampaignEvent(const AppsFlyerManager::CampaignEventSender& sender,
                       const AppsFlyerManager::CampaignParameters& parameters) {
    // Calling an empty std::function would throw std::bad_function_call, so an unset sender has to
    // be caught here.
    if (sender) {
        sender(parameters);
    } else {
        // The facade keeps it until the analytics manager exists.
        AnalyticsSystem::Analytics::SendAppsFlyerCampaignEvent(parameters);
    }
}

} // namespace

void AppsFlyerManager::Initialize(std::string trackerId, std::optional<std::string> appleId) {
    _trackerId = std::move(trackerId);
    _appleId = std::move(appleId);
    // Subscribes only if the AttManager object exists by now. AttManager raises OnAttShown from
    // inside its own Initialize, so a subscription made after that is not yet in place when the
    // prompt shows.
    if (Att::AttManager* att = Att::AttManager::Instance()) {
        _onAttShown = att->OnAttShown().Subscribe(
            [] { AppsFlyerSdk::AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(AttWaitTimeoutSeconds); });
    }
    AppsFlyerSdk::AppsFlyer::initSDK(_trackerId, _appleId, GetReceiver());
    AppsFlyerSdk::AppsFlyer::startSDK();
    AppsFlyerSdk::AppsFlyerAdRevenue::start();
    const bool debugDevice = DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice();
    AppsFlyerSdk::AppsFlyer::setIsDebug(debugDevice);
    AppsFlyerSdk::AppsFlyerAdRevenue::setIsDebug(debugDevice);
}

// Builds the receiver on first use and then hands out the same one. The caller gets a weak
// pointer, so ownership stays with this object and OnDestroy can end it.
std::weak_ptr<AppsFlyerSdk::IAppsFlyerReceiver> AppsFlyerManager::GetReceiver() {
    if (!_receiver) {
        _receiver = std::make_shared<Internal::AppsFlyerReceiver>(Engine::Handle<AppsFlyerManager>(this));
    }
    return _receiver;
}

void AppsFlyerManager::OnDestroy() {
    _receiver.reset(); // the client's later callbacks find no receiver
    _onAttShown.Reset();
}

// Starts from a default record: members missing from the JSON stay empty or false, and JSON
// members without a matching field are ignored.
AppsFlyerConversionData AppsFlyerManager::ParseConversionData(const std::string& json) {
    const Json object = ParseObject(json);
    AppsFlyerConversionData data;
    for (const auto& [name, field] : TextMembers()) {
        if (const auto it = object.find(name); it != object.end()) {
            data.*field = ValueText(*it);
        }
    }
    if (const auto it = object.find("is_first_launch"); it != object.end()) {
        // Both true and "true" count as a first launch; "True", "1", the number 1 and null do not.
        data.is_first_launch = it->is_boolean() ? it->get<bool>() : (it->is_string() && it->get<std::string>() == "true");
    }
    return data;
}

std::string AppsFlyerManager::LoggableConversionData(const std::string& json, bool debugDevice) {
    if (debugDevice) {
        return json;
    }
    Json object;
    try {
        object = ParseObject(json);
    } catch (const std::exception&) {
        // Text that does not parse cannot be masked member by member, so only its length is shown.
        return "(unreadable, " + std::to_string(json.size()) + " bytes)";
    }
    for (const char* name : IdentifierMembers) {
        if (object.contains(name)) {
            object[name] = "<hidden>";
        }
    }
    // The masked text is written anew on one line, so its spacing can differ from the input. The
    // replace handler substitutes invalid UTF-8 where dump would otherwise throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A parse failure ends the call, and the hub gets nothing. SendAttribution catches its own
// standard exceptions, so a failure there still lets the record reach the hub afterwards.
void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    const bool debugDevice = DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice();
    Debug::Log("AppsFlyerManager: got conversion data = " + LoggableConversionData(conversionData, debugDevice));
    AppsFlyerConversionData data;
    try {
        data = ParseConversionData(conversionData);
    } catch (const std::exception& error) {
        const HandledException handled(this, &error, "Appsflyer conversion data error");
        Firebase::Crashlytics::LogException(handled);
        return;
    }
    if (data.is_first_launch) {
        SendAttribution(data);
    }
    EventManager::Instance().EmitOnConversionDataReceived(data);
}

// Clears the previous parameters first, so GetConvertedData shows the latest attempt only. For
// "Non-organic" with media_source "net", campaign "c1" and the rest empty, the list is
// media_source=net, campaign=c1, and the hub is told "net" and "c1". The status comparison is
// exact, including case.
void AppsFlyerManager::SendAttribution(const AppsFlyerConversionData& data) {
    try {
        _convertedData.clear();
        if (data.af_status == NonOrganicString) {
            const std::string& network = data.media_source;
            const std::string& campaign = data.campaign;
            // Without a network name the optional parameters are left out as well, while the hub
            // event below is still emitted.
            if (!network.empty()) {
                _convertedData.emplace_back("media_source", network);
                const std::pair<const char*, const std::string*> optional[] = {
                    {"campaign", &data.campaign},
                    {"adset", &data.adset_id},
                    {"site_id", &data.af_siteid},
                    {"keywords", &data.af_keywords},
                };
                for (const auto& [name, value] : optional) {
                    if (!value->empty()) {
                        _convertedData.emplace_back(name, *value);
                    }
                }
            }
            EventManager::Instance().EmitAttributionEventSent(network, campaign);
        } else if (data.af_status == OrganicString) {
            _convertedData.emplace_back("media_source", OrganicString);
            if (!data.af_keywords.empty()) {
                _convertedData.emplace_back("keywords", data.af_keywords);
            }
            EventManager::Instance().EmitAttributionEventSent(OrganicString, "default");
        }
        SendCampaignEvent(_campaignEventSender, _convertedData);
    } catch (const std::exception& error) {
        // The wrapper logs itself as an error when it is made.
        const HandledException handled(this, &error, "Appsflyer conversion data error");
        Firebase::Crashlytics::LogException(handled);
    }
}

// This callback and the next four only write to the log: they change no state and notify no
// listener, so a failed conversion is not visible through the hub.
void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    Debug::LogError("AppsFlyerManager: got conversion data error = " + error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    Debug::Log("AppsFlyerManager: got onAppOpenAttribution = " + attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Debug::LogError("AppsFlyerManager: got onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerManager::onInviteLinkGenerated(const std::string& link) {
    Debug::Log("AppsFlyerManager: generated userInviteLink " + link);
}

void AppsFlyerManager::onInviteLinkGeneratedFailure(const std::string& error) {
    Debug::LogError("AppsFlyerManager: invite link generated failure " + error);
}

bool AppsFlyerManager::IsOpenableLink(const std::string& link) {
    // Refuses space, tab, line breaks and the other control characters anywhere in the link. The
    // cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and wrongly
    // fall under the 0x20 limit.
    if (std::any_of(link.begin(), link.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        })) {
        return false;
    }
    std::string lower;
    for (const char c : link.substr(0, 8)) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const std::string_view scheme : {"https://", "http://", "mailto:", "market:"}) {
        if (lower.starts_with(scheme)) {
            return link.size() > scheme.size();
        }
    }
    return false;
}

void AppsFlyerManager::onOpenStoreLinkGenerated(const std::string& link) {
    Debug::Log("onOpenStoreLinkGenerated: generated store link " + link);
    if (!IsOpenableLink(link)) {
        Debug::LogWarning("AppsFlyerManager: store link refused: only http, https, mailto and market links open");
        return;
    }
    Native::Native::OpenUrl(link);
}

} // namespace Plinth::Modules::AppsFlyer
