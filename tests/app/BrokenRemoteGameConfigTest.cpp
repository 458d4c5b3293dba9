// A "game_config" that is not JSON, fetched through the real remote configuration (the
// framework's start-up, the Firebase stand-in reading its template file) on a first launch
// and on the next one: the game uses the defaults' configuration, deals full pools, saves a
// running game with its blocks and level, and is played to a game over both times.
#include "app/FrameworkBootstrap.h"

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/PlinthInitializer.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameController.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/NullDevice.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/BoardScenarios/BoardLogCapture.h"
#include "support/Generator/GeneratorScenarios.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;
using Plinth::Modules::RemoteConfig::RemoteConfigSystem;

constexpr const char* BrokenText = "{\"block_data\": [ this is not JSON";

class BrokenRemoteGameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template the stand-in fetches: "game_config" is a text that is not JSON.
        const std::string source = (_folder.Path() / "remote.json").string();
        std::ofstream(source) << R"({"game_config": ")" << "{\\\"block_data\\\": [ this is not JSON" << R"("})";
        Firebase::RemoteConfigSource::Set(source);
    }
    void TearDown() override {
        Firebase::RemoteConfigSource::Set("");
        GameConfig::Instance().ResetForTesting();
    }

    std::unique_ptr<Engine::EngineContext> Launch() {
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path() / "data";
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Sqlite;
        auto context = std::make_unique<Engine::EngineContext>(std::move(def));
        App::StartFramework();
        auto* initializer = Plinth::PlinthInitializer::Instance();
        EXPECT_NE(initializer, nullptr);
        // The stand-in ends its tasks on a worker thread; the deadline only bounds a fault.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (initializer != nullptr && !initializer->IsAsyncInitialized() &&
               std::chrono::steady_clock::now() < deadline) {
            Firebase::Internal::Worker::WaitIdle(std::chrono::milliseconds(50));
            context->StepFrame();
        }
        EXPECT_TRUE(initializer != nullptr && initializer->IsAsyncInitialized());
        return context;
    }

    static void StopFramework(Engine::EngineContext& context) {
        Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(5));
        context.StepFrame();
    }

    // The play state's start on a freshly loaded game scene, reading the module's values.
    static std::unique_ptr<SessionHarness> StartGame(Engine::EngineContext& context, bool expectRestore) {
        RemoteConfigSystem* remote = RemoteConfigSystem::Instance();
        EXPECT_NE(remote, nullptr);
        if (remote != nullptr) {
            EXPECT_TRUE(remote->IsInitialFetchDone());
            EXPECT_EQ(remote->GetValueString("game_config"), std::string(BrokenText)) << "the broken value arrived";
        }
        auto session = std::make_unique<SessionHarness>(context, SessionHarnessDef{.Seed = 3, .RemoteValues = {}, .RemoteConfig = remote});
        session->Game().Initialize(false);
        const bool restored = session->Game().TryToLoadSavedGame();
        EXPECT_EQ(restored, expectRestore);
        if (!restored) {
            session->Game().RestartGame();
            EXPECT_EQ(session->Game().GetBlockPoolController()->BlocksCount(), 3);
        }
        return session;
    }

    static void ExpectDefaultsInUse(const BoardLogCapture& log) {
        EXPECT_EQ(log.Count("Could not parse game config!"), 1);
        EXPECT_EQ(log.Count("the defaults' configuration is used"), 1);
        EXPECT_EQ(log.Count("Could not extract block data!"), 0);
        ASSERT_TRUE(GameConfig::Instance().GetCurrentConfig().has_value());
        EXPECT_EQ(ToJsonText(*GameConfig::Instance().GetCurrentConfig()), ToJsonText(ShippedGameConfig()));
    }

    BpTest::TempFolder _folder{"bp-broken-remote"};
};

TEST_F(BrokenRemoteGameConfigTest, DefaultsAreUsedAndWholeGamesEndAtThisLaunchAndTheNext) {
    GameInfo saved;
    {
        GameConfig::Instance().ResetForTesting();
        BoardLogCapture log;
        auto context = Launch();
        auto session = StartGame(*context, false);
        ExpectDefaultsInUse(log);

        const PlayedGame first = PlayUntilGameOver(*session);
        ASSERT_TRUE(first.Ended) << first.StopReason << " after " << first.Moves << " moves";
        EXPECT_GT(first.Moves, 3);

        // The next game goes to the background after a few drops: its record is complete.
        session->Game().RestartGame();
        PlayOptions options;
        options.MaxMoves = 4;
        ASSERT_FALSE(PlayUntilGameOver(*session, options).Ended);
        ASSERT_TRUE(session->WaitForInput());
        static_cast<Engine::NullDevice&>(context->GetDevice()).QueueFocus(false);
        session->StepFrame();
        ASSERT_TRUE(SaveManager::Instance().LoadGame());
        saved = *SaveManager::Instance().LoadGame();
        EXPECT_FALSE(saved.BlocksInfo.empty());
        EXPECT_FALSE(saved.CurrentDifficultyLevel.value_or("").empty());
        session.reset();
        StopFramework(*context);
    }
    {
        GameConfig::Instance().ResetForTesting(); // a new process
        BoardLogCapture log;
        auto context = Launch();
        auto session = StartGame(*context, true);
        ExpectDefaultsInUse(log);
        EXPECT_EQ(session->Game().GetModel()->GetBlockPool().GetBlocksInfo(), saved.BlocksInfo);

        const PlayedGame restored = PlayUntilGameOver(*session);
        ASSERT_TRUE(restored.Ended) << restored.StopReason;
        EXPECT_FALSE(SaveManager::Instance().LoadGame());

        session->Game().RestartGame();
        EXPECT_EQ(session->Game().GetBlockPoolController()->BlocksCount(), 3);
        const PlayedGame next = PlayUntilGameOver(*session);
        ASSERT_TRUE(next.Ended) << next.StopReason;
        EXPECT_GT(next.Moves, 3);
        session.reset();
        StopFramework(*context);
    }
}

} // namespace
