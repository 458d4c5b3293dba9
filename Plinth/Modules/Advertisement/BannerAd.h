#pragma once
// The banner-like ad wrappers the screens use: the footer banner and the medium rectangle
// (MREC). A wrapper remembers whether its ad is wanted; it shows only while no visibility
// ban holds for its format and its unit is visible, and a wanted one shows by itself once
// its last ban is removed. Until the mediation layer gives them units there is none: no
// ad is ever loaded, nothing shows, and the sizes are zero. Main thread only.
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace Engine::UI {
class RectTransform;
}

namespace Plinth::Modules::Advertisement {

class BannerAdBase {
public:
    explicit BannerAdBase(BraskAdType adType);
    virtual ~BannerAdBase() = default;
    BannerAdBase(const BannerAdBase&) = delete;
    BannerAdBase& operator=(const BannerAdBase&) = delete;

    bool IsWanted() const { return _wanted; }
    /// Visible on screen now.
    bool IsVisible() const { return _visible; }
    /// The unit has a loaded ad.
    bool IsAvailable() const { return false; }
    /// The ad's size in screen pixels as its unit reports it; zero without a unit.
    Engine::Vector2 GetSizeInPixels() const { return {}; }

    /// Clears the wanted mark and hides the ad; OnAdHidden when it was visible.
    void Hide();

    Engine::Event<> OnAdShown;
    Engine::Event<> OnAdHidden;

protected:
    /// Marks the ad wanted and shows it when nothing stops it; true when it is visible.
    bool ShowWanted();

private:
    /// Shows a wanted ad when no ban holds and the unit can, hides one a ban now covers.
    void Refresh();

    BraskAdType _adType;
    bool _wanted = false;
    bool _visible = false;
    Engine::Subscription _banAdded;
    Engine::Subscription _banRemoved;
};

/// The footer banner along the bottom of the screen.
class FooterAd final : public BannerAdBase {
public:
    FooterAd() : BannerAdBase(BraskAdType::Banner) {}
    /// Records that the banner is wanted; true when it is visible now.
    bool Show() { return ShowWanted(); }
};

/// The medium rectangle shown under an opened screen.
class MrecAd final : public BannerAdBase {
public:
    MrecAd() : BannerAdBase(BraskAdType::MediumRect) {}
    /// At the placeholder's position (screen pixels for an overlay canvas); false when no
    /// ad is loaded.
    bool Show(const Engine::UI::RectTransform* placeholder, bool isCanvasOverlay);
    /// At (x, y) in screen pixels from the top-left when `shouldTransposePivotToTopLeft`;
    /// false when no ad is loaded.
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
};

} // namespace Plinth::Modules::Advertisement
