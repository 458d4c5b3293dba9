// Drawing on the SDL device offscreen (SDL's software renderer, 540 × 960): a busy scene
// of a few hundred sprites over a full-screen background, like a board with squares, a
// pool and effects; then the real game scene (a busy board with a block being dragged),
// the game's launch to its first drawn frame, and the memory it holds while playing.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/Scenes/SplashScene.h"
#include "Plinth/Modules/NativePopups/EditorUiDialog.h"
#include "Plinth/Modules/NativePopups/NativePopupsEditor.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Blocks/BlockPoolView.h"
#include "game/presentation/Blocks/BlockView.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/GameScene.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/NewGamePanel.h"
#include "game/presentation/Screens/RevivePopupView.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/presentation/Scenery/BallAnimation.h"
#include "game/presentation/Scenery/CrabAnimation.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Sounds/SoundBank.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/RandomSource.h"
#include "game/rules/SaveManager.h"
#include "game/rules/SettingsController.h"
#include "game/rules/Tutorial/TutorialBoards.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Memory.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/sdk/mediation/MediationStandIn.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Internal/UiSystem.h"
#include "platform/engine/ui/ModalDialogView.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/SessionFakes/SessionHarness.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <string>
#include <vector>

extern "C" char** environ;

namespace {

using namespace Engine;

constexpr int Width = 540;
constexpr int Height = 960;

Sprite MakeSprite(int w, int h, std::uint32_t rgb, bool roundedCorners) {
    auto texture = std::make_shared<TextureData>();
    texture->Width = w;
    texture->Height = h;
    texture->Pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int r = roundedCorners ? w / 6 : 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = x < r ? r - x : (x >= w - r ? x - (w - r - 1) : 0);
            const int dy = y < r ? r - y : (y >= h - r ? y - (h - r - 1) : 0);
            const bool inside = dx * dx + dy * dy <= r * r;
            texture->Pixels[static_cast<std::size_t>(y * w + x)] = inside ? (rgb | 0xFFu) : 0u;
        }
    }
    auto asset = std::make_shared<SpriteAsset>();
    asset->Name = "bench";
    asset->Texture = std::move(texture);
    asset->Region = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    asset->PixelsPerUnit = 100.0f;
    return asset;
}

// One engine on the SDL device offscreen with the busy scene; built once per benchmark.
class BusyScene {
public:
    explicit BusyScene(int sprites) : _folder("bp-frame-bench") {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = Width;
        def.DeviceSettings.Height = Height;
        def.Prefs = PrefsStorage::Memory;
        _context = std::make_unique<EngineContext>(std::move(def));

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -100});
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(Height / 200.0f); // 100 px per unit
        // An opaque full-screen background drawn at its own size.
        GameObject::Create("background")->AddComponent<SpriteRenderer>()->SetSprite(MakeSprite(Width, Height, 0x30406080u, false));

        const Sprite cell = MakeSprite(64, 64, 0x8060A0FFu, true);
        const Sprite square = MakeSprite(64, 64, 0xE0503000u, true);
        std::mt19937 random(1);
        std::uniform_real_distribution<float> x(-2.4f, 2.4f);
        std::uniform_real_distribution<float> y(-4.3f, 4.3f);
        for (int i = 0; i < sprites; ++i) {
            GameObject* o = GameObject::Create("sprite");
            o->GetTransform()->SetPosition({x(random), y(random), i % 2 == 0 ? 0.0f : -10.0f});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(i % 2 == 0 ? cell : square);
            if (i % 20 == 0) {
                r->SetColor({1.0f, 1.0f, 1.0f, 0.5f}); // previews
            } else if (i % 13 == 0) {
                r->SetColor(Color::Grey()); // a block that fits nowhere
            }
            if (i % 11 == 0) {
                o->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f}); // pool blocks
            }
        }
        _context->StepFrame();
    }

    EngineContext& Context() { return *_context; }
    SdlDevice& Device() { return static_cast<SdlDevice&>(_context->GetDevice()); }
    const DrawList& LastFrame() { return _context->GetState().Systems.Frame; }

private:
    BpTest::TempFolder _folder;
    std::unique_ptr<EngineContext> _context;
};

// The device alone: the same prepared draw list, drawn again and again.
void BM_DrawOnlyBusySprites(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    const DrawList& frame = scene.LastFrame();
    for (auto _ : state) {
        scene.Device().Invalidate(); // drawn again, not skipped as already on screen
        scene.Device().DrawFrame(frame);
    }
    state.counters["quads"] = static_cast<double>(frame.Quads.size());
}
BENCHMARK(BM_DrawOnlyBusySprites)->Arg(0)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// A whole frame of the engine: input, updates, the draw list (sort, camera, culling) and the draw.
void BM_FrameBusySprites(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Device().Invalidate(); // drawn, as if something had moved
        scene.Context().StepFrame();
    }
}
BENCHMARK(BM_FrameBusySprites)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same scene with nothing changing: the device skips the frame already on screen.
void BM_QuietFrameBusySprites(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Context().StepFrame();
    }
}
BENCHMARK(BM_QuietFrameBusySprites)->Arg(300)->Unit(benchmark::kMicrosecond);

