#pragma once
// Sizes its own element to what its content asks, along each axis it fits: the minimum
// or the preferred size that the element's layout group or graphics report (a list
// growing with its rows, a label with its text). The size changes around the pivot.
// Unconstrained leaves that axis alone. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/ui/Layout.h"

#include <cstdint>

namespace Engine::UI {

class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode GetHorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; }
    FitMode GetVerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine::UI
