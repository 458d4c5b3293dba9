#pragma once
// The frame-rate monitor of debug devices: a small panel at the top-left corner of the
// screen with the frames per second and the mean frame time, measured over half-second
// windows of unscaled time. Its canvas has no scaler, so one canvas unit is one screen
// pixel and the panel keeps its size on every screen. FrameMonitorCustomPositioning moves
// the panel below a top notch. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <string>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Plinth::Modules::InGameConsole {

class FrameRateMonitor final : public Engine::Component {
public:
    /// Seconds of unscaled time per measurement.
    static constexpr float UpdateInterval = 0.5f;
    /// Drawn over the game, under the console.
    static constexpr int SortingOrder = 999;

    /// Builds the monitor as a root object kept across scene loads. Null without a context.
    static FrameRateMonitor* Create();

    /// The last measurement (0 before the first one).
    float GetFramesPerSecond() const { return _framesPerSecond; }
    Engine::UI::RectTransform* GetPanel() const;
    /// The text the panel shows for `framesPerSecond`.
    static std::string FormatReading(float framesPerSecond);

protected:
    void Update() override;

private:
    Engine::Handle<Engine::UI::RectTransform> _panel;
    Engine::Handle<Engine::UI::Text> _text;
    float _elapsed = 0.0f;
    int _frames = 0;
    float _framesPerSecond = 0.0f;
};

} // namespace Plinth::Modules::InGameConsole