// A debug-menu-like scroll list: 100 rows of a picture and a label in a vertical layout
// group under a masked viewport, scrolled a little every frame (layout, clipping, draw).
// Argument 1 runs it on the null device: the UI's own share, without SDL's drawing.
void BM_ScrollListFrame(benchmark::State& state) {
    const bool headless = state.range(0) == 1;
    BpTest::TempFolder folder("bp-frame-bench");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineContextDef def;
    def.DataFolder = folder.Path();
    def.DeviceName = headless ? "null" : "sdl";
    def.DeviceSettings.Offscreen = true;
    def.DeviceSettings.Width = Width;
    def.DeviceSettings.Height = Height;
    def.Prefs = PrefsStorage::Memory;
    EngineContext context(std::move(def));

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    GameObject* view = GameObject::Create("Scroll View", canvas);
    UI::GetRectTransform(view)->Stretch();
    view->AddComponent<UI::Image>()->SetColor({0.1f, 0.1f, 0.15f, 1.0f});
    view->AddComponent<UI::RectMask>();
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    UI::RectTransform* contentRect = UI::GetRectTransform(content);
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetAnchoredPosition({});
    auto* column = content->AddComponent<UI::VerticalLayoutGroup>();
    column->SetSpacing(4.0f);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    const Sprite rowSprite = MakeSprite(64, 64, 0x8060A0FFu, true);
    for (int i = 0; i < 100; ++i) {
        GameObject* row = GameObject::Create("Row", content);
        auto* image = row->AddComponent<UI::Image>();
        image->SetSprite(rowSprite);
        row->AddComponent<UI::LayoutElement>()->SetPreferredHeight(60.0f);
        GameObject* label = GameObject::Create("Label", row);
        UI::GetRectTransform(label)->Stretch();
        auto* text = label->AddComponent<UI::Text>();
        text->SetText("Row " + std::to_string(i));
        text->SetFontSize(24.0f);
        text->SetRaycastTarget(false);
    }
    context.RunFrames(3);
    float position = 1.0f;
    for (auto _ : state) {
        position = position <= 0.0f ? 1.0f : position - 0.01f;
        scroll->SetVerticalNormalizedPosition(position);
        context.StepFrame();
    }
    state.counters["quads"] = static_cast<double>(context.GetState().Systems.Frame.Quads.size());
}
BENCHMARK(BM_ScrollListFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screen's worth of UI on the SDL device offscreen: a screen canvas with a header, a
// grid of 96 sliced tiles with icons and a column of buttons and toggles, and a popup
// canvas above it behind a canvas group (about 150 elements in all) over the busy world.
class CanvasScene {
public:
    CanvasScene() : _world(100) {
        using namespace Engine::UI;
        const Sprite panel = MakeSprite(48, 48, 0xF0E0C000u, true);
        auto sliced = std::make_shared<SpriteAsset>(*panel);
        sliced->Border = {12, 12, 12, 12};
        const Sprite icon = MakeSprite(32, 32, 0x4080F000u, true);

        Canvas* screen = UiFactory::CreateCanvas("Screen", 0, {1080, 1920}, 0.5f);
        GameObject* root = screen->GetGameObject();
        Image* header = UiFactory::CreateImage(root, "Header", sliced);
        header->SetType(ImageType::Sliced);
        RectTransform* h = header->GetRectTransform();
        h->SetAnchors({0, 1}, {1, 1});
        h->SetPivot({0.5f, 1});
        h->SetSizeDelta({0, 160});
        for (int i = 0; i < 96; ++i) {
            Image* tile = UiFactory::CreateImage(root, "Tile", sliced);
            tile->SetType(ImageType::Sliced);
            RectTransform* t = tile->GetRectTransform();
            t->SetAnchors({0, 0}, {0, 0});
            t->SetSizeDelta({110, 110});
            t->SetAnchoredPosition({90.0f + 120.0f * static_cast<float>(i % 8), 300.0f + 120.0f * static_cast<float>(i / 8)});
            if (i % 3 == 0) {
                UiFactory::CreateImage(tile->GetGameObject(), "Icon", icon)->SetRaycastTarget(false);
            }
        }
        for (int i = 0; i < 8; ++i) {
            Button* b = UiFactory::CreateButton(root, "Button", sliced);
            b->GetGameObject()->GetComponent<Image>()->SetType(ImageType::Sliced);
            b->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-400.0f + 110.0f * static_cast<float>(i), -800});
        }

        Canvas* popup = UiFactory::CreateCanvas("Popup", 10, {1080, 1920}, 0.5f);
        Image* dim = UiFactory::CreateBlocker(popup->GetGameObject(), "Dim");
        dim->SetColor({0, 0, 0, 0.4f});
        Image* window = UiFactory::CreateImage(popup->GetGameObject(), "Window", sliced);
        window->SetType(ImageType::Sliced);
        window->GetRectTransform()->SetSizeDelta({800, 900});
        window->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.95f);
        _moving = Handle<Engine::UI::RectTransform>(window->GetRectTransform());
        for (int i = 0; i < 8; ++i) {
            Toggle* t = UiFactory::CreateToggle(window->GetGameObject(), "Toggle", panel, icon, i % 2 == 0);
            t->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-200, 350.0f - 90.0f * static_cast<float>(i)});
            Button* b = UiFactory::CreateButton(window->GetGameObject(), "Row", sliced);
            b->GetGameObject()->GetComponent<Image>()->SetType(ImageType::Sliced);
            b->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({100, 350.0f - 90.0f * static_cast<float>(i)});
        }
        Image* progress = UiFactory::CreateImage(window->GetGameObject(), "Timer", icon);
        progress->SetType(ImageType::Filled);
        progress->SetFillMethod(FillMethod::Radial360);
        progress->SetFillAmount(0.6f);
        progress->GetRectTransform()->SetAnchoredPosition({0, -380});
        _world.Context().StepFrame();
    }

    EngineContext& Context() { return _world.Context(); }
    SdlDevice& Device() { return _world.Device(); }
    const DrawList& LastFrame() { return _world.LastFrame(); }
    /// Something moves, as a popup sliding in.
    void Nudge() {
        if (auto* r = _moving.Get()) {
            _x = _x > 50.0f ? -50.0f : _x + 1.0f;
            r->SetAnchoredPosition({_x, 0});
        }
    }

