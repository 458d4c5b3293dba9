#pragma once
// Fits the consent scene to the player's region and device on its first frame: the opt-out
// background shows only to users who are not opt-in users, and the consent view's canvas
// follows the screen's width on a phone (match 0) and its height otherwise (match 1).
// Scene component; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Engine::UI {
class CanvasScaler;
}

namespace BlockPuzzle {

class ConsentScreenArranger final : public Engine::Component {
public:
    /// May be null.
    Engine::Handle<Engine::GameObject> optOutBackground;
    /// The consent view's canvas scaler; may be null.
    Engine::Handle<Engine::UI::CanvasScaler> consentViewScaler;

    /// The match value chosen on the first frame (-1 before).
    float GetMatchWidthOrHeight() const { return _match; }

protected:
    void Start() override;

private:
    float _match = -1.0f;
};

} // namespace BlockPuzzle
