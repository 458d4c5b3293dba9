/*
 * Records client calls as JSON lines and reports one launch per run to a weakly held receiver.
 * Calls act on the ClientState of the current data folder. startSDK, which needs initSDK first,
 * queues ReportLaunch on the client thread unless a tracking wait holds it; in that case the end
 * of the wait queues it. ReportLaunch reads the install marker and the conversion data from the
 * folder, logs the result and calls the receiver. The ad-revenue class writes to the same log
 * through the same state.
 */
#include "platform/sdk/appsflyer/AppsFlyer.h"

#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Internal/FolderStates.h"
#include "platform/sdk/Internal/JsonLineLog.h"
#include "platform/sdk/Internal/StandInThread.h"
#include "platform/sdk/appsflyer/Internal/TimedWait.h"
#include "platform/sdk/ios/TrackingAuthorization.h"

#include <atomic>
#include <ctime>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace AppsFlyerSdk {
namespace {

constexpr const char* Category = "appsflyer";

// One run of the client in one data folder. Mutex guards Initialized, Receiver, Started,
// LaunchPosted and Holding, which together decide whether the launch may be queued. The two debug
// flags are atomic and are read and written without it.
struct ClientState {
    // An empty folder gives the log an empty path instead of a bare file name, which would point
    // into the working directory.
    explicit ClientState(const std::filesystem::path& folder)
        : Folder(folder), Log(folder.empty() ? std::filesystem::path() : folder / AppsFlyer::FileName, Category) {}

