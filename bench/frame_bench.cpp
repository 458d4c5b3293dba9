// Drawing on the SDL device offscreen (SDL's software renderer, 540 × 960): a busy scene
// of a few hundred sprites over a full-screen background, like a board with squares, a
// pool and effects. The presentation's benchmarks add the real game scene.
#include "platform/engine/Camera.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/sdl/SdlDevice.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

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
        scene.Device().DrawFrame(frame);
    }
    state.counters["quads"] = static_cast<double>(frame.Quads.size());
}
BENCHMARK(BM_DrawOnlyBusySprites)->Arg(0)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// A whole frame of the engine: input, updates, the draw list (sort, camera, culling) and the draw.
void BM_FrameBusySprites(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Context().StepFrame();
    }
}
BENCHMARK(BM_FrameBusySprites)->Arg(300)->Unit(benchmark::kMicrosecond);

// From nothing to the first drawn frame on the SDL device offscreen.
void BM_StartupToFirstFrame(benchmark::State& state) {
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
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
