#pragma once
// The interstitial placement: the game asks for an ad at a named moment of play, the show
// rules decide (a probability per moment or custom event name, then the install age,
// games, launches and the interval since the last interstitial), the unit shows, the tap
// blocker covers the screen while the ad is up, and the caller's close action runs exactly
// once per show, whether an ad came up or not. Before the ads module binds a unit the
// wrapper is inert: every request closes at once and counts nothing. Main thread only.
#include "Plinth/Modules/Advertisement/Common/CustomInterstitialShowEvents.h"
#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"
#include "Plinth/Modules/Advertisement/InterstitialShowEvent.h"
#include "Plinth/Modules/Advertisement/Wrappers/IAdWrapper.h"
#include "Plinth/Time/DateTime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::CustomEvents {
class ICustomEventLib;
}
namespace Plinth::Modules::Advertisement {
class AdsUi;
}
namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits {
class IInterstitialUnit;
}

namespace Plinth::Modules::Advertisement::Wrappers {

class InterstitialAd final : public IAdWrapper {
public:
    /// The local time now (the interval rule); tests step their own.
    using LocalClock = std::function<Time::DateTime()>;
    /// A number drawn uniformly from 0.001 to 1, both ends included.
    using RandomSource = std::function<float()>;

    /// Empty arguments take the device's local clock and the shared random source.
    explicit InterstitialAd(LocalClock localNow = {}, RandomSource random = {});
    ~InterstitialAd() override;
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    std::string GetAdUnitId() const override;
    const std::shared_ptr<Mediation::Api::AdUnits::IInterstitialUnit>& GetUnit() const { return _interstitialAdUnit; }
    /// The overlays of the current setup (the ads debug page tints its blocker); null before
    /// the first setup. Owned by the ads module.
    AdsUi* GetAdsUi() const { return _adsUi; }
    const Common::CustomInterstitialShowEvents* GetCustomInterstitialShowEvents() const {
        return _customInterstitialShowEvents ? &*_customInterstitialShowEvents : nullptr;
    }

    /// Binds a setup: the unit, the source of the player's counters (may be null: they
    /// read 0), a copy of the configuration and the blocker (may be null; the ads module
    /// owns it). Reloads the custom counters and forgets the last show time.
    void Initialize(std::shared_ptr<Mediation::Api::AdUnits::IInterstitialUnit> interstitialAdUnit,
                    CustomEvents::ICustomEventLib* customEvents, const AdsConfig& adsConfig, AdsUi* adsUi);

    /// With the probability of `eventName` in the configuration.
    bool Show(InterstitialShowEvent eventName, std::function<void()> onClose);
    /// A custom event name: its own probability when it has one, else its counter decides
    /// (the N-th occurrence shows with probability 1).
    bool Show(const std::string& eventName, std::function<void()> onClose);
    /// True when an ad was put on screen; `onClose` (may be empty) runs exactly once,
    /// at once when nothing shows, else when the ad is over.
    bool Show(float probability, std::function<void()> onClose);

    /// `probability` reaches a number drawn as the show rule draws it.
    static bool IsBelowProbability(float probability);

private:
    struct ShowState;

    bool PassesShowRule(float probability) const;
    bool ShowInterstitialInternal(std::function<void()> onClose);
    void HandleOnAdHidden(const std::shared_ptr<ShowState>& show);
    static void CloseGuarded(const std::function<void()>& onClose);

    std::shared_ptr<Mediation::Api::AdUnits::IInterstitialUnit> _interstitialAdUnit;
    std::optional<Common::CustomInterstitialShowEvents> _customInterstitialShowEvents;
    AdsConfig _adsConfig;
    AdsUi* _adsUi = nullptr;                               ///< owned by the ads module; may be null
    CustomEvents::ICustomEventLib* _customEvents = nullptr; ///< a module kept for the run; may be null
    Time::DateTime _interstitialLastShowTime = Time::DateTime::MinValue();
    LocalClock _localNow;
    RandomSource _random;
    bool _initialized = false;
    /// Close actions handed to the unit and the blocker hold this weakly, so a late one
    /// after the wrapper is gone does nothing of the wrapper's.
    std::shared_ptr<InterstitialAd*> _self;
};

} // namespace Plinth::Modules::Advertisement::Wrappers
