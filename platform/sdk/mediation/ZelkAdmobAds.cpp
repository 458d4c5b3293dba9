/*
 * Runs the life of an ad: load, show, hide and destroy, for banners and full-screen ads alike. The
 * public classes are thin shells around a shared AdObject, and the free functions below do the
 * work on it. A load picks its outcome at once and posts the answer to MediationCore, which
 * delivers the callback later; drawing is left to AdStage. The ad's mutex guards the flags and the
 * callback that the posted answer shares with the caller, and Destroyed, once set, is not cleared
 * here.
 */
#include "platform/sdk/mediation/ZelkAdmobAds.h"

#include "platform/engine/Screen.h"
#include "platform/sdk/mediation/Internal/AdStage.h"
#include "platform/sdk/mediation/Internal/MediationCore.h"

#include <algorithm>
#include <utility>

namespace Mediation {

using Internal::AdObject;
using Internal::AdStage;
using Internal::MediationCore;

const char* ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Footer:
        return "footer";
    case AdFormat::Mrec:
        return "mrec";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    }
    return "footer";
}

namespace {

std::shared_ptr<AdObject> MakeAd(AdFormat format, const std::string& adUnitId, std::shared_ptr<IZelkAdCallback> callback) {
    auto ad = std::make_shared<AdObject>();
    ad->Format = format;
    ad->AdUnitId = adUnitId;
    // The folder is fixed when the ad is made, so its later loads use this folder's settings and
    // script even if the current data folder changes.
    ad->Folder = MediationCore::Get().Folder();
    ad->Callback = std::move(callback);
    return ad;
}

bool IsDestroyed(const AdObject& ad) {
    std::lock_guard lock(ad.Mutex);
    return ad.Destroyed;
}

// A load: answered after the latency by the script or the fill rate. A load while one is
// under way is the same request.
void Load(const std::shared_ptr<AdObject>& ad) {
    {
        std::lock_guard lock(ad->Mutex);
        if (ad->Destroyed || ad->Loading) {
            return;
        }
        // Set under the same lock as the test above, so two calls cannot both start a request. The
        // posted answer clears it.
        ad->Loading = true;
    }
    // The outcome is drawn now and not when the answer is due, so scripted answers are handed out
    // in the order of the load calls.
    const LoadOutcome outcome = MediationCore::NextOutcome(*ad->Folder);
    int latency = 0;
    std::string reason;
    {
        // Latency and reason are copied out here; settings replaced while the load is under way do
        // not alter its answer.
        std::lock_guard lock(ad->Folder->Mutex);
        latency = ad->Folder->Settings.LoadLatencyMs;
        reason = outcome == LoadOutcome::Error ? ad->Folder->Settings.FailureReason : ad->Folder->Settings.NoFillReason;
    }
    // The lambda holds its own reference, which keeps the ad object alive until the answer has
    // run, even if the banner or full-screen ad is gone by then.
    MediationCore::Get().PostAfter(latency, [ad, outcome, reason, latency] {
        {
            std::lock_guard lock(ad->Mutex);
            // The ad may have been destroyed during the latency; then nothing is logged or called
            // back.
            if (ad->Destroyed) {
                return;
            }
            ad->Loading = false;
            // A failed reload does not take away an ad that is already there: with Loaded true, a
            // no_fill leaves it true and Fills unchanged.
            ad->Loaded = ad->Loaded || outcome == LoadOutcome::Fill;
            // Stays true after a full-screen show has cleared Loaded, so the adapter name remains
            // known.
            ad->Served = ad->Served || ad->Loaded;
            ad->Fills += outcome == LoadOutcome::Fill ? 1 : 0;
        }
        const char* result = outcome == LoadOutcome::Fill ? "fill" : outcome == LoadOutcome::NoFill ? "no_fill" : "error";
        nlohmann::json extra = {{"result", result}, {"latency_ms", latency}};
        if (outcome != LoadOutcome::Fill) {
            extra["reason"] = reason;
        }
        Internal::Log(ad, "load", std::move(extra));
        MediationCore::Get().CallBack(ad, [outcome, reason](IZelkAdCallback& callback) {
            if (outcome == LoadOutcome::Fill) {
                callback.onAdLoaded();
            } else {
                callback.onAdFailedToLoad(reason);
            }
        });
    });
}

void Destroy(const std::shared_ptr<AdObject>& ad) {
    if (!ad) {
        return;
    }
    {
        // Waits for a callback under way: after this none runs.
        std::lock_guard callbackLock(ad->CallbackMutex);
        std::lock_guard lock(ad->Mutex);
        // Makes a second call harmless, as when an explicit Destroy is followed by the destructor.
        if (ad->Destroyed) {
            return;
        }
        ad->Destroyed = true;
        ad->Callback = nullptr;
    }
    // The stage is told after both locks are released, and only the first Destroy gets this far.
    if (AdStage* stage = AdStage::Find()) {
        stage->Remove(*ad);
    }
}

// An ad has been served: the adapter that served it is known.
bool Served(const std::shared_ptr<AdObject>& ad) {
    std::lock_guard lock(ad->Mutex);
    return ad->Served && !ad->Destroyed;
}

bool IsLoaded(const std::shared_ptr<AdObject>& ad) {
    if (!ad) {
        return false;
    }
    std::lock_guard lock(ad->Mutex);
    return ad->Loaded && !ad->Destroyed;
}

// A full-screen show uses the loaded ad up.
bool ShowFullScreen(const std::shared_ptr<AdObject>& ad) {
    if (!IsLoaded(ad)) {
        return false;
    }
    AdStage* stage = AdStage::Get();
    if (stage == nullptr || !stage->OpenFullScreen(ad)) {
        return false;
    }
    {
        std::lock_guard lock(ad->Mutex);
        // Cleared only once the stage has accepted the ad; a refused show leaves it loaded for
        // another try.
        ad->Loaded = false;
    }
    MediationCore::Get().ReportImpression(ad, true);
    return true;
}

} // namespace

