#pragma once
// Where the notch sizes of the four screen edges come from. Sizes are screen pixels; a
// side without a notch reports 0. Main thread only.
namespace Plinth::Utilities::DeviceNotchUtility {

class INotchProvider {
public:
    virtual ~INotchProvider() = default;

    virtual float GetTopNotchHeight() const = 0;
    virtual float GetBottomNotchHeight() const = 0;
    virtual float GetLeftNotchWidth() const = 0;
    virtual float GetRightNotchWidth() const = 0;
};

} // namespace Plinth::Utilities::DeviceNotchUtility
