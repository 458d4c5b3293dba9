/*
 * Assembles the splash canvas in code: one image, created with an empty sprite, and a view
 * component on the canvas object that is handed that image and both pictures.
 */
#include "app/Scenes/SplashScene.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Screens/SplashScreenView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"

namespace App {

void BuildSplashScene() {
    using BlockPuzzle::Art::SpriteLibrary;
    Engine::UI::Canvas* canvas = Engine::UI::UiFactory::CreateCanvas("SplashCanvas", 0, {1080.0f, 1920.0f}, 0.0f);
    // The pictures are painted for the phone's and the tablet's screen shapes: stretched whole.
    Engine::UI::Image* image = Engine::UI::UiFactory::CreateImage(canvas->GetGameObject(), "SplashImage", Engine::Sprite{});
    Engine::UI::GetRectTransform(image->GetGameObject())->Stretch();
    auto* view = canvas->GetGameObject()->AddComponent<BlockPuzzle::SplashScreenView>();
    // The view gets a handle to the image and both pictures, and nothing here picks between them.
    // The fields are filled after AddComponent returns, so code that runs while the component is
    // being added cannot count on them.
    view->splashScreenImage = Engine::MakeHandle(image);
    view->splashScreenForPhone = SpriteLibrary::Find("Textures/Common/UI/splashPhone");
    view->splashScreenForTablet = SpriteLibrary::Find("Textures/Common/UI/splashTablet");
}

} // namespace App
