/*
 * Chooses the picture once, in Start, and keeps it in _shown even when no image is there to show
 * it.
 */
#include "game/presentation/Screens/SplashScreenView.h"

#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/ui/Image.h"

namespace BlockPuzzle {

void SplashScreenView::Start() {
    _shown = Plinth::Modules::Native::Native::IsPhone() ? splashScreenForPhone : splashScreenForTablet;
    if (Engine::UI::Image* image = splashScreenImage.Get()) {
        image->SetSprite(_shown);
    }
}

} // namespace BlockPuzzle
