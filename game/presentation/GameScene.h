#pragma once
// Builds the game scene ("Main") in the current engine context: the orthographic camera,
// the skin's background with its beach scenery, the board and the pool with their layout, the
// UI canvas with the header at the top and the screens over the board, the skins, sounds,
// music and particle bursts, the game session wired to all of them, and the tutorial's
// controller with its hand. With StartGame the saved game is restored and shown at once, or a
// new one starts with its start sequence; in the app the Play state (or the tutorial) does
// that instead.
//
// Call from the scene's build function (SceneManager::AddScene("Main", 3, ...)), on the
// main thread. The objects belong to the scene; the services in the definition are not
// owned and must outlive it.
#include "platform/engine/Handle.h"

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Engine {
class Camera;
}

namespace BlockPuzzle {

class BlockPoolView;
class BoardView;
class GameController;
class CanvasViewController;
class GameSkinController;
class GameViewController;
class HeaderView;
class IGameAds;
class IGameAnalytics;
class IRandomSource;
class SoundController;
class TutorialController;

/// How the game scene starts; read by BuildGameScene and not kept.
struct GameSceneDef {
    /// The remote values the game configuration reads; null: the remote configuration module.
    Plinth::Modules::RemoteConfig::IRemoteConfigSystem* RemoteConfig = nullptr;
    /// The ads adapter (revive offers, interstitials); null: no ads.
    IGameAds* Ads = nullptr;
    /// The game's analytics; null: the scene's analytics adapter (BraskLibBlocksAnalytics).
    IGameAnalytics* Analytics = nullptr;
    /// The game's draws; null: the process-wide source.
    IRandomSource* Random = nullptr;
    /// Initialize the game controller (Initialize(false)) as the scene is built. False
    /// leaves it to the app's Play state, which initializes and starts the game once the
    /// scene has loaded; StartGame is then not read.
    bool InitializeGame = true;
    /// Restore the saved game (no start sequence, not counted as a game) or start a new
    /// one. False leaves the session initialized with an empty board (tests, tools).
    bool StartGame = true;
    /// Half the visible world's height in world units. It sets how far a held block's lift
    /// of 3 units is on screen: at 6.5 a little over 3 cells on a phone, so the bottom row
    /// is reached with the finger about a cell above the window's bottom edge.
    float CameraOrthographicSize = 6.5f;
};

/// The scene's main parts, by handle (they go with the scene).
struct GameSceneObjects {
    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<GameController> Game;
    Engine::Handle<GameViewController> Layout;
    Engine::Handle<BoardView> Board;
    Engine::Handle<BlockPoolView> Pool;
    Engine::Handle<CanvasViewController> Canvas;
    Engine::Handle<HeaderView> Header;
    Engine::Handle<GameSkinController> Skins;
    Engine::Handle<SoundController> Sounds;
    Engine::Handle<TutorialController> Tutorial;
};

/// Builds the game scene as described above. Null handles (logged) without an engine context.
GameSceneObjects BuildGameScene(const GameSceneDef& def = {});

} // namespace BlockPuzzle
