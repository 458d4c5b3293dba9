/*
 * Decides whether a requested interstitial may show, shows it, and runs the owner's close callback
 * once for the request. The named overloads of Show lead to the probability one, which applies the
 * show rules and passes on to ShowInterstitialInternal. There one close sequence is given to both
 * the unit and the blocker, and a shared ShowState lets only the first of them act. A refused
 * request is closed before Show returns false, so the caller can continue the game from `onClose`
 * either way.
 */
#include "Plinth/Modules/Advertisement/Wrappers/InterstitialAd.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Wrappers/Internal/Guarded.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLib.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace Plinth::Modules::Advertisement::Wrappers {
namespace {

constexpr const char* Format = "interstitial";

// Each thread seeds its own generator on its first draw. Results run from 0.001 to 1, so a
// probability of 1 passes every draw and 0 passes none.
float DrawShared() {
    static thread_local std::mt19937 engine{std::random_device{}()};
    // The upper end is included, as the engine's float range is.
    std::uniform_real_distribution<float> range(0.001f, std::nextafter(1.0f, 2.0f));
    // The distribution's end lies one float step above 1; a draw that lands there is cut back to
    // 1.
    return std::min(range(engine), 1.0f);
}

} // namespace

/// One show in flight: the close sequence runs for it once, from the unit or the blocker.
struct InterstitialAd::ShowState {
    std::function<void()> OnClose;
    // Set before the callback runs, so a second close arriving from inside it is ignored.
    bool WasCallbackInvoked = false;
};

InterstitialAd::InterstitialAd(LocalClock localNow, RandomSource random)
    : _localNow(localNow ? std::move(localNow) : LocalClock([] { return Time::DateTime::Now(); })),
      _random(random ? std::move(random) : RandomSource(&DrawShared)),
      _self(std::make_shared<InterstitialAd*>(this)) {}

InterstitialAd::~InterstitialAd() = default;

std::string InterstitialAd::GetAdUnitId() const {
    return _interstitialAdUnit ? _interstitialAdUnit->GetAdUnitId() : std::string();
}

void InterstitialAd::Initialize(std::shared_ptr<Mediation::Api::AdUnits::IInterstitialUnit> interstitialAdUnit,
                                CustomEvents::ICustomEventLib* customEvents, const AdsConfig& adsConfig,
                                AdsUi* adsUi) {
    _interstitialAdUnit = std::move(interstitialAdUnit);
    // This pointer and `adsUi` are not owned and may be null; otherwise they must stay valid until
    // the next Initialize or the wrapper's last use of them.
    _customEvents = customEvents;
    _adsConfig = adsConfig;
    _adsUi = adsUi;
    _customInterstitialShowEvents.emplace(_adsConfig.Remote.InterstitialEvents);
    // Puts the last show far in the past, so the first request after a setup does not wait out the
    // minimum spacing.
    _interstitialLastShowTime = Time::DateTime::MinValue();
    _initialized = true;
}

bool InterstitialAd::Show(InterstitialShowEvent eventName, std::function<void()> onClose) {
    return Show(_adsConfig.Remote.GetInterstitialProbability(eventName), std::move(onClose));
}

bool InterstitialAd::Show(const std::string& eventName, std::function<void()> onClose) {
    // A configured probability takes precedence: an event that also has a counter is then not
    // counted.
    if (const std::optional<float> probability = _adsConfig.Remote.GetInterstitialProbability(eventName)) {
        return Show(*probability, std::move(onClose));
    }
    if (_customInterstitialShowEvents &&
        _customInterstitialShowEvents->GetTargetEventCounters().contains(eventName)) {
        const bool reached = _customInterstitialShowEvents->RegisterEvent(eventName);
        // Saved at once, so the count survives a crash or a kill as well as a new setup.
        _customInterstitialShowEvents->SaveData();
        if (reached) {
            // Probability 1 only gets past the default draw; the install minimums and the spacing
            // can still refuse the show, after the count was saved.
            return Show(1.0f, std::move(onClose));
        }
    }
    CloseGuarded(onClose);
    return false;
}

bool InterstitialAd::Show(float probability, std::function<void()> onClose) {
    if (!_initialized) {
        CloseGuarded(onClose); // no setup yet: nothing can show, nothing is counted
        return false;
    }
    if (!PassesShowRule(probability)) {
        CloseGuarded(onClose);
        return false;
    }
    // Emitted once the rules pass, so it also covers requests that the unit then refuses.
    EventManager::Instance().EmitDesiredImpressionInterstitial();
    return ShowInterstitialInternal(std::move(onClose));
}

