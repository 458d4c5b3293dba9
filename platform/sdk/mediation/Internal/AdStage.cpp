/*
 * Draws test ads as engine objects under one canvas and passes presses on them to MediationCore as
 * reports. Banners sit in a map by ad, and Update calls Draw for each wanted one every frame, so a
 * banner asked for before its load has finished appears once a fill arrives. One full-screen ad at
 * a time lives in _fullScreen, where a set Ad means it is up; its clock advances in Update and
 * decides when an interstitial can be closed and whether a reward is earned. Views are held by
 * handles and checked before use.
 */
#include "platform/sdk/mediation/Internal/AdStage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/OutsideWork.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/mediation/Internal/MediationCore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Mediation::Internal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;

constexpr Color BannerColor{0.16f, 0.47f, 0.80f, 1.0f};
constexpr Color MrecColor{0.55f, 0.30f, 0.75f, 1.0f};
constexpr Color ScreenColor{0.08f, 0.09f, 0.12f, 0.96f};
constexpr Color CardColor{0.96f, 0.62f, 0.18f, 1.0f};
constexpr Color CloseColor{0.92f, 0.92f, 0.92f, 1.0f};
constexpr Color Ink{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color DarkInk{0.1f, 0.1f, 0.1f, 1.0f};

// Pixels per unit of a 160 dpi screen: 320 dpi gives 2. The floor of 1 dpi keeps the sizes above
// zero if the screen reports no density.
float Density() { return std::max(Engine::Screen::GetDpi(), 1.0f) / 160.0f; }

// At 320 dpi an Mrec is 600 x 500 pixels; every other format gets the banner size, 640 x 100.
Vector2 SizeInPixels(AdFormat format) {
    const float density = Density();
    return format == AdFormat::Mrec ? Vector2{300.0f * density, 250.0f * density}
                                    : Vector2{320.0f * density, 50.0f * density};
}

Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, float size, Color color) {
    GameObject* object = GameObject::Create(name, parent);
    GetRectTransform(object)->Stretch();
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetRichText(false);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label is stretched over its parent, so as a raycast target it could take the presses
    // meant for the button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

Button* AddButton(GameObject* parent, const std::string& name, Color color) {
    GameObject* object = GameObject::Create(name, parent);
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    return object->AddComponent<Button>();
}

} // namespace

AdStage* AdStage::Find() { return Engine::FindObjectOfType<AdStage>(true); }

AdStage* AdStage::Get() {
    if (AdStage* stage = Find()) {
        return stage;
    }
    GameObject* root = GameObject::Create("AdsMediationStandIn");
    // Callers must be ready for null; MediationCore::PostAfter then posts its job without waiting.
    if (root == nullptr) {
        return nullptr;
    }
    // Shown ads and pending waits must survive a scene change, so the root object does too.
    Engine::DontDestroyOnLoad(root);
    return root->AddComponent<AdStage>();
}

void AdStage::Awake() {
    auto* canvas = GetGameObject()->AddComponent<Canvas>();
    canvas->SetSortingOrder(SortingOrder);
}

void AdStage::Later(int delayMs, std::function<void()> job) {
    // The delay stands for the ad network's own latency. A run of a fixed number of frames
    // steps them as fast as the machine allows, so there it passes in stepped time: the
    // answer lands on the same frame of every run, as the other stand-ins' answers do,
    // instead of after the run on a fast machine and within it on a slow one.
    if (Engine::OutsideWork::IsFramesRunActive()) {
        // This call takes seconds, so 1500 ms becomes 1.5.
        Engine::CallLater(this, static_cast<float>(delayMs) / 1000.0f, std::move(job), true);
        return;
    }
    Engine::CallLaterRealtime(this, std::chrono::milliseconds(delayMs), std::move(job));
}