private:
    BusyScene _world;
    Handle<Engine::UI::RectTransform> _moving;
    float _x = 0.0f;
};

// A frame with the canvases: 0, nothing changed (the device skips the frame already on
// screen); 1, the popup moves every frame and the frame is drawn. ui_pass_us is the UI's
// own share of a frame (layout, placement and its quads), measured apart.
void BM_CanvasFrame(benchmark::State& state) {
    CanvasScene scene;
    const bool moving = state.range(0) != 0;
    for (auto _ : state) {
        if (moving) {
            scene.Nudge();
        }
        scene.Context().StepFrame();
    }
    Engine::EngineState& engineState = scene.Context().GetState();
    DrawList scratch = scene.LastFrame();
    constexpr int Repeats = 200;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < Repeats; ++i) {
        scratch.Quads.clear();
        Engine::UI::Detail::LayoutAndDraw(engineState, scratch);
    }
    const std::chrono::duration<double, std::micro> uiTime = std::chrono::steady_clock::now() - begin;
    state.counters["ui_pass_us"] = uiTime.count() / Repeats;
    state.counters["ui_quads"] = static_cast<double>(scratch.Quads.size());
    state.counters["quads"] = static_cast<double>(scene.LastFrame().Quads.size());
    state.counters["drawn_frames"] = static_cast<double>(scene.Device().GetDrawnFrameCount());
}
BENCHMARK(BM_CanvasFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From nothing to the first drawn frame on the SDL device offscreen, the engine alone.
void BM_EngineStartupToFirstFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        BpTest::TempFolder folder("bp-startup-bench");
        EngineContextDef def;
        def.DataFolder = folder.Path();
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = Width;
        def.DeviceSettings.Height = Height;
        def.Prefs = PrefsStorage::Memory;
        auto context = std::make_unique<EngineContext>(std::move(def));
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        context->StepFrame();
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the game scene ---------------------------------------------------------------------

constexpr float FrameTime = 1.0f / 60.0f;

/// The desktop phone and the tablet screens.
struct ScreenSize {
    int Width;
    int Height;
    bool Tablet;
};
constexpr ScreenSize Phone{Width, Height, false};
constexpr ScreenSize Tablet{768, 1024, true};
ScreenSize SizeArg(std::int64_t arg) { return arg != 0 ? Tablet : Phone; }

Engine::EngineContextDef OffscreenDef(const std::filesystem::path& folder, ScreenSize size = Phone) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineContextDef def;
    def.DataFolder = folder;
    def.DeviceName = "sdl";
    def.DeviceSettings.Offscreen = true;
    def.DeviceSettings.Width = size.Width;
    def.DeviceSettings.Height = size.Height;
    def.Application.Device = size.Tablet ? DeviceClass::Tablet : DeviceClass::Phone;
    def.Prefs = PrefsStorage::Memory;
    return def;
}

/// 40 of the 64 cells taken, five in every row and every column, so no line is full and
/// each row keeps three free cells in a run: the pool's bar, dot and square all fit.
std::vector<std::string> BusyBoardRows() {
    std::vector<std::string> rows(8, std::string(8, '.'));
    for (int row = 0; row < 8; ++row) {
        for (int k = 0; k < 5; ++k) {
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>((row + k) % 8)] = 'X';
        }
    }
    return rows;
}

/// The busy board with a pool of three and `score` on the header.
BlockPuzzle::GameInfo BusyGame(std::int32_t score = 1234) {
    return BlockPuzzle::Testing::MakeGameInfo(
        BusyBoardRows(), {BlockPuzzle::Shape::CC, BlockPuzzle::Shape::A, BlockPuzzle::Shape::DDD}, score);
}

/// A saved game with the busy board, for the scene to restore when it starts.
bool SaveBusyGame() {
    BlockPuzzle::GameInfoController& infos = BlockPuzzle::GameInfoController::Instance();
    infos.CreateGameInfo();
    *infos.GetGameInfo() = BusyGame();
    return infos.Save();
}

/// The game scene in its own engine context, with the shipped remote values and a seeded
/// random source; the session is initialized and idle until a game state is set.
class GameSceneRun {
public:
    explicit GameSceneRun(ScreenSize size = Phone)
        : _folder("bp-game-frame-bench"),
          _context(std::make_unique<EngineContext>(OffscreenDef(_folder.Path(), size))),
          _remote(BlockPuzzle::Testing::MakeRemoteConfig(BlockPuzzle::Testing::ShippedRemoteDefaults())),
          _random(7) {
        BlockPuzzle::GameSceneDef def;
        def.RemoteConfig = _remote.get();
        def.Random = &_random;
        def.StartGame = false;
        Scene = BlockPuzzle::BuildGameScene(def);
        Engine::Memory::ReleaseFreeMemory(); // as the game does once its scene is built
    }
    ~GameSceneRun() {
        _context.reset();
        BlockPuzzle::GameConfig::Instance().SetRemoteConfigSystem(nullptr);
    }
    GameSceneRun(const GameSceneRun&) = delete;
    GameSceneRun& operator=(const GameSceneRun&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _context->StepFrame(FrameTime);
        }
    }

    /// SDL mouse events at a world point (window pixels, y down), seen at the next frame.
    static void Pointer(Engine::PointerPhase phase, Engine::Vector3 world) {
        Engine::SdlEventInjector::PushPointer(phase, Engine::Camera::GetMain()->WorldToScreenPoint(world).XY());
    }

    SdlDevice& Device() { return static_cast<SdlDevice&>(_context->GetDevice()); }
    const DrawList& LastFrame() { return _context->GetState().Systems.Frame; }
    EngineContext& Context() { return *_context; }

    BlockPuzzle::GameSceneObjects Scene;

