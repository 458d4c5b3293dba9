/*
 * Fills the "General" ads view with buttons, switches and texts, and supplies the functions those
 * controls call back. The text getters look the ads module up again at each call and answer with a
 * short status or an empty text when it is absent, so the page also works before ads are set up.
 * Info, stats and configs are built in one borrowed string buffer, which each of them clears
 * before writing and returns as a copy. The blocker switch runs in a loop: a press goes through
 * ToggleBlockerVisibility to the blocker, and Update then copies the blocker's real state back
 * into the switch.
 */
#include "debug/Pages/Ads/GeneralAdsDebugPageData.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/AdmobMediation.h"
#include "Plinth/Modules/Advertisement/Mediation/TimerDebugger.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Plinth/StringFormat.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Toggle.h"

namespace Plinth::Modules::Advertisement::DebugPages {

namespace {

using Debugging::DebugAction;
using Debugging::DebugColorHelper;

// The log line, the revenue event and the hub event all take this constant, so they agree on the
// currency. Amounts are in millionths of it: 1'000'000 micros is one dollar.
constexpr const char* DebugCurrency = "USD";
// What a rewarded unit names its format in the revenue reports.
constexpr const char* RewardedReportType = "rewarded_video";

} // namespace

// Reports one amount twice: first to the paid-events sender, if there is one, then to the event
// hub. It is static and looks up everything it needs at the call, so the buttons need no page
// state.
void GeneralAdsDebugPageData::SendDebugPaidEvent(std::int64_t micros) {
    // Counted like revenue of a real ad: that is what testers use it for. The log says it is not.
    Debug::LogFormat("[BraskAds] Debug paid event from the debug menu (no ad was shown): {0} micros {1}, {2}",
                     micros, DebugCurrency, AdsDebugPageCommons::TypeName(BraskAdType::RewardedVideo));
    EventManager& hub = EventManager::Instance();
    const Ads* ads = AdsDebugPageCommons::AdsInstance();
    // Both the ads module and its sender may be absent. Either case takes the else branch, which
    // only logs, and the hub event below is still emitted.
    if (const Common::PaidEventsSender* sender = ads != nullptr ? ads->GetPaidEventsSender() : nullptr) {
        sender->SendLtvEvent(micros, DebugCurrency, RewardedReportType, DebugAdUnitId, DebugAdapterName,
                             hub.GetAllRewardedVideoImpressions());
    } else {
        Debug::Log("[BraskAds] Debug paid event: the ads module is not set up, so no revenue event is reported; "
                   "the statistics still count it");
    }
    // Emitted on both paths. The impression count given to the sender above was read before this
    // event went out, so keep this call last if that count should not depend on the hub's
    // listeners.
    hub.EmitAdPaidEvent(BraskAdType::RewardedVideo, micros, DebugCurrency, DebugAdapterName);
}

// The callbacks capture this object by pointer, so it has to outlive the controls it adds to the
// page. Most texts are given as functions rather than strings, so their content is worked out when
// the function is called and not here.
void GeneralAdsDebugPageData::PopulatePage() {
    // The amounts are micros: 1'000'000 is $1, 100'000 is $0.1 and 10'000 is $0.01.
    Page.AddButton("Add $1 to LTV", DebugAction("SendDebugPaidEvent", [] { SendDebugPaidEvent(1'000'000); }));
    Page.AddButton("Add $0.1 to LTV", DebugAction("SendDebugPaidEvent", [] { SendDebugPaidEvent(100'000); }), true);
    Page.AddButton("Add $0.01 to LTV", DebugAction("SendDebugPaidEvent", [] { SendDebugPaidEvent(10'000); }), true);

    // The tint is read before the switch is added, so the switch starts in the blocker's real
    // state. With no blocker it starts off.
    const Ui::BlockerActivator* blocker = FindBlocker();
    _isBlockerVisible = blocker != nullptr && blocker->IsTintVisible();
    // Kept as a handle because Update needs the control later and has to notice when it no longer
    // exists.
    _blockerToggle = Engine::Handle<Debugging::ToggleControl>(Page.AddToggle(
        "Fullscreen blocker visible", _isBlockerVisible, [this](bool value) { ToggleBlockerVisibility(value); }));
    // Starts from the remembered flag, so a page that is populated again shows the overlay's last
    // chosen state.
    Page.AddToggle("Show Ad Timers", _timerDebuggerVisible, [this](bool value) { SetTimerDebuggerVisible(value); });

    Page.AddLongText("", [this] { return GetInfo(); });
    Page.AddLongText("Permissions", [this] { return GetPermissions(); });
    Page.AddLongText("Stats", [this] { return GetStats(); });
    Page.AddLongText("Configs", [this] { return GetConfigs(); });
    Page.AddText("Test device enabled:", [this] { return GetTestDeviceStatus(); });
    Page.AddButton("Switch test device status", DebugAction("SwitchTestDeviceStatus", [this] { SwitchTestDeviceStatus(); }));
}

void GeneralAdsDebugPageData::Update() {
    const Ui::BlockerActivator* blocker = FindBlocker();
    _isBlockerVisible = blocker != nullptr && blocker->IsTintVisible();
    // A new ads setup brings a new blocker with its tint off: the switch shows what is true.
    if (Debugging::ToggleControl* control = _blockerToggle.Get()) {
        // The switch is written only when it differs from the blocker, so an unchanged state costs
        // no write.
        if (Engine::UI::Toggle* toggle = control->Toggle.Get(); toggle != nullptr && toggle->IsOn() != _isBlockerVisible) {
            // A notifying set would run ToggleBlockerVisibility, which itself calls Update. The
            // silent set keeps this a pure display correction.
            toggle->SetIsOnWithoutNotify(_isBlockerVisible);
        }
    }
}

// Returns the kept blocker while its handle still resolves, and otherwise walks from the
// interstitial wrapper through its ads UI to the current one. A null at any step of that walk
// gives null.
Ui::BlockerActivator* GeneralAdsDebugPageData::FindBlocker() {
    if (Ui::BlockerActivator* kept = _blockerActivator.Get()) {
        return kept;
    }
    const Wrappers::InterstitialAd* interstitial = Ads::Interstitial();
    const AdsUi* adsUi = interstitial != nullptr ? interstitial->GetAdsUi() : nullptr;
    Ui::BlockerActivator* blocker = adsUi != nullptr ? adsUi->GetBlockerActivator() : nullptr;
    // A null result is stored too, which leaves the handle empty, so the next call searches again
    // and finds a blocker that appears later.
    _blockerActivator = Engine::Handle<Ui::BlockerActivator>(blocker);
    return blocker;
}

// Brings the blocker to the wanted state. The blocker offers a flip, so its present state is
// compared first: if the tint is already on and `wanted` is true, a flip would turn it off.
void GeneralAdsDebugPageData::ToggleBlockerVisibility(bool wanted) {
    Ui::BlockerActivator* blocker = FindBlocker();
    if (blocker == nullptr) {
        Debug::Log("[BraskAds] The debug menu found no full-screen blocker to tint");
    } else if (blocker->IsTintVisible() != wanted) {
        blocker->ToggleVisibility();
    }
    // Runs on every path. If the user turns the switch on and no blocker exists, this finds no
    // tint and puts the switch back to off.
    Update();
}

Mediation::TimerDebugger* GeneralAdsDebugPageData::GetTimerDebugger() const { return _timerDebugger.Get(); }

// Creates the overlay on the first request to show it, then only activates or deactivates that
// same object. Hiding an overlay that was never created makes nothing.
void GeneralAdsDebugPageData::SetTimerDebuggerVisible(bool visible) {
    Mediation::TimerDebugger* debugger = _timerDebugger.Get();
    if (visible && debugger == nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("TimerDebugger");
        debugger = object != nullptr ? object->AddComponent<Mediation::TimerDebugger>() : nullptr;
        if (debugger != nullptr) {
            // Keeps the overlay's object alive across scene loads, so timers can be watched while
            // the game changes scenes.
            Engine::DontDestroyOnLoad(object);
        }
        // If the object is destroyed elsewhere, the handle yields null and the next request to
        // show creates a new one.
        _timerDebugger = Engine::Handle<Mediation::TimerDebugger>(debugger);
    }
    if (debugger != nullptr) {
        debugger->GetGameObject()->SetActive(visible);
    }
    _timerDebuggerVisible = visible;
}

std::string GeneralAdsDebugPageData::GetInfo() {
    const Ads* ads = AdsDebugPageCommons::AdsInstance();
    // `ads` is used below without a null check of its own, so this return has to stay ahead of
    // those uses.
    if (const char* missing = MissingAdsStatus()) {
        return DebugColorHelper::Gray(missing);
    }
    Mediation::Api::IAdsMediation* mediation = Commons.Mediation();
    StringBuilder.clear();
    UiUtility::AppendValue(StringBuilder, "Mediation", ads->MediationName());
    UiUtility::AppendValue(StringBuilder, "Admob", ads->AdmobSDKVersion());
    StringBuilder.append("Adapters Status\n");
    // Only the AdMob mediation supplies an adapter report. With another mediation, or none, the
    // cast gives null and the heading stands with nothing under it.
    if (const auto* admob = dynamic_cast<const Mediation::AdmobMediation*>(mediation)) {
        StringBuilder.append(admob->GetAdaptersStatus());
    }
    return DebugColorHelper::Gray(StringBuilder);
}

std::string GeneralAdsDebugPageData::GetPermissions() const {
    const Ads* ads = AdsDebugPageCommons::AdsInstance();
    return ads != nullptr ? ads->GetAdsPermissions().ToString()
                          : DebugColorHelper::Gray("STATUS: Ads module not instantiated");
}

std::string GeneralAdsDebugPageData::GetStats() {
    Ads* ads = AdsDebugPageCommons::AdsInstance();
    if (ads == nullptr) {
        return DebugColorHelper::Gray("STATUS: Ads module not instantiated");
    }
    const AdsStats& stats = ads->GetStats();
    StringBuilder.clear();
    UiUtility::AppendValue(StringBuilder, "ImpressionsOfAllAds", stats.GetImpressionsOfAllAds());
    UiUtility::AppendValue(StringBuilder, "DesiredImpressionOfAllAds", stats.GetDesiredImpressionOfAllAds());
    UiUtility::AppendValue(StringBuilder, "SuccessShowRatioOfAllAds", stats.GetSuccessShowRatioOfAllAds());
    StringBuilder.append("\n");
    UiUtility::AppendValue(StringBuilder, "Cumulative LTV", stats.GetCumulativeLtv());
    return DebugColorHelper::Gray(StringBuilder);
}

// Reads the remote values afresh at each call, so a changed config shows up the next time the text
// is built. Unlike the other texts, the result is not coloured gray.
std::string GeneralAdsDebugPageData::GetConfigs() {
    const Ads* ads = AdsDebugPageCommons::AdsInstance();
    if (ads == nullptr) {
        return DebugColorHelper::Gray("STATUS: Ads module not instantiated");
    }
    const AdsConfigRemote& remote = ads->GetAdsConfig().Remote;
    StringBuilder.clear();
    StringBuilder.append("Interstitial Probabilities:\n");
    // Each row pairs a format string with its value, and {0} is replaced by the probability. A new
    // probability needs just one more row here.
    const std::pair<const char*, float> lines[] = {
        {"NewGame: {0}", remote.NewGameInterstitialProbability},
        {"EndGameBeforeResults: {0}", remote.EndGameBeforeResultsInterstitialProbability},
        {"EndGameAfterResults: {0}", remote.EndGameAfterResultsInterstitialProbability},
        {"BackFromBackground: {0}", remote.BackFromBackgroundInterstitialProbability},
        {"CloseMenu: {0}", remote.CloseMenuInterstitialProbability},
        {"EndRoundBeforeResults: {0}", remote.EndRoundBeforeResultsInterstitialProbability},
        {"EndRoundAfterResults: {0}", remote.EndRoundAfterResultsInterstitialProbability},
        {"BackToMainMenu: {0}", remote.BackToMainMenuInterstitialProbability},
    };
    for (const auto& [format, probability] : lines) {
        StringBuilder.append(Format(format, probability)).append("\n");
    }
    return StringBuilder;
}

std::string GeneralAdsDebugPageData::GetTestDeviceStatus() const {
    const Mediation::Api::IAdsMediation* mediation = Commons.Mediation();
    return mediation != nullptr ? ToText(mediation->IsTestModeEnabled()) : std::string();
}

// Flips test mode relative to what the mediation reports now, not to a flag kept here, so a change
// made elsewhere is respected.
void GeneralAdsDebugPageData::SwitchTestDeviceStatus() const {
    Mediation::Api::IAdsMediation* mediation = Commons.Mediation();
    if (mediation == nullptr) {
        Debug::Log("[BraskAds] No mediation to switch test ads on: the ads module is not set up yet");
        return;
    }
    // The new mode is set before the device status is updated, so that the update runs with the
    // new value.
    mediation->SetTestModeEnabled(!mediation->IsTestModeEnabled());
    mediation->UpdateTestDeviceStatus();
}

} // namespace Plinth::Modules::Advertisement::DebugPages
