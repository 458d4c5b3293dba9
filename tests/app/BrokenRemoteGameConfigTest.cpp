// Hostile remote values fetched through the real remote configuration (the framework's
// start-up, the Firebase stand-in reading its template file) on a first launch and on the
// next one: a "game_config" that is not JSON, nested thousands deep, or unplayable, and a
// template nested too deep to be read at all. Nothing crashes, the game uses the defaults'
// configuration, deals full pools, saves a running game with its blocks and level, and is
// played to a game over both times.
#include "app/FrameworkBootstrap.h"

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/Serialization/JsonSerializer.h"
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
#include "support/JsonNesting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;
using Plinth::Modules::RemoteConfig::RemoteConfigSystem;

using Plinth::Serialization::Json;

struct HostileTemplate {
    std::string Name;
    std::function<std::string()> GameConfigText; ///< the value of "game_config", as a text
    std::function<std::string()> RawTemplate;    ///< or the whole template, when set
};

void PrintTo(const HostileTemplate& row, std::ostream* out) { *out << row.Name; }

// The shipped "game_config" with one change.
std::function<std::string()> Shipped(std::function<void(Json&)> change) {
    return [change] {
        Json config = Plinth::Serialization::JsonSerializer::Parse(ShippedRemoteDefaults().at("game_config"));
        change(config);
        return Plinth::Serialization::JsonSerializer::Dump(config);
    };
}

class BrokenRemoteGameConfigTest : public ::testing::TestWithParam<HostileTemplate> {
protected:
    void SetUp() override {
        const HostileTemplate& row = GetParam();
        _broken = row.GameConfigText ? row.GameConfigText() : "";
        const std::string source = (_folder.Path() / "remote.json").string();
        if (row.RawTemplate) {
            std::ofstream(source) << row.RawTemplate();
        } else {
            std::ofstream(source) << Json{{"game_config", _broken}}.dump();
        }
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
    std::unique_ptr<SessionHarness> StartGame(Engine::EngineContext& context, bool expectRestore) {
        RemoteConfigSystem* remote = RemoteConfigSystem::Instance();
        EXPECT_NE(remote, nullptr);
        if (remote != nullptr) {
            EXPECT_TRUE(remote->IsInitialFetchDone());
            if (!_broken.empty()) {
                EXPECT_TRUE(remote->GetValueString("game_config") == _broken) << "the broken value arrived";
            } else {
                EXPECT_FALSE(remote->IsFetchSuccess()) << "a template too deep to read fails the fetch";
            }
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

    // A refused value says so; a refused template leaves the defaults' values in place,
    // which are read as they are.
    void ExpectDefaultsInUse(const BoardLogCapture& log) {
        const int refusals = _broken.empty() ? 0 : 1;
        EXPECT_EQ(log.Count("Could not parse game config!"), refusals);
        EXPECT_EQ(log.Count("the defaults' configuration is used"), refusals);
        EXPECT_EQ(log.Count("Could not extract block data!"), 0);
        ASSERT_TRUE(GameConfig::Instance().GetCurrentConfig().has_value());
        EXPECT_EQ(ToJsonText(*GameConfig::Instance().GetCurrentConfig()), ToJsonText(ShippedGameConfig()));
    }

    BpTest::TempFolder _folder{"bp-broken-remote"};
    std::string _broken; ///< the hostile "game_config" the module receives; empty: none arrives
};

TEST_P(BrokenRemoteGameConfigTest, DefaultsAreUsedAndWholeGamesEndAtThisLaunchAndTheNext) {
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

INSTANTIATE_TEST_SUITE_P(
    Values, BrokenRemoteGameConfigTest,
    ::testing::Values(
        HostileTemplate{"NotJson", [] { return std::string("{\"block_data\": [ this is not JSON"); }, {}},
        HostileTemplate{"Nested10000Deep", [] { return BpTest::NestedArrays(10000); }, {}},
        HostileTemplate{"Nested100000Deep", [] { return BpTest::NestedArrays(100000); }, {}},
        HostileTemplate{"LevelProbabilitiesNaN",
                        Shipped([](Json& c) { c["difficulty_level_distribution"][0]["DifficultyLevelProbabilities"] = "NaN"; }),
                        {}},
        HostileTemplate{"SchemeWithoutSquare",
                        Shipped([](Json& c) { c["block_data"][0]["squaresScheme"] = Json(std::vector<bool>(25, false)); }),
                        {}},
        HostileTemplate{"TemplateNested100000Deep", {},
                        [] { return "{\"game_config\":" + BpTest::NestedArrays(100000) + "}"; }}),
    [](const ::testing::TestParamInfo<HostileTemplate>& info) { return info.param.Name; });

} // namespace