private:
    BpTest::TempFolder _folder; // outlives the context
    std::unique_ptr<EngineContext> _context;
    std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake> _remote;
    BlockPuzzle::SeededRandomSource _random;
};

/// A field of /proc/self/status ("VmRSS", "VmHWM") in MiB; 0 when it cannot be read.
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = field + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0; // the value is in kB
        }
    }
    return 0.0;
}

/// The pointer's path while dragging: to and fro along a diagonal of the board, a new point
/// every frame, so the preview under the block keeps changing.
class DragPath {
public:
    explicit DragPath(BlockPuzzle::BoardView& board)
        : _from(board.GetCellPositionByIndex(0)), _to(board.GetCellPositionByIndex(63)) {}
    Engine::Vector3 Next() {
        constexpr int HalfPeriod = 90; // frames from one corner to the other
        const int phase = _frame++ % (2 * HalfPeriod);
        const float t = static_cast<float>(phase < HalfPeriod ? phase : 2 * HalfPeriod - phase) / HalfPeriod;
        return {_from.x + (_to.x - _from.x) * t, _from.y + (_to.y - _from.y) * t, _from.z};
    }

private:
    Engine::Vector3 _from;
    Engine::Vector3 _to;
    int _frame = 0;
};

// The executable started and ended with nothing to do (--help): what the loader, the
// shared libraries and the exit cost before and after the game's own start-up.
void BM_LaunchToMainAndExit(benchmark::State& state) {
    for (auto _ : state) {
        char program[] = BP_GAME_EXECUTABLE;
        char help[] = "--help";
        char* argv[] = {program, help, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError((std::string("cannot run ") + program + ": " + std::strerror(spawned)).c_str());
            return;
        }
    }
}
BENCHMARK(BM_LaunchToMainAndExit)->Unit(benchmark::kMillisecond)->Iterations(20);