bool InterstitialAd::IsBelowProbability(float probability) { return probability >= DrawShared(); }

bool InterstitialAd::PassesShowRule(float probability) const {
    // Drawn on every request, before the other tests.
    if (_random() > probability) {
        // With a probability of 0.3, a draw of 0.3 goes on and one of 0.31 is refused.
        return false;
    }
    const AdsConfigRemote& rules = _adsConfig.Remote;
    // Without the event library all three counts are 0, so any minimum above 0 refuses the show.
    const std::int64_t games = _customEvents != nullptr ? _customEvents->TotalStartGame() : 0;
    const std::int64_t days = _customEvents != nullptr ? _customEvents->NumDaysSinceInstallation() : 0;
    const std::int64_t launches = _customEvents != nullptr ? _customEvents->NumSessionsPlayedSinceInstallation() : 0;
    if (games < rules.MinGamesStartedSinceInstall || days < rules.MinDaysSinceInstall ||
        launches < rules.MinAppLaunchesSinceInstall) {
        return false;
    }
    const double sinceLast = std::chrono::duration<double>(_localNow() - _interstitialLastShowTime).count();
    // Exactly the minimum passes: with 30 seconds required, 29.9 is refused and 30 is accepted.
    return !(sinceLast < static_cast<double>(rules.MinSecondsBetweenInterstitials));
}

bool InterstitialAd::ShowInterstitialInternal(std::function<void()> onClose) {
    if (!_interstitialAdUnit) {
        CloseGuarded(onClose);
        return false;
    }
    auto show = std::make_shared<ShowState>();
    show->OnClose = std::move(onClose);
    std::weak_ptr<InterstitialAd*> self = _self;
    // The unit and the blocker hold copies that share one ShowState. The weak pointer lets a copy
    // outlive the wrapper: the owner's callback then still runs once, without OnAdHidden or any
    // blocker call.
    auto closeSequence = [self, show] {
        if (auto wrapper = self.lock()) {
            (*wrapper)->HandleOnAdHidden(show);
        } else if (!show->WasCallbackInvoked) {
            show->WasCallbackInvoked = true;
            if (show->OnClose) {
                show->OnClose();
            }
        }
    };
    // The unit may run the close sequence inside this call, which is why the flag is tested after
    // either answer.
    if (!_interstitialAdUnit->Show(closeSequence)) {
        Debug::Log("[INTER]: Invoke onclose from not show");
        // A unit that already ran the close action for this refused show has closed it.
        if (!show->WasCallbackInvoked) {
            show->WasCallbackInvoked = true;
            CloseGuarded(show->OnClose);
        }
        return false;
    }
    // Stamped only when the unit accepted the show, so a refusal does not start the spacing wait,
    // while an ad that closed at once does.
    _interstitialLastShowTime = _localNow();
    // Going on would raise OnAdShown after OnAdHidden and put up a blocker whose close sequence
    // has already been spent.
    if (show->WasCallbackInvoked) {
        return true; // the unit closed the ad while it was showing it
    }
    if (_adsUi != nullptr) {
        _adsUi->ShowBlocker(closeSequence);
    }
    Internal::RaiseGuarded(OnAdShown, "OnAdShown", Format);
    return true;
}

void InterstitialAd::HandleOnAdHidden(const std::shared_ptr<ShowState>& show) {
    if (show->WasCallbackInvoked) {
        return;
    }
    show->WasCallbackInvoked = true;
    Internal::RaiseGuarded(OnAdHidden, "OnAdHidden", Format);
    if (_adsUi != nullptr) {
        // Hidden before the owner's callback, which may request the next interstitial; the other
        // order would take down that ad's new blocker.
        _adsUi->HideBlocker();
    }
    // Not caught here: it reaches whoever ran the sequence.
    if (show->OnClose) {
        show->OnClose();
    }
}

// For requests that end inside Show: a throwing callback is logged, so the caller still gets its
// false.
void InterstitialAd::CloseGuarded(const std::function<void()>& onClose) {
    Internal::InvokeGuarded(onClose, "onClose", Format);
}

} // namespace Plinth::Modules::Advertisement::Wrappers