// Unit id and callback stay empty until Initialize binds them.
ZelkAdmobBanner::ZelkAdmobBanner(AdFormat format) : _ad(MakeAd(format, "", nullptr)) {}

ZelkAdmobBanner::~ZelkAdmobBanner() { Mediation::Destroy(_ad); }

void ZelkAdmobBanner::Initialize(const std::string& adUnitId, std::shared_ptr<IZelkAdCallback> callback,
                                 bool registerAsActivityLifecycleCallbacks) {
    std::lock_guard lock(_ad->Mutex);
    _ad->AdUnitId = adUnitId;
    _ad->Callback = std::move(callback);
    _registerForLifecycle = registerAsActivityLifecycleCallbacks;
}

// The namespace is spelled out because the member Load would otherwise hide the free function;
// Destroy and IsLoaded do the same.
void ZelkAdmobBanner::Load() { Mediation::Load(_ad); }

void ZelkAdmobBanner::Show() {
    if (IsDestroyed(*_ad)) {
        return;
    }
    _ad->Visible = true;
    // Drawn now when an ad is there, else by the stage once one comes.
    if (AdStage* stage = AdStage::Get()) {
        stage->ShowBanner(_ad);
    }
}

void ZelkAdmobBanner::Show(int x, int y) {
    // Stores the place first, so that a hidden banner first appears at the right spot.
    SetPosition(x, y);
    Show();
}

void ZelkAdmobBanner::Hide() {
    _ad->Visible = false;
    if (AdStage* stage = AdStage::Find()) {
        stage->HideBanner(*_ad);
    }
}

void ZelkAdmobBanner::SetPositionTop() {
    // Drops a position given in pixels, so that it no longer competes with the choice of top or
    // bottom.
    _ad->HasPosition = false;
    _ad->OnTop = true;
    if (_ad->Visible) {
        Show();
    }
}

void ZelkAdmobBanner::SetPositionBottom() {
    _ad->HasPosition = false;
    _ad->OnTop = false;
    if (_ad->Visible) {
        Show();
    }
}

void ZelkAdmobBanner::SetPosition(int x, int y) {
    _ad->HasPosition = true;
    _ad->X = x;
    _ad->Y = y;
    if (_ad->Visible) {
        Show();
    }
}

void ZelkAdmobBanner::Destroy() { Mediation::Destroy(_ad); }

float ZelkAdmobBanner::GetHeightInPixels() const {
    // 160 dpi is one pixel per dp. At 320 dpi the density is 2, so a footer is 100 pixels high and
    // an mrec 500. The floor of 1 keeps the result above zero when the dpi is reported as 0.
    const float density = std::max(Engine::Screen::GetDpi(), 1.0f) / 160.0f;
    return (_ad->Format == AdFormat::Mrec ? 250.0f : 50.0f) * density;
}

float ZelkAdmobBanner::GetWidthInPixels() const {
    const float density = std::max(Engine::Screen::GetDpi(), 1.0f) / 160.0f;
    return (_ad->Format == AdFormat::Mrec ? 300.0f : 320.0f) * density;
}

std::string ZelkAdmobBanner::GetMediationAdapterClassName() const {
    // Empty before the first fill and again after Destroy.
    return Served(_ad) ? MediationCore::AdapterClassName : "";
}

ZelkAdmobFullScreenAd::ZelkAdmobFullScreenAd(AdFormat format, const std::string& adUnitId,
                                             std::shared_ptr<IZelkAdCallback> callback)
    : _ad(MakeAd(format, adUnitId, std::move(callback))) {}
ZelkAdmobFullScreenAd::~ZelkAdmobFullScreenAd() { Mediation::Destroy(_ad); }
void ZelkAdmobFullScreenAd::Load() { Mediation::Load(_ad); }
bool ZelkAdmobFullScreenAd::IsLoaded() const { return Mediation::IsLoaded(_ad); }
bool ZelkAdmobFullScreenAd::Show() { return ShowFullScreen(_ad); }
void ZelkAdmobFullScreenAd::Destroy() { Mediation::Destroy(_ad); }
std::string ZelkAdmobFullScreenAd::GetMediationAdapterClassName() const {
    return Served(_ad) ? MediationCore::AdapterClassName : "";
}

} // namespace Mediation