void AdStage::ShowBanner(const std::shared_ptr<AdObject>& ad) {
    // Makes the entry on the first show and finds it again later, so a repeated show moves the
    // existing view. The key is a bare pointer; the shared reference stored in the entry keeps the
    // ad alive, so its address cannot pass to another ad meanwhile.
    Banner& banner = _banners[ad.get()];
    banner.Ad = ad;
    Draw(banner, true);
}

// Does nothing until the ad is both wanted and filled, which makes it fit to be called every
// frame. With `place` false, a view that already exists stays where it is and only the impression
// is checked.
void AdStage::Draw(Banner& banner, bool place) {
    const std::shared_ptr<AdObject>& ad = banner.Ad;
    int fills = 0;
    {
        std::lock_guard lock(ad->Mutex);
        if (ad->Destroyed) {
            return;
        }
        fills = ad->Fills;
    }
    if (!ad->Visible || fills == 0) {
        return;
    }
    if (!banner.View.Get()) {
        // A new view has no position yet, so it is placed whatever the caller asked for.
        place = true;
        const bool mrec = ad->Format == AdFormat::Mrec;
        Button* button = AddButton(GetGameObject(), mrec ? "MrecAd" : "FooterAd", mrec ? MrecColor : BannerColor);
        const float density = Density();
        AddLabel(button->GetGameObject(), "Label", mrec ? "Test ad\n300 x 250" : "Test ad  320 x 50",
                 (mrec ? 22.0f : 16.0f) * density, Ink);
        banner.View = button->GetGameObject()->GetHandle();
        // The click handler holds the ad weakly, so that the button does not keep a removed ad
        // alive.
        std::weak_ptr<AdObject> weak = ad;
        banner.Click = button->OnClick.Subscribe([weak] {
            if (auto shown = weak.lock()) {
                MediationCore::Get().ReportClick(shown);
            }
        });
    }
    if (place) {
        Place(banner);
    }
    // One report for each fill seen on screen: with Fills at 1 and ImpressedFill at 0 it reports
    // once, then stays quiet until Fills reaches 2. If two fills arrive between frames, only the
    // newer one is reported.
    if (ad->ImpressedFill != fills) {
        ad->ImpressedFill = fills;
        MediationCore::Get().ReportImpression(ad, false);
    }
}

