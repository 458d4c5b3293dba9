#include "game/presentation/Adapters/PlinthAdsWrapper.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "game/presentation/Adapters/AdsModuleAccess.h"
#include "game/presentation/Sounds/MusicController.h"

#include <exception>

namespace BlockPuzzle {

using Plinth::Modules::Advertisement::AdVisibilityBan;
using Plinth::Modules::Advertisement::AdVisibilityBanHandle;
using Plinth::Modules::Advertisement::AdVisibilityBanManager;

namespace {

void RunGuarded(const std::function<void()>& action, const char* what) {
    if (!action) {
        return;
    }
    try {
        action();
    } catch (const std::exception& e) {
        Plinth::Debug::LogErrorFormat("PlinthAdsWrapper: {0} threw: {1}", what, e.what());
    }
}

} // namespace

PlinthAdsWrapper::PlinthAdsWrapper() : _access(std::make_shared<AdsModuleAccess>()) {}

PlinthAdsWrapper::~PlinthAdsWrapper() = default;

void PlinthAdsWrapper::SetModuleAccess(std::shared_ptr<IAdsModuleAccess> access) {
    _access = access ? std::move(access) : std::make_shared<AdsModuleAccess>();
}

void PlinthAdsWrapper::ShowNewGameInterstitial(std::function<void()> onClose) {
    ShowInterstitial(InterstitialShowEvent::NewGame, std::move(onClose));
}

void PlinthAdsWrapper::ShowEndGameBeforeResultsInterstitial(std::function<void()> onClose) {
    ShowInterstitial(InterstitialShowEvent::EndGameBeforeResults, std::move(onClose));
}

void PlinthAdsWrapper::ShowBackFromBackgroundInterstitial() {
    ShowInterstitial(InterstitialShowEvent::BackFromBackground, {});
}

bool PlinthAdsWrapper::IsReady() const { return _access->IsReady(); }
bool PlinthAdsWrapper::HasRewarded() const { return _access->HasRewarded(); }
bool PlinthAdsWrapper::IsRewardedAvailable() const { return _access->IsRewardedAvailable(); }
bool PlinthAdsWrapper::HasInterstitial() const { return _access->HasInterstitial(); }

bool PlinthAdsWrapper::ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> onClose) {
    if (!_access->IsReady() || !_access->HasInterstitial()) {
        RunGuarded(onClose, "the interstitial's close action");
        return false;
    }
    MuteMusic();
    // One close per show, whatever the unit calls: the first call runs it, later ones
    // find it spent. The wrapper lives for the run; the handle only guards the quit.
    struct Show {
        std::function<void()> OnClose;
        bool Closed = false;
    };
    auto show = std::make_shared<Show>();
    show->OnClose = std::move(onClose);
    const Engine::Handle<PlinthAdsWrapper> self(this);
    auto closeAction = [self, show] {
        if (show->Closed) {
            return;
        }
        show->Closed = true;
        const std::function<void()> action = std::move(show->OnClose);
        show->OnClose = nullptr;
        // The music comes back even when the caller's action throws.
        RunGuarded(action, "the interstitial's close action");
        if (PlinthAdsWrapper* wrapper = self.Get()) {
            wrapper->RestoreMusic();
        }
    };
    const bool began = _access->ShowInterstitial(showEvent, closeAction);
    if (!began && !show->Closed) {
        // No show began and the unit did not close it: nothing else will.
        closeAction();
    }
    return began;
}

bool PlinthAdsWrapper::ShowRewarded(std::function<void()> onRewardUser, std::function<void()> onAdCancelled) {
    // At most one answer per show: a unit that rewards and then reports the close as a
    // cancel (or answers twice) reaches the game once.
    auto answered = std::make_shared<bool>(false);
    IAdsModuleAccess::RewardedActions actions;
    actions.OnRewardUser = [answered, action = std::move(onRewardUser)] {
        if (!*answered) {
            *answered = true;
            RunGuarded(action, "the rewarded video's reward action");
        }
    };
    actions.OnAdCancelled = [answered, action = std::move(onAdCancelled)] {
        if (!*answered) {
            *answered = true;
            RunGuarded(action, "the rewarded video's cancel action");
        }
    };
    const bool started = _access->ShowRewarded(actions);
    if (!started) {
        // No show began: the caller goes on by itself, so a late call from the unit is dropped.
        *answered = true;
    }
    return started;
}

bool PlinthAdsWrapper::AddVisibilityBan(BraskAdType adType, const std::string& reason) {
    return AdVisibilityBanManager::AddBan(adType, BanFor(adType, reason));
}

bool PlinthAdsWrapper::RemoveVisibilityBan(BraskAdType adType, const std::string& reason) {
    return AdVisibilityBanManager::RemoveBan(adType, BanFor(adType, reason));
}

AdVisibilityBanHandle PlinthAdsWrapper::BanFor(BraskAdType adType, const std::string& reason) {
    const AdVisibilityBanHandle& settings = AdVisibilityBanManager::SettingsAdVisibilityBan();
    if (settings && reason == settings->GetBanReason()) {
        // The settings screen shares its ban with whatever it opens.
        return settings;
    }
    AdVisibilityBanHandle& ban = _bans[{adType, reason}];
    if (!ban) {
        ban = std::make_shared<const AdVisibilityBan>(reason);
    }
    return ban;
}

void PlinthAdsWrapper::MuteMusic() {
    MusicController* music = MusicController::Instance();
    if (_playingInterstitialCount == 0) {
        _wasMusicEnabledBeforePlayInterstitial = music != nullptr && music->IsMusicOn();
    }
    if (_wasMusicEnabledBeforePlayInterstitial && music != nullptr) {
        music->SetMusicStatus(false);
    }
    ++_playingInterstitialCount;
}

void PlinthAdsWrapper::RestoreMusic() {
    const int before = _playingInterstitialCount;
    if (before > 0) {
        --_playingInterstitialCount;
    }
    if (before == 1 && _wasMusicEnabledBeforePlayInterstitial) {
        if (MusicController* music = MusicController::Instance()) {
            music->SetMusicStatus(true);
        }
    }
}

} // namespace BlockPuzzle