// The game's own start-up, as `./play` runs it in a window (SDL's offscreen video driver
// stands in for the display, frames paced by the wall clock): from main's first step to
// the first drawn frame of the game scene restoring a saved game (a later launch: through
// the preloader, the consent state and the splash), with the pictures and
// clips made in this process for the first time. Once per process, and first of all.
void BM_AppStartupToFirstGameFrame(benchmark::State& state) {
    if (BlockPuzzle::Art::SpriteLibrary::GetPaintMilliseconds() > 0.0) {
        state.SkipWithError("the pictures were already painted in this process; run this benchmark first");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    BpTest::TempFolder folder("bp-app-startup-bench");
    {
        // The saved game the launch restores, the terms accepted on an earlier launch's
        // consent screen and the tutorial finished, written by an engine of its own.
        Engine::ScopedLogMute mute;
        EngineContextDef def;
        def.DataFolder = folder.Path();
        EngineContext saver(std::move(def));
        Plinth::DataCache::SetStorage(nullptr);
        Plinth::DataCache::SaveInt("consent3_terms", 1);
        if (!SaveBusyGame() || !BlockPuzzle::SaveManager::Instance().SaveTutorialProgress(
                                   BlockPuzzle::TutorialInfo{BlockPuzzle::TutorialLevel::Third})) {
            state.SkipWithError("the saved game could not be written");
            return;
        }
        Engine::Application::NotifyQuitting(); // the preferences reach the database as at an exit
    }
    App::AppOptions options;
    options.DataFolder = folder.Path();
    options.WindowWidth = Width;
    options.WindowHeight = Height;
    for (auto _ : state) {
        const int framesBefore = Engine::Time::GetFrameCount();
        auto game = std::make_unique<App::StartedGame>(options);
        bool gameDrawn = false;
        const Engine::Subscription loaded = Engine::SceneManager::OnSceneLoaded().Subscribe(
            [&gameDrawn](const Engine::Scene& scene) { gameDrawn = gameDrawn || scene.BuildIndex == 3; });
        // The scene loads in a frame that then draws it.
        game->GetContext().RunUntil([&gameDrawn] { return gameDrawn; });
        state.PauseTiming();
        state.counters["frames"] = static_cast<double>(Engine::Time::GetFrameCount() - framesBefore);
        state.counters["paint_ms"] = BlockPuzzle::Art::SpriteLibrary::GetPaintMilliseconds();
        state.counters["sound_synthesis_ms"] = BlockPuzzle::Sounds::SoundBank::GetSynthesisMilliseconds();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppStartupToFirstGameFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// From constructing the engine context to the first drawn frame of the game scene restoring
// a saved game (saving it and the teardown are not timed).
void StartupOnce(benchmark::State& state) {
    BpTest::TempFolder folder("bp-game-startup-bench");
    auto context = std::make_unique<EngineContext>(OffscreenDef(folder.Path()));
    auto remote = BlockPuzzle::Testing::MakeRemoteConfig(BlockPuzzle::Testing::ShippedRemoteDefaults());
    BlockPuzzle::SeededRandomSource random(7);
    state.PauseTiming();
    const bool saved = SaveBusyGame();
    state.ResumeTiming();
    BlockPuzzle::GameSceneDef def;
    def.RemoteConfig = remote.get();
    def.Random = &random;
    const BlockPuzzle::GameSceneObjects scene = BlockPuzzle::BuildGameScene(def);
    context->StepFrame(FrameTime);
    state.PauseTiming();
    if (!saved || !scene.Game) {
        state.SkipWithError("the saved game or the scene could not be made");
    }
    context.reset();
    BlockPuzzle::GameConfig::Instance().SetRemoteConfigSystem(nullptr);
    state.ResumeTiming();
}

// The game scene alone, once the pictures and clips exist: they are only registered again.
void BM_GameStartupToFirstFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    for (auto _ : state) {
        StartupOnce(state);
    }
}
BENCHMARK(BM_GameStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the whole game scene (input, updates, tweens, particles, the draw list and
// the draw on the offscreen surface) with 40 squares on the board and a block held over it;
// with Arg(1) the mediation stand-in's footer banner is drawn along the bottom as in play.
void BM_GameSceneFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    GameSceneRun run;
    std::unique_ptr<Mediation::ZelkAdmobFooter> footer;
    if (state.range(0) == 1) {
        Mediation::MediationSettings settings;
        settings.LoadLatencyMs = 0;
        Mediation::MediationStandIn::SetSettings(settings);
        footer = std::make_unique<Mediation::ZelkAdmobFooter>();
        footer->Initialize("bench-footer", nullptr, false);
        footer->Load();
        Mediation::MediationStandIn::WaitIdle();
        footer->Show();
        run.Step(2);
        if (!Mediation::MediationStandIn::IsBannerShown(Mediation::AdFormat::Footer)) {
            state.SkipWithError("the footer banner is not drawn");
            return;
        }
    }
    run.Scene.Game.Get()->SetGameState(BusyGame());
    run.Step(3);
    BlockPuzzle::BlockView* block = run.Scene.Pool.Get()->GetBlockViews().at(1);
    GameSceneRun::Pointer(Engine::PointerPhase::Down, block->GetTransform()->GetPosition());
    run.Step();
    if (!block->IsHeld()) {
        state.SkipWithError("the pool block did not take the press");
        return;
    }
    DragPath path(*run.Scene.Board.Get());
    constexpr int WarmFrames = 300; // a few hundred frames of play before the clock starts
    for (int i = 0; i < WarmFrames; ++i) {
        GameSceneRun::Pointer(Engine::PointerPhase::Move, path.Next());
        run.Step();
    }
    for (auto _ : state) {
        GameSceneRun::Pointer(Engine::PointerPhase::Move, path.Next());
        run.Step();
    }
    if (!block->IsHeld()) {
        state.SkipWithError("the drag ended before the measurement did");
        return;
    }
    // The device's share: the last frame's draw list drawn again (the library's clock has stopped).
    const DrawList& frame = run.LastFrame();
    constexpr int DrawRepeats = 50;
    const auto drawBegin = std::chrono::steady_clock::now();
    for (int i = 0; i < DrawRepeats; ++i) {
        run.Device().Invalidate();
        run.Device().DrawFrame(frame);
    }
    const std::chrono::duration<double, std::micro> drawTime = std::chrono::steady_clock::now() - drawBegin;
    state.counters["draw_only_us"] = drawTime.count() / DrawRepeats;
    state.counters["quads"] = static_cast<double>(frame.Quads.size());
    state.counters["rss_MiB"] = StatusMiB("VmRSS");
    state.counters["peak_rss_MiB"] = StatusMiB("VmHWM");
}
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- the app's screens and popups -------------------------------------------------------

/// Microseconds per frame of `frames` calls of `step`.
template <class Step>
double FrameMicros(int frames, Step&& step) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        step();
    }
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - begin;
    return time.count() / frames;
}

/// The shares of the last frame, measured apart: the UI's own pass (layout, placement and
/// its quads, on a copy of the frame's list) and the device's draw of the whole list.
/// The share of the measured frames that were drawn (not skipped as already on screen).
void AddDrawnPerFrame(benchmark::State& state, std::uint64_t drawnFrames) {
    state.counters["drawn_per_frame"] = static_cast<double>(drawnFrames) / static_cast<double>(state.iterations());
}

void AddFrameShares(benchmark::State& state, EngineContext& context) {
    Engine::EngineState& engineState = context.GetState();
    auto& device = static_cast<SdlDevice&>(context.GetDevice());
    const DrawList& frame = engineState.Systems.Frame;
    DrawList scratch = frame;
    state.counters["ui_pass_us"] = FrameMicros(100, [&] {
        scratch.Quads.clear();
        Engine::UI::Detail::LayoutAndDraw(engineState, scratch);
    });
    state.counters["draw_only_us"] = FrameMicros(30, [&] {
        device.Invalidate();
        device.DrawFrame(frame);
    });
    state.counters["quads"] = static_cast<double>(frame.Quads.size());
}

/// Presses at `at` and releases away from it in turn, one pointer event a frame: the
/// control under `at` shows its pressed tint every other frame and is never clicked.
class PressInTurn {
public:
    /// `releaseAway`: the release lands in a corner, so no click is made.
    explicit PressInTurn(Engine::Vector2 at, bool releaseAway = true) : _at(at), _releaseAway(releaseAway) {}
    void Next() {
        Engine::SdlEventInjector::PushPointer(_down ? Engine::PointerPhase::Up : Engine::PointerPhase::Down,
                                              _down && _releaseAway ? Engine::Vector2{2.0f, 2.0f} : _at);
        _down = !_down;
    }

private:
    Engine::Vector2 _at;
    bool _releaseAway;
    bool _down = false;
};

/// The counters of a measured screen, or an error when it is no longer up.
void ReportScreenFrames(benchmark::State& state, GameSceneRun& run, std::uint64_t drawnBefore, bool stillUp,
                        const char* closedError) {
    if (!stillUp) {
        state.SkipWithError(closedError);
        return;
    }
    AddDrawnPerFrame(state, run.Device().GetDrawnFrameCount() - drawnBefore);
    AddFrameShares(state, run.Context());
}

/// Modes 0 to 2 on the phone, and the first two on the tablet.
void PhoneModesAndTwoOnTablet(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"mode", "tablet"})->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({0, 1})->Args({1, 1});
}

/// The centre of an active button of that name, in screen pixels (y up); none: (-1, -1).
Engine::Vector2 ButtonCentre(const std::string& name) {
    for (Engine::UI::Button* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
        if (button->GetGameObject()->GetName() == name && button->IsActiveAndEnabled()) {
            const Engine::Rect r = Engine::UI::GetRectTransform(button->GetGameObject())->GetWorldRect();
            return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        }
    }
    return {-1.0f, -1.0f};
}

