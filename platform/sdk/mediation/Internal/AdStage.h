#pragma once
// Where the ad-mediation stand-in draws its ads: one object kept across scene loads with a
// canvas above everything else, in screen pixels. It holds the drawn banners, the one
// full-screen ad and the real-time waits of the loads. Made on first use; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ModalDialogs.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
} // namespace Engine

namespace Mediation::Internal {

struct AdObject;

class AdStage final : public Engine::Component {
public:
    static constexpr int SortingOrder = 32000;

    /// The stage of the current engine context, made when missing; null without a context.
    static AdStage* Get();
    /// The stage if there is one; never makes it.
    static AdStage* Find();

    /// Runs `job` on the main thread once `delayMs` passed: real time, except in a frames
    /// run, where it is stepped time.
    void Later(int delayMs, std::function<void()> job);

    /// Draws the banner where its record says, or moves it there, once it has an ad; each
    /// received ad reports its impression when it is first on screen (checked every frame,
    /// so a banner wanted before its ad came, or refreshed while shown, reports too).
    void ShowBanner(const std::shared_ptr<AdObject>& ad);
    void HideBanner(const AdObject& ad);
    bool IsBannerShown(int format) const;

    /// Covers the screen with the full-screen ad; false while another one is shown.
    bool OpenFullScreen(const std::shared_ptr<AdObject>& ad);
    bool IsFullScreenShowing() const { return static_cast<bool>(_fullScreen.Ad); }
    float GetFullScreenSeconds() const { return _fullScreen.Seconds; }
    bool IsCloseButtonShown() const;
    bool PressClose();
    /// The back key while a full-screen ad is up, as on Android: it closes an interstitial
    /// once its close button is there and leaves a rewarded video running. Either way the
    /// press is the ad's: the game under it does not hear it.
    void OnBackKey();
    bool TapAd(int format);

    /// Takes the ad off the screen without a callback (it was destroyed).
    void Remove(const AdObject& ad);

protected:
    void Awake() override;
    void Update() override;

private:
    struct FullScreen {
        std::shared_ptr<AdObject> Ad;
        float Seconds = 0.0f;
        Engine::Handle<Engine::GameObject> View;
        Engine::Handle<Engine::GameObject> CloseButton;
        Engine::Handle<Engine::UI::Text> Countdown;
        Engine::Subscription CloseClick;
        Engine::Subscription BodyClick;
        Engine::ModalDialogs::Registration BackKey; ///< holds the back key while on screen
    };
    struct Banner {
        std::shared_ptr<AdObject> Ad;
        Engine::Handle<Engine::GameObject> View;
        Engine::Subscription Click;
    };

    void Place(Banner& banner);
    void Draw(Banner& banner, bool place);
    void RefreshFullScreen();
    void CloseFullScreen(bool report);

    std::map<const AdObject*, Banner> _banners;
    FullScreen _fullScreen;
};

} // namespace Mediation::Internal
