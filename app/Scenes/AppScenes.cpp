#include "app/Scenes/AppScenes.h"

#include "app/FrameworkBootstrap.h"
#include "app/Scenes/ConsentScene.h"
#include "app/Scenes/SplashScene.h"
#include "game/presentation/Adapters/PlinthAdsWrapper.h"
#include "game/presentation/GameScene.h"
#include "game/presentation/Screens/UserAgreementScreenView.h"
#include "game/rules/AppStates/Scene.h"
#include "game/rules/AppStates/StateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Memory.h"
#include "platform/engine/SceneManager.h"

namespace App {
namespace {

using BlockPuzzle::SCENE;

void BuildPreloaderScene() {
    StartFramework();
    BlockPuzzle::StateManagerDef def;
    def.ConsentAcceptEvent = &BlockPuzzle::UserAgreementScreenView::ClickAcceptEvent();
    Engine::GameObject::Create("StateManager")->AddComponent<BlockPuzzle::StateManager>(def);
}

void BuildMainScene() {
    // The Play state initializes the game and restores or starts it once the scene is in.
    BlockPuzzle::GameSceneDef def;
    def.InitializeGame = false;
    // The wrapper lives for the whole run (its count of shows in progress spans scenes).
    def.Ads = BlockPuzzle::PlinthAdsWrapper::Instance();
    BlockPuzzle::BuildGameScene(def);
    // The start-up's scratch memory (painting, synthesis) is all freed by now.
    Engine::Memory::ReleaseFreeMemory();
}

} // namespace

void AddScenes() {
    Engine::SceneManager::AddScene("Preloader", static_cast<int>(SCENE::PRELOADER), [] { BuildPreloaderScene(); });
    Engine::SceneManager::AddScene(BlockPuzzle::SceneNames::Consent, static_cast<int>(SCENE::GDPR),
                                   [] { BuildConsentScene(); });
    Engine::SceneManager::AddScene(BlockPuzzle::SceneNames::SplashScreen, static_cast<int>(SCENE::SPLASH_SCREEN),
                                   [] { BuildSplashScene(); });
    Engine::SceneManager::AddScene(BlockPuzzle::SceneNames::Main, static_cast<int>(SCENE::GAME),
                                   [] { BuildMainScene(); });
}

} // namespace App
