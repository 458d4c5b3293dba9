#pragma once
// Keeps a UI rectangle inside the screen's safe area: its anchors become the safe area's
// share of the canvas. The first live resizer watches the screen each frame: a changed
// orientation or resolution raises OnResolutionOrOrientationChanged, a changed safe area
// refits every resizer. Scene component; main thread only.
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <vector>

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI

namespace Plinth::Utilities {

class SafeAreaRectResizer : public Engine::Component {
public:
    static Engine::Event<>& OnResolutionOrOrientationChanged();
    /// The live resizers in order of creation.
    static const std::vector<SafeAreaRectResizer*>& GetResizers();

    /// The rectangle to fit; when not set, the child named "SafeArea" is used.
    void SetSafeAreaTransform(Engine::UI::RectTransform* rect);
    Engine::UI::RectTransform* GetSafeAreaTransform() const;

    /// Sets the anchors of the rectangle from the current safe area.
    void Fit();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UI::RectTransform> _safeAreaTransform;
    Engine::Handle<Engine::UI::Canvas> _canvas;
};

/// Grows a UI element on a phone with a notch: its upper offset and then its height rise
/// by Amount (canvas units). Nothing happens on a tablet, nor when the safe area is less
/// than 20 pixels shorter than the screen and no display cutout is reported. Applied once,
/// when it starts, so Amount can be set after the component is added.
class ChangeHeightIfNotch : public Engine::Component {
public:
    float Amount = 0.0f;

    /// True when the screen has a notch this component answers to.
    static bool HasNotch();

protected:
    void Start() override;
};

} // namespace Plinth::Utilities
