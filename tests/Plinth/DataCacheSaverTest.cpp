// When DataCache's writes become persistent: after every focus-loss handler of the frame,
// so the game's own save on focus loss is in the flush.
#include "Plinth/DataCacheSaver.h"

#include "Plinth/DataCache.h"
#include "Plinth/DataCacheStoragePrefs.h"
#include "support/EngineTestContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DataCacheSaverTest {

using Plinth::DataCache;
using Plinth::DataCacheSaver;

struct GameState {
    int Score = 0;
    PLINTH_JSON_FIELDS(Score)
};

// The preference back-end, recording which keys were written before each flush.
class RecordingStorage final : public Plinth::IDataCacheStorage {
public:
    struct Log {
        std::set<std::string> Written;              ///< since the last flush
        std::vector<std::set<std::string>> Flushes; ///< keys each flush carried
    };
    explicit RecordingStorage(std::shared_ptr<Log> log) : _log(std::move(log)) {}

    void SetString(const std::string& key, const std::string& value) override {
        _log->Written.insert(key);
        _prefs.SetString(key, value);
    }
    std::string GetString(const std::string& key) override { return _prefs.GetString(key); }
    void SetInt(const std::string& key, std::int32_t value) override {
        _log->Written.insert(key);
        _prefs.SetInt(key, value);
    }
    std::int32_t GetInt(const std::string& key) override { return _prefs.GetInt(key); }
    void SetLong(const std::string& key, std::int64_t value) override {
        _log->Written.insert(key);
        _prefs.SetLong(key, value);
    }
    std::int64_t GetLong(const std::string& key) override { return _prefs.GetLong(key); }
    bool HasKey(const std::string& key) override { return _prefs.HasKey(key); }
    std::vector<std::string> GetKeys() override { return _prefs.GetKeys(); }
    void DeleteKey(const std::string& key) override { _prefs.DeleteKey(key); }
    void Save() override {
        _log->Flushes.push_back(std::exchange(_log->Written, {}));
        _prefs.Save();
    }

private:
    std::shared_ptr<Log> _log;
    Plinth::DataCacheStoragePrefs _prefs;
};

// Stands for the game: saves its running game when the app loses focus.
class GameSaver final : public Engine::Component {
public:
    int FocusLosses = 0;

protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) {
            ++FocusLosses;
            DataCache::SaveData("gameState", GameState{++_score});
        }
    }
    void OnApplicationQuit() override { DataCache::SaveData("gameState", GameState{-1}); }

private:
    int _score = 0;
};

class DataCacheSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        _log = std::make_shared<RecordingStorage::Log>();
        DataCache::SetStorage(std::make_unique<RecordingStorage>(_log));
    }
    void TearDown() override { DataCache::SetStorage(nullptr); }

    /// The saver first (the store's first text operation), then the game: the saver's focus
    /// handler runs before the game's.
    GameSaver* StartGame() {
        DataCache::LoadString("gameState");
        return Engine::GameObject::Create("Game")->AddComponent<GameSaver>();
    }

    std::shared_ptr<RecordingStorage::Log> _log;
    BpTest::EngineTestContext _engine;
};

TEST_F(DataCacheSaverTest, OnlyTextOperationsCreateTheSaver) {
    DataCache::SaveInt("i", 1);
    DataCache::GetInt("i");
    DataCache::SaveLong("l", 1);
    DataCache::GetLong("l");
    DataCache::HasData("i");
    EXPECT_EQ(DataCacheSaver::GetInstance(), nullptr);

    DataCache::LoadString("anything");
    DataCacheSaver* saver = DataCacheSaver::GetInstance();
    ASSERT_NE(saver, nullptr);
    EXPECT_TRUE(saver->GetGameObject()->IsKeptAcrossLoads());
    DataCache::SaveString("x", "y");
    EXPECT_EQ(DataCacheSaver::GetInstance(), saver);
}

