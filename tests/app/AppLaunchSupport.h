#pragma once
// Launching the app in a test as a user does, through its flags and start-up, on one data
// folder per test: the options from flags, an earlier launch's accepted terms, frames run
// until something shows, and the objects a player would look at.
#include "app/AppOptions.h"
#include "app/GameApp.h"

#include "Plinth/DataCache.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AppTest {

/// The options of `args` (the data folder is given first, as the user's --data).
inline App::AppOptions ParseOptions(const BpTest::TempFolder& folder, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", folder.Path().string()});
    const std::vector<std::string_view> views(args.begin(), args.end());
    const App::ParseResult parsed = App::ParseAppOptions(views, folder.Path());
    EXPECT_TRUE(parsed.Options) << parsed.Error;
    return parsed.Options.value_or(App::AppOptions{});
}

/// An offscreen SDL launch of `frames` frames that could write a screenshot into `folder`.
inline std::vector<std::string> OffscreenArgs(const BpTest::TempFolder& folder, int frames) {
    return {"--frames", std::to_string(frames), "--screenshot", (folder.Path() / "shot.png").string()};
}

/// What an earlier launch on `folder` left when its player had accepted the terms and
/// played the tutorial through: the next launch goes straight to the game. With `saved`,
/// that launch also left a running game, saved as the game leaves it when it quits.
inline void AcceptTermsInAnEarlierLaunch(const BpTest::TempFolder& folder,
                                         const std::optional<BlockPuzzle::GameInfo>& saved = std::nullopt) {
    Engine::EngineContextDef def;
    def.DataFolder = folder.Path();
    def.DeviceName = "null";
    Engine::EngineContext context(std::move(def));
    Plinth::DataCache::SetStorage(nullptr);
    Plinth::DataCache::SaveInt("consent3_terms", 1);
    EXPECT_TRUE(BlockPuzzle::SaveManager::Instance().SaveTutorialProgress(
        BlockPuzzle::TutorialInfo{BlockPuzzle::TutorialLevel::Third}));
    if (saved) {
        BlockPuzzle::Testing::RegisterSquareSprites();
        EXPECT_TRUE(BlockPuzzle::SaveManager::Instance().SaveGame(*saved));
    }
    Engine::Application::NotifyQuitting();
}

/// Keeps the ads out of a run: the data folder's mediation stand-in answers its start only
/// after a minute and fills no load, so the ads module is not ready and no banner or
/// interstitial shows however slowly the frames go.
inline void NoAds(const BpTest::TempFolder& folder) {
    std::ofstream(folder.Path() / "ads_mediation.json") << R"({"fill_rate":0,"init_latency_ms":60000})";
}

/// A saved game of 40 points in which none of its three blocks fits: restored, it ends at once.
inline BlockPuzzle::GameInfo LostGame() {
    using BlockPuzzle::Shape;
    return BlockPuzzle::Testing::MakeGameInfo({".XXXXXXX", "XXX.XXXX", "XXXXXX.X", "X.XXXXXX", "XXXX.XXX",
                                               "XXXXXXX.", "XX.XXXXX", "XXXXX.XX"},
                                              {Shape::CC, Shape::DDD, Shape::CCC}, 40);
}

/// Steps `game` until `done` holds, at most `maxFrames` frames; true when it held.
inline bool RunUntil(App::StartedGame& game, const std::function<bool()>& done, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        game.GetContext().RunFrames(1);
    }
    return done();
}

/// The frame the SDL device drew last.
inline std::shared_ptr<Engine::TextureData> CaptureFrame(App::StartedGame& game) {
    return static_cast<Engine::SdlDevice&>(game.GetContext().GetDevice()).CaptureFrame();
}

/// The first object named `name` under `root` (itself included), or null.
inline Engine::GameObject* FindChild(Engine::GameObject* root, std::string_view name) {
    if (root == nullptr || root->GetName() == name) {
        return root;
    }
    for (Engine::GameObject* child : root->GetChildren()) {
        if (Engine::GameObject* found = FindChild(child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// The screen rectangle of a UI object, in pixels from the bottom-left.
inline Engine::Rect ScreenRect(Engine::GameObject* object) {
    return Engine::UI::GetRectTransform(object)->GetWorldRect();
}

inline Engine::Vector2 Centre(const Engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

/// A tap on the centre of a UI object of an offscreen run, as the device's mouse gives it: the
/// press, a frame, the release, a frame.
inline void Tap(App::StartedGame& game, Engine::GameObject* object) {
    const Engine::Vector2 at = Centre(ScreenRect(object));
    for (Engine::PointerPhase phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
        ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(phase, at));
        game.GetContext().RunFrames(1);
    }
}

/// Lets the SDK stand-ins' workers finish what a launch handed them.
inline void WaitForWorkers() { ::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20)); }

} // namespace AppTest
