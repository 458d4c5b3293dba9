#include "game/presentation/Screens/SplashScreenView.h"

#include "Plinth/Modules/Native/Native.h"

namespace BlockPuzzle {

void SplashScreenView::Start() {
    _shown = Plinth::Modules::Native::Native::IsPhone() ? splashScreenForPhone : splashScreenForTablet;
}

} // namespace BlockPuzzle
