/*
 * Places and refreshes a medium-rectangle ad on top of the shared banner base. The base owns the
 * client and does the loading, while this class keeps a second, typed pointer to the same object
 * so it can set positions. Hiding the ad is what triggers a refresh: the age of the last loaded ad
 * is compared with the refresh time and a new request may follow. Both placement methods end in
 * the client's SetPosition with whole screen pixels.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobMediation.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

// The delegated constructor takes the pointer by rvalue reference, so nothing is moved while the
// arguments are evaluated and client.get() is still valid in whichever order they run.
AdmobMrec::AdmobMrec(std::unique_ptr<Api::Clients::IAdmobMrecClient> client, Common::PaidEventsSender* paidEventsSender,
                     float refreshTimeInSeconds, float tryAgainTimeInSeconds)
    : AdmobMrec(client.get(), std::move(client), paidEventsSender, refreshTimeInSeconds, tryAgainTimeInSeconds) {}

AdmobMrec::AdmobMrec(Api::Clients::IAdmobMrecClient* mrecClient, std::unique_ptr<Api::Clients::IAdmobMrecClient>&& client,
                     Common::PaidEventsSender* paidEventsSender, float refreshTimeInSeconds,
                     float tryAgainTimeInSeconds)
    : AAdmobBanner(std::move(client), paidEventsSender, -1.0f,
                   tryAgainTimeInSeconds > 0.0f ? tryAgainTimeInSeconds : TryAgainTimeInSeconds),
      _mrecClient(mrecClient),
      _currentRefreshTime(refreshTimeInSeconds > 0.0f ? refreshTimeInSeconds : RefreshTimeInSeconds) {
    // Runs in this body, not in the base constructor, so the typed pointer and refresh time are
    // set and virtual calls reach this class's overrides.
    Begin();
}

std::int32_t AdmobMrec::GetImpressionCount() const { return EventManager::Instance().GetImpressionMrec(); }

// The raw pointer isn't cleared when the base lets its client go, so check the base's client
// before each use.
Api::Clients::IAdmobMrecClient* AdmobMrec::MrecClient() const { return Client() != nullptr ? _mrecClient : nullptr; }

bool AdmobMrec::SetVisibility(bool setToVisible) {
    if (!AAdmobBanner::SetVisibility(setToVisible)) {
        return false;
    }
    if (setToVisible) {
        return true;
    }
    // An ad older than the refresh time (or none yet) is replaced while nobody sees it.
    const auto loadedAt = GetLastLoadedGameTime();
    // The empty check comes first and guards the dereference. With a 60 s refresh time, an ad aged
    // exactly 60 s stays and one aged 61 s is replaced.
    const bool isOld = !loadedAt || Engine::Time::GetUnscaledTime() - *loadedAt > _currentRefreshTime;
    if (isOld && GetLoadingState() != Api::LoadingState::Requested) {
        if (Common::AdTimer* retry = TryAgainTimer(); retry != nullptr) {
            // A retry left running could start a second request on top of the one made here.
            retry->Stop();
        }
        LoadAd();
    }
    return true;
}

void AdmobMrec::SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) {
    Api::Clients::IAdmobMrecClient* client = MrecClient();
    if (client == nullptr) {
        return;
    }
    float left = static_cast<float>(x);
    float top = static_cast<float>(y);
    if (shouldTransposePivotOnTopLeft) {
        const Engine::Vector2 size = GetAdSizeInPixels();
        // For a centre x of 540 and an ad 900 pixels wide, left becomes 540 - 450 = 90.
        left -= size.x / 2.0f;
        top -= size.y / 2.0f;
    }
    client->SetPosition(static_cast<int>(std::trunc(left)), static_cast<int>(std::trunc(top)));
}

void AdmobMrec::SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop) {
    Api::Clients::IAdmobMrecClient* client = MrecClient();
    if (client == nullptr) {
        return;
    }
    const float density = Clients::ZelkAdmobMediation::Instance().GetDeviceDensity();
    // Written as a negated comparison so that a NaN density is refused too, before it is used as a
    // divisor.
    if (!(density > 0.0f) || !std::isfinite(horizontalPercentageFromLeft) || !std::isfinite(verticalPercentageFromTop)) {
        Debug::LogWarning("AdmobMrec: cannot place by percentage without a screen density or with a bad fraction");
        return;
    }
    // The free room around the 300 x 250 dp rectangle, in dp, placed by the fractions and
    // handed on in screen pixels like every other position (halves round to even).
    const float freeWidthDp = static_cast<float>(Engine::Screen::GetWidth()) / density - MrecWidth;
    const float freeHeightDp = static_cast<float>(Engine::Screen::GetHeight()) / density - MrecHeight;
    // A 1080 pixel width at density 3 is 360 dp, leaving 60 dp free; fraction 0.5 gives 30 dp, so
    // x is 90 pixels.
    const double x = std::nearbyint(static_cast<double>(freeWidthDp * horizontalPercentageFromLeft * density));
    const double y = std::nearbyint(static_cast<double>(freeHeightDp * verticalPercentageFromTop * density));
    client->SetPosition(static_cast<int>(x), static_cast<int>(y));
}

bool AdmobMrec::ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage) {
    SetVisibility(true);
    SetPositionBasedOnPercentage(horizontalPercentage, verticalPercentage);
    return true;
}

void AdmobMrec::HandleOnAdOpening() { EventManager::Instance().EmitClickMrec(); }

void AdmobMrec::EmitShowImpression() {
    AAdmobBanner::EmitShowImpression();
    EventManager::Instance().EmitImpressionMrec();
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
