/*
 * Adds an on-screen refresh clock to the banner base. SetVisibility pauses or resumes the base's
 * refresh timer, and each loaded ad restarts the count or, while hidden, clears it. Resuming gives
 * way to a pending load or retry, so the two kinds of load do not compete.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

// A time of 0 or -1 becomes 20 s for refresh and 10 s for retry, so the base is always given a
// positive refresh time and makes a refresh timer.
AdmobFooter::AdmobFooter(std::unique_ptr<Api::Clients::IAdmobFooterClient> client,
                         Common::PaidEventsSender* paidEventsSender, float refreshTimeInSeconds,
                         float tryAgainTimeInSeconds)
    : AAdmobBanner(std::move(client), paidEventsSender,
                   refreshTimeInSeconds > 0.0f ? refreshTimeInSeconds : RefreshTimeInSeconds,
                   tryAgainTimeInSeconds > 0.0f ? tryAgainTimeInSeconds : TryAgainTimeInSeconds) {
    // Called here and not by the base constructor, because during base construction virtual calls
    // such as GetClassName would not reach this class.
    Begin();
}

std::int32_t AdmobFooter::GetImpressionCount() const { return EventManager::Instance().GetImpressionBanner(); }

bool AdmobFooter::SetVisibility(bool setToVisible) {
    const bool changed = AAdmobBanner::SetVisibility(setToVisible);
    // Whatever the base did: the refresh counts time on screen only.
    if (IsCurrentlyVisible()) {
        ResumeRefreshTimer();
    } else {
        PauseRefreshTimer();
    }
    return changed;
}

void AdmobFooter::HandleOnAdOpening() { EventManager::Instance().EmitClickBanner(); }

void AdmobFooter::HandleOnAdLoaded() {
    AAdmobBanner::HandleOnAdLoaded();
    Common::AdTimer* refresh = RefreshTimer();
    if (refresh == nullptr) {
        return;
    }
    // A new ad gets a full period of its own. If it arrives while hidden, the paused remainder of
    // the previous ad is dropped, so the next showing starts from the whole 20 s.
    if (IsCurrentlyVisible()) {
        refresh->Start();
    } else if (!refresh->IsIdle()) {
        refresh->Stop();
    }
}

void AdmobFooter::EmitShowImpression() {
    AAdmobBanner::EmitShowImpression();
    EventManager::Instance().EmitImpressionBanner();
}

void AdmobFooter::PauseRefreshTimer() {
    Common::AdTimer* refresh = RefreshTimer();
    // An idle timer stays idle, so that ResumeRefreshTimer later starts it instead of resuming it.
    if (refresh != nullptr && !refresh->IsPaused() && !refresh->IsIdle()) {
        refresh->Pause();
        Debug::LogFormat("AdmobBanner: PAUSED Refresh Timer ({0}s)", refresh->GetRemainingTimeInSeconds());
    }
}

// A timer already running is left alone, so showing a visible footer again with 8 s left does not
// put the count back to 20 s.
void AdmobFooter::ResumeRefreshTimer() {
    Common::AdTimer* refresh = RefreshTimer();
    if (refresh == nullptr || GetLoadingState() == Api::LoadingState::Requested) {
        return; // the pending load's result starts the timer
    }
    const Common::AdTimer* retry = TryAgainTimer();
    if (retry != nullptr && retry->IsRunning()) {
        return; // the retry loads first
    }
    if (refresh->IsIdle()) {
        refresh->Start();
    } else if (refresh->IsPaused()) {
        refresh->Resume();
    }
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