    const std::filesystem::path Folder;
    Sdk::Internal::JsonLineLog Log;
    std::mutex Mutex;
    bool Initialized = false;
    std::weak_ptr<IAppsFlyerReceiver> Receiver;
    bool Started = false;
    bool LaunchPosted = false; ///< the launch of this run is reported or on its way
    bool Holding = false;      ///< a tracking wait holds the launch
    std::atomic<bool> Debug{false};
    std::atomic<bool> AdRevenueDebug{false};
};

Sdk::Internal::FolderStates<ClientState>& States() {
    static Sdk::Internal::FolderStates<ClientState> states(
        [](const std::filesystem::path& folder) { return std::make_shared<ClientState>(folder); });
    return states;
}

Sdk::Internal::StandInThread& Thread() {
    static Sdk::Internal::StandInThread thread("AppsFlyer client", Category);
    return thread;
}

// A null pointer becomes JSON null, which keeps "no parameters" distinct from an empty map,
// written as {}.
nlohmann::json ToJson(const Values* values) {
    return values != nullptr ? nlohmann::json(*values) : nlohmann::json();
}

// Time 0 gives "1970-01-01 00:00:00.000". The milliseconds are a fixed text, as time_t is used in
// whole seconds here. gmtime_r fills a local buffer rather than the one gmtime shares between
// threads.
std::string UtcText(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S.000", &parts);
    return text;
}

// Has three outcomes: nullopt without an error when there is no regular file, an empty string with
// `error` set when the file is refused, and otherwise the content. Callers must look at `error`
// before using the text.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    if (file.empty() || !std::filesystem::is_regular_file(file, code)) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, code);
    // A file of exactly 65536 bytes is still read; one more byte is refused before anything is
    // loaded.
    if (code || size > AppsFlyer::MaxConversionDataBytes) {
        error = file.filename().string() + " is larger than " + std::to_string(AppsFlyer::MaxConversionDataBytes) +
                " bytes";
        return std::string();
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The object of a JSON file written by a tester, or nothing (with `error` set when the
// file is there but cannot be used).
std::optional<nlohmann::json> ReadObjectFile(const std::filesystem::path& file, std::string& error) {
    auto text = ReadSmallFile(file, error);
    if (!text || !error.empty()) {
        return std::nullopt;
    }
    // The nesting is checked on the raw text, so a too deep file is refused before a JSON tree is
    // built from it.
    if (const auto scan = Engine::ScanJsonDepth(*text); scan.TooDeep) {
        error = file.filename().string() + " is " + scan.Describe();
        return std::nullopt;
    }
    // With exceptions turned off, bad syntax yields a discarded value instead of a throw. Valid
    // JSON of another kind, such as [1], is refused as well, because the callers look up keys.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = file.filename().string() + " is not a JSON object";
        return std::nullopt;
    }
    return json;
}

// Runs on the client's thread: the launch of this run, with its conversion data.
void ReportLaunch(const std::shared_ptr<ClientState>& state) {
    std::string error;
    const std::filesystem::path installFile =
        state->Folder.empty() ? std::filesystem::path() : state->Folder / AppsFlyer::InstallFileName;
    std::string installError;
    auto install = ReadObjectFile(installFile, installError);
    // Only a missing marker means a first launch. A marker that is there but unreadable counts as
    // a later launch and is not overwritten. Without a data folder no marker can be kept, so each
    // run is a first launch.
    const bool firstLaunch = !install && installError.empty();
    std::string installTime = UtcText(std::time(nullptr));
    if (install && install->contains("install_time") && (*install)["install_time"].is_string()) {
        installTime = (*install)["install_time"].get<std::string>();
    }
    // The marker is written before the conversion data is read, so a launch whose data proves
    // unreadable still uses up the first launch.
    if (firstLaunch && !installFile.empty()) {
        std::ofstream out(installFile, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"install_time", installTime}}.dump();
    }

    const std::filesystem::path dataFile =
        state->Folder.empty() ? std::filesystem::path() : state->Folder / AppsFlyer::ConversionDataFileName;
    auto data = ReadObjectFile(dataFile, error);
    std::string source = data ? "file" : "organic";
    // Organic data stands in only for a missing file. A file that was refused leaves `data` empty
    // and `error` set, which leads to the failure branch below; past that branch `data` always has
    // a value.
    if (!data && error.empty()) {
        data = nlohmann::json{{"af_status", "Organic"}, {"af_message", "organic install"}};
    }
    std::shared_ptr<IAppsFlyerReceiver> receiver;
    {
        // The receiver is looked up when the launch is reported, so the latest initSDK wins. The
        // lock is released before the callback, which lets a receiver call initSDK or startSDK
        // from inside it without a deadlock.
        std::lock_guard lock(state->Mutex);
        receiver = state->Receiver.lock();
    }
    if (!error.empty()) {
        state->Log.Append({{"type", "launch"}, {"first_launch", firstLaunch}, {"conversion_data", "unreadable"}});
        Engine::WriteLog(Engine::LogType::Warning, "AppsFlyer stand-in: " + error, Category);
        if (receiver) {
            receiver->onConversionDataFail(error);
        }
        return;
    }
    (*data)["is_first_launch"] = firstLaunch;
    // An install_time in the tester's file is kept, while is_first_launch is overwritten with the
    // computed value whatever the file says.
    if (!data->contains("install_time")) {
        (*data)["install_time"] = installTime;
    }
    // The line names where the data came from, never its content: it may hold identifiers.
    state->Log.Append({{"type", "launch"}, {"first_launch", firstLaunch}, {"conversion_data", source}});
    if (receiver) {
        // The replace handler makes dump substitute invalid UTF-8 rather than throw on the client
        // thread.
        receiver->onConversionDataSuccess(data->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

// The caller must hold state->Mutex. The flag is set before the task is queued, so a second
// startSDK or the end of a wait cannot queue another launch. The task owns the state, so the
// report still runs if the run is forgotten meanwhile.
void PostLaunchLocked(const std::shared_ptr<ClientState>& state) {
    state->LaunchPosted = true;
    Thread().Post([state] { ReportLaunch(state); });
}

// A refusal counts as an answer too; only NotDetermined keeps the launch waiting.
bool TrackingAnswered() {
    return Ios::TrackingAuthorization::GetStatus() != Ios::TrackingAuthorizationStatus::NotDetermined;
}

// The static initializer registers the listener once per process, however many waits are started.
// Each status change then wakes the wait so that it can end before its time-out.
void ListenToTrackingStatus() {
    static const int listener = Ios::TrackingAuthorization::AddListener([] { Internal::TimedWait::Wake(); });
    (void)listener;
}

// The Apple form joins the id directly to "id", so app 123 ends in id123. Every other platform
// gets the Play form with the id as a query value.
std::string StoreLink(const std::string& appId) {
    const std::string id = Engine::ExternalUrl::Escape(appId);
    return Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer
               ? "https://apps.apple.com/app/id" + id
               : "https://play.google.com/store/apps/details?id=" + id;
}

} // namespace

// Only stores the receiver and marks the state; nothing is reported until startSDK. A repeated
// call replaces the receiver.
void AppsFlyer::initSDK(const std::string& devKey, const std::optional<std::string>& appId,
                        std::weak_ptr<IAppsFlyerReceiver> receiver) {
    auto state = States().Current();
    {
        std::lock_guard lock(state->Mutex);
        state->Initialized = true;
        state->Receiver = std::move(receiver);
    }
    // The key is configuration, not a secret, but it has no use in the file: only whether one was given.
    state->Log.Append({{"type", "init"},
                       {"dev_key_set", !devKey.empty()},
                       {"app_id", appId ? nlohmann::json(*appId) : nlohmann::json()}});
}

void AppsFlyer::startSDK() {
    auto state = States().Current();
    std::lock_guard lock(state->Mutex);
    // An ignored call does not set Started, so startSDK has to be called again after initSDK.
    if (!state->Initialized) {
        Engine::WriteLog(Engine::LogType::Warning, "AppsFlyer stand-in: startSDK before initSDK is ignored", Category);
        return;
    }
    state->Log.Append({{"type", "start"}});
    state->Started = true;
    // Each accepted call logs a "start" line, but the launch is queued at most once per run. While
    // a wait holds it, setting Started is enough: the end of the wait reads that flag.
    if (!state->LaunchPosted && !state->Holding) {
        PostLaunchLocked(state);
    }
}

void AppsFlyer::setIsDebug(bool enabled) {
    auto state = States().Current();
    state->Debug.store(enabled);
    state->Log.Append({{"type", "setting"}, {"name", "debug"}, {"enabled", enabled}});
}

bool AppsFlyer::isDebug() { return States().Current()->Debug.load(); }

void AppsFlyer::anonymizeUser(bool anonymize) {
    States().Current()->Log.Append({{"type", "setting"}, {"name", "anonymize_user"}, {"enabled", anonymize}});
}

// Returns at once; it delays the report, not the caller. For example, with a wait of 60 seconds
// followed by startSDK, an answer after 5 seconds releases the launch then, and no answer releases
// it at the time-out.
void AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(int timeoutSeconds) {
    auto state = States().Current();
    bool hold = false;
    {
        std::lock_guard lock(state->Mutex);
        // A wait has no effect once the launch is queued, while another wait is holding, or when
        // the status is already answered. A second call therefore does not extend the first one's
        // time-out, and its line says holds_launch false.
        hold = !state->LaunchPosted && !state->Holding && !TrackingAnswered();
        state->Holding = state->Holding || hold;
        state->Log.Append({{"type", "att_wait"}, {"timeout_seconds", timeoutSeconds}, {"holds_launch", hold}});
    }
    if (!hold) {
        return;
    }
    ListenToTrackingStatus();
    // The pending wait must not keep the state alive: if the run is forgotten and nothing else
    // owns the state, the end of the wait finds nothing and does nothing.
    std::weak_ptr<ClientState> weak = state;
    // A negative time-out counts as zero.
    Internal::TimedWait::Start(
        std::chrono::seconds(timeoutSeconds < 0 ? 0 : timeoutSeconds), [] { return TrackingAnswered(); },
        [weak](bool timedOut) {
            auto held = weak.lock();
            if (!held) {
                return;
            }
            std::lock_guard lock(held->Mutex);
            // Holding and Started are handled under one lock, so a startSDK on another thread runs
            // wholly before or after this step. Before it, the launch is queued here; after it,
            // startSDK finds Holding false and queues the launch itself.
            held->Holding = false;
            held->Log.Append({{"type", "att_wait_end"}, {"timed_out", timedOut}});
            if (held->Started && !held->LaunchPosted) {
                PostLaunchLocked(held);
            }
        });
}

// Needs neither initSDK nor startSDK; the event is logged in any case.
void AppsFlyer::sendEvent(const std::string& eventName, const Values& eventValues) {
    States().Current()->Log.Append({{"type", "event"}, {"name", eventName}, {"values", eventValues}});
}

void AppsFlyer::recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Values* parameters) {
    States().Current()->Log.Append(
        {{"type", "cross_promo_impression"}, {"app_id", appId}, {"campaign", campaign}, {"parameters", ToJson(parameters)}});
}

void AppsFlyer::attributeAndOpenStore(const std::string& appId, const std::string& campaign, const Values* parameters,
                                      std::weak_ptr<IAppsFlyerReceiver> receiver) {
    States().Current()->Log.Append(
        {{"type", "cross_promo_click"}, {"app_id", appId}, {"campaign", campaign}, {"parameters", ToJson(parameters)}});
    // The link is built on the calling thread, before the task is queued. It goes to the receiver
    // passed here, not to the one from initSDK, and is dropped if that receiver is gone by then.
    // No store page is opened here.
    const std::string link = StoreLink(appId);
    Thread().Post([receiver = std::move(receiver), link] {
        if (auto target = receiver.lock()) {
            target->onOpenStoreLinkGenerated(link);
        }
    });
}

std::vector<std::string> AppsFlyer::GetRecentLines() { return States().Current()->Log.GetRecent(); }

// Covers reports already queued. A launch still held by a tracking wait is not in the queue yet.
bool AppsFlyer::WaitIdle(std::chrono::milliseconds timeout) { return Thread().WaitIdle(timeout); }

void AppsFlyer::SetClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock) {
    Internal::TimedWait::SetClock(std::move(clock));
}

void AppsFlyer::CheckWaitForTesting() { Internal::TimedWait::Wake(); }

// The next call gets a fresh state with no receiver, so initSDK is needed again. The install
// marker stays on disk, so the new run reports is_first_launch false if the marker was written.
void AppsFlyer::StartNewRunForTesting() { States().ForgetCurrent(); }

void AppsFlyerAdRevenue::start() { States().Current()->Log.Append({{"type", "ad_revenue_start"}}); }

// This flag is separate from the one AppsFlyer::setIsDebug sets, though both live in the same
// state.
void AppsFlyerAdRevenue::setIsDebug(bool enabled) {
    auto state = States().Current();
    state->AdRevenueDebug.store(enabled);
    state->Log.Append({{"type", "setting"}, {"name", "ad_revenue_debug"}, {"enabled", enabled}});
}

bool AppsFlyerAdRevenue::isDebug() { return States().Current()->AdRevenueDebug.load(); }

void AppsFlyerAdRevenue::logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                      double eventRevenue, const std::string& revenueCurrency,
                                      const Values& additionalParameters) {
    // Every mediation value other than GoogleAdMob is written as "Custom", so a new enum value
    // needs its own name here.
    States().Current()->Log.Append(
        {{"type", "ad_revenue"},
         {"monetization_network", monetizationNetwork},
         {"mediation_network", mediationNetwork == MediationNetwork::GoogleAdMob ? "GoogleAdMob" : "Custom"},
         {"revenue", eventRevenue},
         {"currency", revenueCurrency},
         {"parameters", additionalParameters}});
}

} // namespace AppsFlyerSdk