void AdStage::Place(Banner& banner) {
    GameObject* view = banner.View.Get();
    if (view == nullptr) {
        return;
    }
    RectTransform* rect = GetRectTransform(view);
    const AdObject& ad = *banner.Ad;
    rect->SetSizeDelta(SizeInPixels(ad.Format));
    if (ad.HasPosition) {
        // Top-left corner at (x, y), screen pixels from the screen's top-left corner.
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        // Y is negated because the anchored position grows upwards: an ad at (10, 20) sits at (10,
        // -20) from the top-left anchor.
        rect->SetAnchoredPosition({static_cast<float>(ad.X), -static_cast<float>(ad.Y)});
    } else {
        // Anchor and pivot share this value, so the banner is centred and touches the edge: 1 is
        // the top, 0 the bottom.
        const float y = ad.OnTop ? 1.0f : 0.0f;
        rect->SetAnchors({0.5f, y}, {0.5f, y});
        rect->SetPivot({0.5f, y});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    // Also brings back a view that HideBanner switched off.
    view->SetActive(true);
}

// The entry and its view are kept for the next show. The ad's Visible must be cleared as well, or
// the next Update switches the view on again.
void AdStage::HideBanner(const AdObject& ad) {
    if (auto it = _banners.find(&ad); it != _banners.end()) {
        if (GameObject* view = it->second.View.Get()) {
            view->SetActive(false);
        }
    }
}

bool AdStage::IsBannerShown(int format) const {
    return std::any_of(_banners.begin(), _banners.end(), [format](const auto& entry) {
        const GameObject* view = entry.second.View.Get();
        return static_cast<int>(entry.second.Ad->Format) == format && view != nullptr && view->IsActiveSelf();
    });
}

// Builds the view first and fills _fullScreen afterwards. It reports no impression itself.
bool AdStage::OpenFullScreen(const std::shared_ptr<AdObject>& ad) {
    if (_fullScreen.Ad) {
        return false;
    }
    const bool rewarded = ad->Format == AdFormat::Rewarded;
    const float density = Density();
    GameObject* view = GameObject::Create(rewarded ? "RewardedAd" : "InterstitialAd", GetGameObject());
    GetRectTransform(view)->Stretch();
    view->AddComponent<Image>()->SetColor(ScreenColor); // takes every press behind the ad

    Button* body = AddButton(view, "Creative", CardColor);
    RectTransform* card = GetRectTransform(body->GetGameObject());
    card->SetSizeDelta({300.0f * density, 400.0f * density});
    AddLabel(body->GetGameObject(), "Title", rewarded ? "Test rewarded video" : "Test interstitial", 24.0f * density,
             DarkInk);

    Text* countdown = AddLabel(view, "Countdown", "", 16.0f * density, Ink);
    RectTransform* countdownRect = GetRectTransform(countdown->GetGameObject());
    // Anchored across the whole width, so a width delta of 0 means as wide as the screen; the
    // strip is 60 units high and starts 40 units above the bottom.
    countdownRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    countdownRect->SetPivot({0.5f, 0.0f});
    countdownRect->SetSizeDelta({0.0f, 60.0f * density});
    countdownRect->SetAnchoredPosition({0.0f, 40.0f * density});

    Button* close = AddButton(view, "Close", CloseColor);
    RectTransform* closeRect = GetRectTransform(close->GetGameObject());
    closeRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect->SetPivot({1.0f, 1.0f});
    closeRect->SetSizeDelta({44.0f * density, 44.0f * density});
    closeRect->SetAnchoredPosition({-16.0f * density, -16.0f * density});
    AddLabel(close->GetGameObject(), "Label", "X", 20.0f * density, DarkInk);

    _fullScreen.Ad = ad;
    _fullScreen.Seconds = 0.0f;
    _fullScreen.View = view->GetHandle();
    _fullScreen.CloseButton = close->GetGameObject()->GetHandle();
    _fullScreen.Countdown = Engine::Handle<Text>(countdown);
    _fullScreen.CloseClick = close->OnClick.Subscribe([this] { PressClose(); });
    // Goes through TapAd, so a press on the ad and a direct TapAd call report the same way.
    _fullScreen.BodyClick = body->OnClick.Subscribe([this] { TapAd(static_cast<int>(_fullScreen.Ad->Format)); });
    _fullScreen.BackKey = Engine::ModalDialogs::Open(Engine::CallWhileAlive(this, &AdStage::OnBackKey));
    // Sets the countdown and the close button before the first frame is drawn; it reads
    // _fullScreen.Ad, so the record must be filled by now.
    RefreshFullScreen();
    return true;
}

void AdStage::Update() {
    for (auto& [key, banner] : _banners) {
        const Engine::GameObject* view = banner.View.Get();
        if (banner.Ad->Visible) {
            // Places the banner again only when its view is gone or switched off. A changed
            // position of a shown banner therefore takes effect through ShowBanner, not here.
            Draw(banner, view == nullptr || !view->IsActiveSelf());
        }
    }
    if (_fullScreen.Ad) {
        // Unscaled time keeps the countdown running while the game has its time scale at 0.
        _fullScreen.Seconds += Engine::Time::GetUnscaledDeltaTime();
        RefreshFullScreen();
    }
}

bool AdStage::IsCloseButtonShown() const {
    if (!_fullScreen.Ad) {
        return false;
    }
    if (_fullScreen.Ad->Format == AdFormat::Rewarded) {
        // A rewarded ad can be closed at any moment; closing early costs the reward, as
        // CloseFullScreen decides.
        return true;
    }
    std::lock_guard lock(_fullScreen.Ad->Folder->Mutex);
    return _fullScreen.Seconds >= _fullScreen.Ad->Folder->Settings.InterstitialCloseDelaySeconds;
}

void AdStage::RefreshFullScreen() {
    float duration = 0.0f;
    {
        // This lock has to end before IsCloseButtonShown is called below: for an interstitial that
        // takes the same mutex, which is not recursive.
        std::lock_guard lock(_fullScreen.Ad->Folder->Mutex);
        duration = _fullScreen.Ad->Format == AdFormat::Rewarded
                       ? _fullScreen.Ad->Folder->Settings.RewardedDurationSeconds
                       : _fullScreen.Ad->Folder->Settings.InterstitialCloseDelaySeconds;
    }
    // Rounded up, so 0 appears only once the full time has passed: 5 s with 3.2 s shown leaves 1.8
    // and reads as 2.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, duration - _fullScreen.Seconds)));
    std::string text;
    if (_fullScreen.Ad->Format == AdFormat::Rewarded) {
        text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
    } else if (left > 0) {
        text = "Close in " + std::to_string(left) + " s";
    }
    if (Text* countdown = _fullScreen.Countdown.Get()) {
        countdown->SetText(text);
    }
    if (GameObject* close = _fullScreen.CloseButton.Get()) {
        close->SetActive(IsCloseButtonShown());
    }
}

// Answers false, and changes nothing, when no ad is up or its close button is not there yet.
bool AdStage::PressClose() {
    if (!IsCloseButtonShown()) {
        return false;
    }
    CloseFullScreen(true);
    return true;
}

void AdStage::OnBackKey() {
    if (_fullScreen.Ad && _fullScreen.Ad->Format == AdFormat::Interstitial) {
        PressClose(); // refused while the close button is not there yet
    }
}

void AdStage::CloseFullScreen(bool report) {
    // The record is moved out and reset before anything is reported, so the stage already counts
    // as free and another ad can open. The local copy keeps the ad alive until the end.
    FullScreen shown = std::move(_fullScreen);
    // Moving empties the ad reference but leaves Seconds as it was, so the record is reset
    // explicitly.
    _fullScreen = FullScreen();
    if (GameObject* view = shown.View.Get()) {
        view->SetActive(false);
        Engine::Destroy(view);
    }
    if (report) {
        bool earned = false;
        if (shown.Ad->Format == AdFormat::Rewarded) {
            std::lock_guard lock(shown.Ad->Folder->Mutex);
            // The reward depends only on time shown: with a duration of 5 s, closing at 4.9 s
            // earns nothing and closing at 5 s earns it.
            earned = shown.Seconds >= shown.Ad->Folder->Settings.RewardedDurationSeconds;
        }
        MediationCore::Get().ReportClose(shown.Ad, earned);
    }
}

// The full-screen ad is tried first, then the banners. A hidden banner does not count, and at most
// one ad is reported per call.
bool AdStage::TapAd(int format) {
    if (_fullScreen.Ad && static_cast<int>(_fullScreen.Ad->Format) == format) {
        MediationCore::Get().ReportClick(_fullScreen.Ad);
        return true;
    }
    for (const auto& [key, banner] : _banners) {
        const GameObject* view = banner.View.Get();
        if (static_cast<int>(banner.Ad->Format) == format && view != nullptr && view->IsActiveSelf()) {
            MediationCore::Get().ReportClick(banner.Ad);
            return true;
        }
    }
    return false;
}

// Drops the stage's own references to the ad, so the caller must hold one for as long as it uses
// `ad`.
void AdStage::Remove(const AdObject& ad) {
    if (_fullScreen.Ad.get() == &ad) {
        CloseFullScreen(false);
    }
    if (auto it = _banners.find(&ad); it != _banners.end()) {
        if (GameObject* view = it->second.View.Get()) {
            Engine::Destroy(view);
        }
        _banners.erase(it);
    }
}

} // namespace Mediation::Internal