/// A first launch of the app up to its consent screen, on the offscreen device: the app's
/// own start-up, states and scene ("US": the opt-out view with its rich-text disclaimer
/// over the soft shade, on the wood background).
class ConsentRun {
public:
    explicit ConsentRun(ScreenSize size) : _folder("bp-consent-bench") {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        App::AppOptions options;
        options.DataFolder = _folder.Path();
        options.WindowWidth = size.Width;
        options.WindowHeight = size.Height;
        options.Tablet = size.Tablet;
        options.Country = "US";
        options.ScreenshotFile = _folder.Path() / "unused.png"; // the offscreen device; never written here
        options.Frames = 120; // each waits for the outside world's answers: the screen is settled after them
        _game = std::make_unique<App::StartedGame>(options);
        _game->GetContext().RunFrames(options.Frames);
    }
    ~ConsentRun() {
        Engine::Application::NotifyQuitting();
        _game.reset();
        ::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20));
    }
    ConsentRun(const ConsentRun&) = delete;
    ConsentRun& operator=(const ConsentRun&) = delete;

    EngineContext& Context() { return _game->GetContext(); }
    SdlDevice& Device() { return static_cast<SdlDevice&>(Context().GetDevice()); }
    bool OnConsentScreen() const { return Engine::SceneManager::GetActiveScene().Name == "Consent"; }

private:
    BpTest::TempFolder _folder; // outlives the game
    std::unique_ptr<App::StartedGame> _game;
};

