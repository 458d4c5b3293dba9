#include "app/Scenes/SplashScene.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Screens/SplashScreenView.h"
#include "platform/engine/GameObject.h"

namespace App {

void BuildSplashScene() {
    using BlockPuzzle::Art::SpriteLibrary;
    auto* view = Engine::GameObject::Create("SplashScreen")->AddComponent<BlockPuzzle::SplashScreenView>();
    view->splashScreenForPhone = SpriteLibrary::Find("Textures/Common/UI/splashPhone");
    view->splashScreenForTablet = SpriteLibrary::Find("Textures/Common/UI/splashTablet");
}

} // namespace App
