#pragma once
// The splash scene's picture: on its first frame the image shows the phone picture on a
// phone and the tablet picture otherwise. Scene component; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"

namespace Engine::UI {
class Image;
}

namespace BlockPuzzle {

class SplashScreenView final : public Engine::Component {
public:
    /// The image that shows the picture; may be null.
    Engine::Handle<Engine::UI::Image> splashScreenImage;
    Engine::Sprite splashScreenForPhone;
    Engine::Sprite splashScreenForTablet;

    /// The picture chosen on the first frame (null before).
    const Engine::Sprite& GetShownSprite() const { return _shown; }

protected:
    void Start() override;

private:
    Engine::Sprite _shown;
};

} // namespace BlockPuzzle