// A frame of the consent screen (arguments: changing, tablet): 0, nothing changed (the
// device skips the frame already on screen); 1, its play button is pressed and released
// away in turn, so every frame draws the button's pressed tint or takes it off.
void BM_ConsentScreenFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const bool changing = state.range(0) != 0;
    ConsentRun run(SizeArg(state.range(1)));
    const Engine::Vector2 play = ButtonCentre("PlayButton");
    if (!run.OnConsentScreen() || play.x < 0.0f) {
        state.SkipWithError("the first launch did not stop on the consent screen with its play button");
        return;
    }
    PressInTurn press(play);
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        if (changing) {
            press.Next();
        }
        run.Context().StepFrame();
    }
    if (!run.OnConsentScreen()) {
        state.SkipWithError("the consent screen was left during the measurement");
        return;
    }
    AddDrawnPerFrame(state, run.Device().GetDrawnFrameCount() - drawnBefore);
    AddFrameShares(state, run.Context());
}
BENCHMARK(BM_ConsentScreenFrame)
    ->ArgNames({"changing", "tablet"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// A frame of the splash screen (arguments: drawn, tablet): its picture stretched over the
// screen, quiet (0) or drawn again in full every frame (1).
void BM_SplashScreenFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const bool drawn = state.range(0) != 0;
    BpTest::TempFolder folder("bp-splash-bench");
    EngineContext context(OffscreenDef(folder.Path(), SizeArg(state.range(1))));
    BlockPuzzle::Art::SpriteLibrary::StartPainting();
    App::BuildSplashScene();
    context.RunFrames(3);
    auto& device = static_cast<SdlDevice&>(context.GetDevice());
    for (auto _ : state) {
        if (drawn) {
            device.Invalidate();
        }
        context.StepFrame();
    }
    AddFrameShares(state, context);
}
BENCHMARK(BM_SplashScreenFrame)
    ->ArgNames({"drawn", "tablet"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// A frame of the first tutorial step (arguments: moving, tablet): the preset board with its
// bright gap, the bar of three in the pool and the hand, paused (0: nothing changes) or
// moving from the block to the gap (1: the hand is drawn at a new place every frame).
void BM_TutorialFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const bool moving = state.range(0) != 0;
    GameSceneRun run(SizeArg(state.range(1)));
    BlockPuzzle::TutorialController* tutorial = run.Scene.Tutorial.Get();
    if (tutorial == nullptr) {
        state.SkipWithError("the game scene has no tutorial controller");
        return;
    }
    run.Scene.Game.Get()->Initialize(true);
    tutorial->StartTutorialStep(BlockPuzzle::TutorialBoards::MakeFirstStepGameInfo(), 35, {34, 35, 36});
    if (!moving) {
        tutorial->PauseHandPointerAnimation();
    }
    run.Step(120); // the cells' pictures and the first loop of the hand settle
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        run.Step();
    }
    if (tutorial->IsHandPointerMoving() != moving) {
        state.SkipWithError("the hand was not in the state measured");
        return;
    }
    AddDrawnPerFrame(state, run.Device().GetDrawnFrameCount() - drawnBefore);
    state.counters["quads"] = static_cast<double>(run.LastFrame().Quads.size());
    AddFrameShares(state, run.Context());
}
BENCHMARK(BM_TutorialFrame)
    ->ArgNames({"moving", "tablet"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// A native question popup (the engine-drawn dialog the popups module shows where no native
// one exists) open over the game scene with a busy board (arguments: mode, tablet). Mode
// 0: nothing changes; 1: its first button is pressed and released away in turn; 2: the
// popup opens and closes in turn (every other frame is the frame it appears in).
// no_popup_*_us: the same scene without the popup, measured first in the same run, quiet
// and drawn in full every frame.
void BM_PopupFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const std::int64_t mode = state.range(0);
    GameSceneRun run(SizeArg(state.range(1)));
    run.Scene.Game.Get()->SetGameState(BusyGame());
    run.Step(30);
    state.counters["no_popup_quiet_us"] = FrameMicros(200, [&] { run.Step(); });
    state.counters["no_popup_drawn_us"] = FrameMicros(50, [&] {
        run.Device().Invalidate();
        run.Step();
    });

    Plinth::Modules::NativePopups::NativePopupsEditor popups;
    auto open = [&popups] {
        popups.Question("Leave the game?", "Your board is saved and waits for you.", "Yes", {}, "No", {});
    };
    open();
    run.Step(3);
    auto* dialog = Plinth::Modules::NativePopups::EditorUiDialog::Instance();
    Engine::GameObject* button = dialog != nullptr && dialog->GetView() != nullptr ? dialog->GetView()->GetButton(0) : nullptr;
    if (button == nullptr || !dialog->IsOpen()) {
        state.SkipWithError("the popup did not open");
        return;
    }
    const Engine::Rect r = Engine::UI::GetRectTransform(button)->GetWorldRect();
    PressInTurn press({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        if (mode == 1) {
            press.Next();
        } else if (mode == 2) {
            if (dialog->IsOpen()) {
                dialog->Close();
            } else {
                open();
            }
        }
        run.Step();
    }
    if (mode == 2 && !dialog->IsOpen()) {
        open();
        run.Step();
    }
    ReportScreenFrames(state, run, drawnBefore, dialog->IsOpen(), "the popup closed during the measurement");
}
BENCHMARK(BM_PopupFrame)->Apply(PhoneModesAndTwoOnTablet)->Unit(benchmark::kMicrosecond);

// The result screen over a busy board, once it has risen: 0, quiet (the count-up and the
// celebration are over); 1, counting (a five-digit score counts up with its ticks and the
// new-best celebration, started again whenever it ends). no_screen_quiet_us: the same
// scene before the screen opens, measured first in the same run.
void BM_ResultScreenFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const std::int64_t mode = state.range(0);
    GameSceneRun run(SizeArg(state.range(1)));
    run.Scene.Game.Get()->SetGameState(BusyGame());
    run.Step(30);
    state.counters["no_screen_quiet_us"] = FrameMicros(200, [&] { run.Step(); });

    BlockPuzzle::CanvasViewController* canvas = run.Scene.Canvas.Get();
    canvas->ShowGameResultScreen(98765, 98765, 0.5f);
    BlockPuzzle::ResultScreenView* view = canvas->GetResultScreenView();
    if (view == nullptr || !canvas->IsGameResultScreenActive()) {
        state.SkipWithError("the result screen did not open");
        return;
    }
    run.Step(mode == 0 ? 600 : 60); // quiet: past the count-up and the celebration
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        if (mode == 1 && !view->IsCounting()) {
            view->AddScoreWithAnimation(98765, true);
        }
        run.Step();
    }
    ReportScreenFrames(state, run, drawnBefore, canvas->IsGameResultScreenActive(),
                       "the result screen closed during the measurement");
}
BENCHMARK(BM_ResultScreenFrame)
    ->ArgNames({"mode", "tablet"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);


// ---- the header, the new-game panel and the revive popup ---------------------------------

/// The game scene with a busy board, settled (arguments' tablet flag); the frame costs of
/// the scene alone, quiet and drawn in full, go into the counters.
void SettleBusyScene(benchmark::State& state, GameSceneRun& run) {
    run.Scene.Game.Get()->SetGameState(BusyGame(123456));
    run.Step(30);
    state.counters["scene_quiet_us"] = FrameMicros(200, [&] { run.Step(); });
    state.counters["scene_drawn_us"] = FrameMicros(50, [&] {
        run.Device().Invalidate();
        run.Step();
    });
}

// The revive popup open over the game (arguments: mode, tablet). Mode 0: its countdown
// held, nothing changes; 1: the countdown runs, the bar shrinks every frame (started again
// before it runs out); 2: the countdown runs and the accept button is pressed and released
// away in turn.
void BM_RevivePopupFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const std::int64_t mode = state.range(0);
    GameSceneRun run(SizeArg(state.range(1)));
    SettleBusyScene(state, run);
    int answers = 0;
    run.Scene.Canvas.Get()->ShowRevivePopup(123456, [&answers] { ++answers; }, [&answers] { ++answers; });
    auto popups = run.Scene.Canvas.Get()->GetGameObject()->GetComponentsInChildren<BlockPuzzle::RevivePopupView>();
    if (popups.empty()) {
        state.SkipWithError("the revive popup did not open");
        return;
    }
    const Engine::Handle<BlockPuzzle::RevivePopupView> popup(popups.front());
    popup.Get()->StopTimer = mode == 0;
    run.Step(3);
    const Engine::Vector2 yes = ButtonCentre("YesButton");
    PressInTurn press(yes);
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        BlockPuzzle::RevivePopupView* view = popup.Get();
        if (view != nullptr && view->CurrentTimerValue < 0.5f) {
            view->CurrentTimerValue = view->ShowTime;
        }
        if (mode == 2) {
            press.Next();
        }
        run.Step();
    }
    ReportScreenFrames(state, run, drawnBefore, popup.IsValid() && answers == 0,
                       "the revive popup was answered during the measurement");
}
BENCHMARK(BM_RevivePopupFrame)->Apply(PhoneModesAndTwoOnTablet)->Unit(benchmark::kMicrosecond);

