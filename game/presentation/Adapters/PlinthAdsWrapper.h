#pragma once
// The game's ads adapter over the framework's ads module: the three interstitials of the
// game, the rewarded video of the revive and the screens' visibility bans. The music is
// off while interstitials show: it goes off when the first of them begins and comes back
// after the last close, and only when it was on before.
//
// Whatever the ad unit calls, each show ends once: the close action runs exactly once
// (a second call from the unit is ignored, and one the unit never makes when it reports
// that no show began is made here), and a rewarded show gives at most one answer.
// Created on first use and kept for the whole run, so the count of shows in progress
// spans scenes. Main thread only.
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "Plinth/PersistentSingletonComponent.h"
#include "game/rules/IGameAds.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace BlockPuzzle {

class IAdsModuleAccess;

class PlinthAdsWrapper final : public Plinth::PersistentSingletonComponent<PlinthAdsWrapper>, public IGameAds {
public:
    PlinthAdsWrapper();
    ~PlinthAdsWrapper() override;

    /// Replaces what the wrapper reads of the ads module (tests); null: the module itself.
    void SetModuleAccess(std::shared_ptr<IAdsModuleAccess> access);

    /// A new game from the new-game panel; `onClose` restarts the game.
    void ShowNewGameInterstitial(std::function<void()> onClose);
    /// The end of a game before its result screen; `onClose` shows it.
    void ShowEndGameBeforeResultsInterstitial(std::function<void()> onClose);
    /// The app got the focus back.
    void ShowBackFromBackgroundInterstitial();

    // ---- IGameAds ----
    bool IsReady() const override;
    bool HasRewarded() const override;
    bool IsRewardedAvailable() const override;
    bool ShowRewarded(std::function<void()> onRewardUser, std::function<void()> onAdCancelled) override;
    bool HasInterstitial() const override;
    /// With the module ready and an interstitial unit: the music off, then the unit's show,
    /// whose close runs `onClose` and brings the music back. Otherwise `onClose` at once and
    /// the music untouched. True when a show began.
    bool ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> onClose) override;
    bool AddVisibilityBan(BraskAdType adType, const std::string& reason) override;
    bool RemoveVisibilityBan(BraskAdType adType, const std::string& reason) override;

    /// Interstitial shows begun and not yet closed.
    int GetPlayingInterstitialCount() const { return _playingInterstitialCount; }

private:
    void MuteMusic();
    void RestoreMusic();
    Plinth::Modules::Advertisement::AdVisibilityBanHandle BanFor(BraskAdType adType, const std::string& reason);

    std::shared_ptr<IAdsModuleAccess> _access;
    /// The music was on when the first of the interstitials now in progress began.
    bool _wasMusicEnabledBeforePlayInterstitial = false;
    int _playingInterstitialCount = 0;
    std::map<std::pair<BraskAdType, std::string>, Plinth::Modules::Advertisement::AdVisibilityBanHandle> _bans;
};

} // namespace BlockPuzzle
