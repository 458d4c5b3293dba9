#pragma once
// The real game scene in a test's own engine context: the shipped remote values, a seeded
// random source, and the scene built by BuildGameScene without starting a game, so each
// test sets the board it needs, on a phone's or a tablet's screen. Pointer helpers turn
// world points into the device's screen pixels for scripted input.
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "game/presentation/Blocks/BlockPoolView.h"
#include "game/presentation/Blocks/BlockView.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/GameScene.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameController.h"
#include "game/rules/RandomSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/NullDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "support/EngineTestContext.h"
#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/SessionFakes/SessionHarness.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PresentationTest {

/// A screen the game scene is laid out for.
struct ScreenLayout {
    const char* Name;
    int Width;
    int Height;
    Engine::DeviceClass Device;
};

inline const ScreenLayout PhoneLayout{"Phone", 540, 960, Engine::DeviceClass::Phone};
inline const ScreenLayout TabletLayout{"Tablet", 768, 1024, Engine::DeviceClass::Tablet};

/// The engine's definition for `screen`: on the null device, or with `sdl` on the SDL
/// device drawing offscreen (where the window's pixels and SDL's events are real).
inline std::function<void(Engine::EngineContextDef&)> ConfigureScreen(const ScreenLayout& screen, bool sdl) {
    return [screen, sdl](Engine::EngineContextDef& def) {
        if (sdl) {
            def.DeviceName = "sdl";
            def.DeviceSettings.Offscreen = true;
        }
        def.DeviceSettings.Width = screen.Width;
        def.DeviceSettings.Height = screen.Height;
        def.Application.Device = screen.Device;
    };
}

class GameSceneFixture {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    /// `configure` may change the engine's definition (the device) before the context starts;
    /// `beforeBuild` runs in the new context before the scene is built (a saved game...).
    /// Without `startGame` the session is initialized and idle.
    explicit GameSceneFixture(const std::function<void(Engine::EngineContextDef&)>& configure = {},
                              bool startGame = false, const std::function<void()>& beforeBuild = {},
                              BlockPuzzle::GameSceneDef def = {})
        : _engine([&](Engine::EngineContextDef& d) {
              d.DeviceSettings.Width = 540;
              d.DeviceSettings.Height = 960;
              if (configure) {
                  configure(d);
              }
          }),
          _remote(BlockPuzzle::Testing::MakeRemoteConfig(BlockPuzzle::Testing::ShippedRemoteDefaults())),
          _random(7) {
        def.RemoteConfig = _remote.get();
        def.Random = &_random;
        def.StartGame = startGame;
        if (beforeBuild) {
            beforeBuild();
        }
        Scene = BlockPuzzle::BuildGameScene(def);
    }

    ~GameSceneFixture() {
        _engine.End();
        BlockPuzzle::GameConfig::Instance().SetRemoteConfigSystem(nullptr);
    }

    GameSceneFixture(const GameSceneFixture&) = delete;
    GameSceneFixture& operator=(const GameSceneFixture&) = delete;

    BpTest::EngineTestContext& Engine() { return _engine; }
    Engine::NullDevice& Device() { return _engine.Device(); }
    BlockPuzzle::GameController& Game() { return *Scene.Game.Get(); }
    BlockPuzzle::BoardView& Board() { return *Scene.Board.Get(); }
    BlockPuzzle::BlockPoolView& Pool() { return *Scene.Pool.Get(); }
    BlockPuzzle::BoardController& Rules() { return *Game().GetBoardController(); }

    /// Shows a saved game: 8 rows of 'X' (a blue square) and '.', and the pool's shapes.
    void SetBoard(const std::vector<std::string>& rows, std::vector<BlockPuzzle::Shape> shapes) {
        Game().SetGameState(BlockPuzzle::Testing::MakeGameInfo(rows, std::move(shapes)));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _engine.Context().StepFrame(FrameTime);
        }
    }
    /// Whole frames until `seconds` of game time passed.
    void StepSeconds(float seconds) {
        float left = seconds;
        do {
            _engine.Context().StepFrame(FrameTime);
            left -= FrameTime;
        } while (left > 1e-4f);
    }
    /// One frame of exactly `seconds`.
    void StepExactly(float seconds) { _engine.Context().StepFrame(seconds); }

    /// The screen pixel of a world point, through the main camera.
    static Engine::Vector2 ToScreen(Engine::Vector3 world) {
        return Engine::Camera::GetMain()->WorldToScreenPoint(world).XY();
    }
    /// Queues a pointer event at a world point, delivered at the next frame: on the null device
    /// through its script, on the SDL device as SDL mouse events (window pixels, y down).
    void Pointer(Engine::PointerPhase phase, Engine::Vector3 world) {
        const Engine::Vector2 screen = ToScreen(world);
        if (_engine.Context().GetDevice().GetName() != "sdl") {
            Device().QueuePointer(phase, screen);
            return;
        }
        Engine::SdlEventInjector::PushPointer(phase, screen);
    }

    BlockPuzzle::GameSceneObjects Scene;

private:
    BpTest::EngineTestContext _engine;
    std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake> _remote;
    BlockPuzzle::SeededRandomSource _random;
};

} // namespace PresentationTest