// The new-game panel open over the game (arguments: mode, tablet). Mode 0: nothing
// changes; 1: its yes button is pressed and released away in turn; 2: it is answered no
// and opened again in turn (every other frame starts its slide and fade).
void BM_NewGamePanelFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const std::int64_t mode = state.range(0);
    GameSceneRun run(SizeArg(state.range(1)));
    SettleBusyScene(state, run);
    BlockPuzzle::CanvasViewController* canvas = run.Scene.Canvas.Get();
    BlockPuzzle::NewGamePanel* panel = canvas->NewGamePanel.Get();
    canvas->ShowNewGamePanel(false, {});
    run.Step(30);
    const Engine::Vector2 yes = ButtonCentre("ButtonYes");
    if (panel == nullptr || !panel->IsOpen() || yes.x < 0.0f) {
        state.SkipWithError("the new-game panel did not open");
        return;
    }
    PressInTurn press(yes);
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        if (mode == 1) {
            press.Next();
        } else if (mode == 2) {
            if (panel->IsOpen()) {
                panel->ButtonNo.Get()->OnClick.Raise();
            } else {
                canvas->ShowNewGamePanel(false, {});
            }
        }
        run.Step();
    }
    if (mode == 2 && !panel->IsOpen()) {
        canvas->ShowNewGamePanel(false, {});
        run.Step();
    }
    ReportScreenFrames(state, run, drawnBefore, panel->IsOpen(), "the new-game panel closed during the measurement");
}
BENCHMARK(BM_NewGamePanelFrame)->Apply(PhoneModesAndTwoOnTablet)->Unit(benchmark::kMicrosecond);

// The header during play (argument: tablet): its score counts up without end, a new
// value every frame, over the busy game scene.
void BM_HeaderCountUpFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    GameSceneRun run(SizeArg(state.range(0)));
    SettleBusyScene(state, run);
    BlockPuzzle::HeaderView* header = run.Scene.Header.Get();
    std::int32_t score = 123456;
    header->AddScoreWithAnimation(score, 1000000);
    for (auto _ : state) {
        run.Step();
    }
    if (!header->IsCounting()) {
        state.SkipWithError("the count-up ended during the measurement");
        return;
    }
    AddFrameShares(state, run.Context());
}
BENCHMARK(BM_HeaderCountUpFrame)->ArgNames({"tablet"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);


// The settings screen open over the game scene with a busy board (arguments: toggling,
// tablet): 0, nothing changes; 1, the sound toggle is clicked every other frame, so the
// setting flips, the toggle's picture and the click sounds follow, and a tick plays.
void BM_SettingsScreenFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const bool toggling = state.range(0) != 0;
    GameSceneRun run(SizeArg(state.range(1)));
    BlockPuzzle::GameController* game = run.Scene.Game.Get();
    game->SetGameState(BusyGame());
    run.Step(3);
    game->ShowSettingsScreen();
    run.Step(60); // slid in, and its buttons take presses
    BlockPuzzle::SettingsController* settings = game->GetSettingsController();
    BlockPuzzle::SettingsView* view = run.Scene.Canvas.Get()->GetSettingsView();
    if (settings == nullptr || view == nullptr || !settings->IsSettingsPopupOpened() || view->SoundToggle.Get() == nullptr) {
        state.SkipWithError("the settings screen did not open");
        return;
    }
    const Engine::Rect r = Engine::UI::GetRectTransform(view->SoundToggle.Get()->GetGameObject())->GetWorldRect();
    PressInTurn click({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, false);
    const bool soundBefore = settings->GetSettings().IsSoundOn();
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (toggling) {
            click.Next();
        }
        run.Step();
        ++frames;
    }
    if (!settings->IsSettingsPopupOpened()) {
        state.SkipWithError("the settings screen closed during the measurement");
        return;
    }
    // Each click lands on the frame after its release was queued.
    const std::int64_t clicks = frames / 2;
    if (toggling && clicks > 0 && (settings->GetSettings().IsSoundOn() == soundBefore) != (clicks % 2 == 0)) {
        state.SkipWithError("the sound toggle did not flip once per click");
        return;
    }
    AddDrawnPerFrame(state, run.Device().GetDrawnFrameCount() - drawnBefore);
    AddFrameShares(state, run.Context());
}
BENCHMARK(BM_SettingsScreenFrame)
    ->ArgNames({"toggling", "tablet"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The game scene with its beach scenery: 0 the Wood skin, where the scenery is hidden and
// the scene is quiet; 1 the Bubbles skin between the ball's and the crab's runs, with only
// the clouds drifting (a pixel every few frames); 2 the Bubbles skin with the crab walking
// and the ball bouncing back to back, so nearly every frame changes.
void BM_SceneryFrame(benchmark::State& state) {
    Engine::ScopedLogMute mute;
    const std::int64_t mode = state.range(0);
    GameSceneRun run(SizeArg(state.range(1)));
    if (mode == 2) {
        // Before the first frame: runs that start at once and follow each other without a pause.
        for (auto* ball : Engine::FindObjectsOfType<BlockPuzzle::BallAnimation>()) {
            ball->MinDelayBetweenAnimations = ball->MaxDelayBetweenAnimations = 0.0f;
        }
        for (auto* crab : Engine::FindObjectsOfType<BlockPuzzle::CrabAnimation>()) {
            crab->MinDelayBetweenAnimations = crab->MaxDelayBetweenAnimations = 0.0f;
        }
    }
    run.Scene.Skins.Get()->SetNewSkin(mode == 0 ? BlockPuzzle::GameSkin::Wood : BlockPuzzle::GameSkin::Bubbles);
    run.Scene.Game.Get()->SetGameState(BusyGame());
    run.Step(60);
    state.counters["drawn_us"] = FrameMicros(50, [&] {
        run.Device().Invalidate();
        run.Step();
    });
    const std::uint64_t drawnBefore = run.Device().GetDrawnFrameCount();
    for (auto _ : state) {
        run.Step();
    }
    AddDrawnPerFrame(state, run.Device().GetDrawnFrameCount() - drawnBefore);
    AddFrameShares(state, run.Context());
}

BENCHMARK(BM_SceneryFrame)
    ->ArgNames({"mode", "tablet"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Engine::Memory::LimitAllocatorRetention(); // as the game's own main does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