TEST_F(DataCacheSaverTest, FocusLossFlushesAfterTheGamesOwnSave) {
    GameSaver* game = StartGame();

    Engine::Application::NotifyFocus(false);
    EXPECT_EQ(game->FocusLosses, 1);
    EXPECT_TRUE(_log->Flushes.empty()); // still pending: later handlers of this frame may write
    EXPECT_TRUE(DataCacheSaver::GetInstance()->IsFlushPending());

    _engine.Step();
    ASSERT_EQ(_log->Flushes.size(), 1u);
    EXPECT_TRUE(_log->Flushes[0].contains("gameState"));
    EXPECT_FALSE(DataCacheSaver::GetInstance()->IsFlushPending());

    _engine.Step(3);
    EXPECT_EQ(_log->Flushes.size(), 1u); // one flush per focus loss
}

TEST_F(DataCacheSaverTest, WritesOfLaterEventSubscribersAreFlushedToo) {
    StartGame();
    // A module that listens to the application event itself, subscribed after the engine.
    auto subscription = Engine::Application::OnFocusChanged.Subscribe([](bool hasFocus) {
        if (!hasFocus) {
            DataCache::SaveData("local_notifications_data", GameState{1});
        }
    });

    Engine::Application::NotifyFocus(false);
    _engine.Step();
    ASSERT_EQ(_log->Flushes.size(), 1u);
    EXPECT_TRUE(_log->Flushes[0].contains("gameState"));
    EXPECT_TRUE(_log->Flushes[0].contains("local_notifications_data"));
}

TEST_F(DataCacheSaverTest, GainingFocusAndWritesAloneFlushNothing) {
    StartGame();
    DataCache::SaveData("settings", GameState{2});
    _engine.Step(2);
    Engine::Application::NotifyFocus(false);
    Engine::Application::NotifyFocus(true);
    _engine.Step();
    EXPECT_EQ(_log->Flushes.size(), 1u);
    Engine::Application::NotifyFocus(true);
    _engine.Step();
    EXPECT_EQ(_log->Flushes.size(), 1u);
}

TEST_F(DataCacheSaverTest, WithoutASaverFocusLossFlushesNothing) {
    DataCache::SaveInt("i", 1);
    Engine::Application::NotifyFocus(false);
    _engine.Step();
    EXPECT_TRUE(_log->Flushes.empty());
}

TEST_F(DataCacheSaverTest, QuitFlushesAfterEveryQuitHandler) {
    StartGame();
    Engine::Application::NotifyQuitting();
    _engine.End(); // the saver goes with the context, after every quit handler ran
    ASSERT_EQ(_log->Flushes.size(), 1u);
    EXPECT_TRUE(_log->Flushes[0].contains("gameState"));
}

TEST_F(DataCacheSaverTest, ADestroyedSaverIsCreatedAgain) {
    DataCache::LoadString("x");
    Engine::Destroy(DataCacheSaver::GetInstance()->GetGameObject());
    _engine.Step();
    EXPECT_EQ(DataCacheSaver::GetInstance(), nullptr);

    DataCache::RemoveData("x");
    ASSERT_NE(DataCacheSaver::GetInstance(), nullptr);
    Engine::Application::NotifyFocus(false);
    _engine.Step();
    EXPECT_EQ(_log->Flushes.size(), 1u);
}

TEST(DataCacheSaverPersistenceTest, TheGamesFocusSaveReachesTheDatabase) {
    DataCache::SetStorage(nullptr);
    BpTest::EngineTestContext engine([](Engine::EngineContextDef& def) { def.Prefs = Engine::PrefsStorage::Sqlite; });
    DataCache::LoadString("gameState");
    Engine::GameObject::Create("Game")->AddComponent<GameSaver>();

    Engine::Application::NotifyFocus(false);
    engine.Step();

    // A second store opened on the same file sees what is on disk, without any quit save.
    Engine::SqlitePreferenceStore onDisk(engine.Folder().Path());
    const auto stored = onDisk.Get("gameState");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::get<std::string>(*stored), "eyJTY29yZSI6MX0="); // {"Score":1}
}

} // namespace DataCacheSaverTest
