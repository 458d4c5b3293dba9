/*
 * Funnels each positioned request for the medium rectangle into the integer overload of Show,
 * which checks that an ad is loaded, flips the vertical axis, moves the unit and then shows it.
 * The other overloads with a position only convert coordinates. Everything else passes the unit
 * pointer, null until Initialize, to shared helpers.
 */
#include "Plinth/Modules/Advertisement/Wrappers/MrecAd.h"

#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Plinth::Modules::Advertisement::Wrappers {
namespace {

constexpr const char* Format = "mrec";

// A pixel coordinate as an int; values beyond int (or not numbers) would be undefined
// to convert, so they are held at the ends.
int ToPixel(float value) {
    constexpr float low = static_cast<float>(std::numeric_limits<int>::min());
    // INT_MAX itself has no float form: it rounds up to 2^31, which no longer fits an int.
    constexpr float high = 2147483520.0f; // the largest float below 2^31
    // NaN fails both range comparisons below, so without this test it would reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= low) {
        return std::numeric_limits<int>::min();
    }
    if (value >= high) {
        return static_cast<int>(high);
    }
    // The cast cuts toward zero: 10.9 gives 10 and -10.9 gives -10.
    return static_cast<int>(value);
}

} // namespace

std::string MrecAd::GetAdUnitId() const { return GetUnitAdUnitId(_mrecUnit.get()); }

Engine::Vector2 MrecAd::GetSizeInPixels() const { return GetUnitSizeInPixels(_mrecUnit.get()); }

Engine::Vector2 MrecAd::GetSizeInDp() const { return GetUnitSizeInDp(_mrecUnit.get()); }

bool MrecAd::IsAvailable() const { return IsUnitLoaded(_mrecUnit.get()); }

void MrecAd::Initialize(std::shared_ptr<Mediation::Api::AdUnits::IMrecUnit> mrec) {
    _mrecUnit = std::move(mrec);
    ABannerAd::Initialize();
}

bool MrecAd::Show() { return ShowUnit(_mrecUnit.get(), OnAdShown, Format); }

bool MrecAd::Show(const Engine::UI::RectTransform* placeholder, bool isCanvasOverlay) {
    if (!IsAvailable() || placeholder == nullptr) {
        return false;
    }
    const Engine::Vector2 world = placeholder->GetPosition();
    Engine::Vector3 p{world.x, world.y, 0.0f};
    if (!isCanvasOverlay) {
        // With no main camera the world position is used as pixels unchanged.
        if (const Engine::Camera* camera = Engine::Camera::GetMain()) {
            p = camera->WorldToScreenPoint(p);
        }
    }
    return Show(ToPixel(p.x), ToPixel(p.y), true);
}

bool MrecAd::Show(Engine::Vector2 offset, bool pivotOnTopLeft) {
    // nearbyint under the default rounding mode: halves go to the even neighbour.
    return Show(ToPixel(std::nearbyint(offset.x)), ToPixel(std::nearbyint(offset.y)), pivotOnTopLeft);
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft) {
    // Must come first, since the unit is dereferenced below.
    if (!IsAvailable()) {
        return false;
    }
    // Wide arithmetic keeps the flip from overflowing when y is near the ends of int.
    const long long height = Engine::Screen::GetHeight();
    // With a height of 1920 and y = 300 the unit gets 1620 on a device and -1620 in the editor.
    const long long flipped = Engine::Application::IsEditor() ? y - height : height - y;
    const int unitY = static_cast<int>(std::clamp<long long>(flipped, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    // The position is set before showing, so the ad does not first appear at its former place.
    _mrecUnit->SetPosition(x, unitY, shouldTransposePivotToTopLeft);
    return Show();
}

bool MrecAd::ShowOnTop() { return ShowUnitOnEdge(_mrecUnit.get(), true); }

bool MrecAd::ShowOnBottom() { return ShowUnitOnEdge(_mrecUnit.get(), false); }

void MrecAd::SoftHide() { SoftHideUnit(_mrecUnit.get(), OnAdHidden, Format); }

} // namespace Plinth::Modules::Advertisement::Wrappers
