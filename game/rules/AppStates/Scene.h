#pragma once
// The app's scenes by build index, and the names the states load and recognise them by.
// The consent scene is loaded by name, the splash and the game scenes by index.
namespace BlockPuzzle {

enum class SCENE : int {
    PRELOADER = 0,
    GDPR = 1,
    SPLASH_SCREEN = 2,
    GAME = 3,
};

namespace SceneNames {
inline constexpr const char* Consent = "Consent";
inline constexpr const char* SplashScreen = "SplashScreen";
inline constexpr const char* Main = "Main";
} // namespace SceneNames

} // namespace BlockPuzzle
