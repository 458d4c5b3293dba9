// The four saved records: their stored form, empty and missing records, and unreadable
// ones, which never stop the game and never touch the other records.
#include "game/rules/GameInfoController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/ScoreLimits.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/Settings.h"

#include "Plinth/DataCache.h"
#include "Plinth/Serialization/Base64.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace SaveManagerTest {

using namespace BlockPuzzle;
using BlockPuzzle::Testing::MakeGameInfo;
using BlockPuzzle::Testing::SessionLogCapture;
using Engine::PlayerPrefs;

// The base of all fixtures here. A test gets its own engine context, while the SaveManager behind
// `_saves` is one instance shared by all of them.
class SaveManagerTest : public ::testing::Test {
protected:
    // A stored value is JSON text in Base64, so the checks on field names have to decode it first.
    static std::string StoredJson(const std::string& key) {
        return Plinth::Serialization::Base64::Decode(PlayerPrefs::GetString(key));
    }

    BpTest::EngineTestContext _context;
    SaveManager& _saves = SaveManager::Instance();
};

TEST_F(SaveManagerTest, RecordsAreStoredByFieldNameUnderTheirKeysAndRead) {
    // The letters stand for three kinds of cell, as the stored text below shows: X is taken with
    // the sprite "blue_square", o is taken with an empty sprite name, and a dot is free with no
    // sprite at all, stored as null.
    GameInfo game = MakeGameInfo({"X.......", "o......."}, {Shape::CC, Shape::DDD}, 42, false, "Hard");
    ASSERT_TRUE(_saves.SaveGame(game));
    ASSERT_TRUE(_saves.SaveBestScore({1234}));
    ASSERT_TRUE(_saves.SaveTutorialProgress({TutorialLevel::Third}));
    // The braces fill the record by position: SoundOn, MusicOn, GamesCount, CurrentTheme.
    // Reordering the fields would change the meaning of these calls.
    ASSERT_TRUE(_saves.SaveSettings({false, true, 7, 0}));

    EXPECT_EQ(_saves.LoadGame(), game);
    EXPECT_EQ(_saves.LoadBestScoreInfo(), BestScoreInfo{1234});
    EXPECT_EQ(_saves.LoadTutorialProgress(), TutorialInfo{TutorialLevel::Third});
    EXPECT_EQ(_saves.LoadSettings(), (SettingsInfo{false, true, 7, 0}));

    // Reading back what was just written would still succeed if a field were renamed in both
    // directions. The raw text pins the names, so a renamed field shows up here and not as a lost
    // record on a player's device.
    const std::string json = StoredJson("gameState");
    EXPECT_NE(json.find(R"("BoardInfo":[{"IsFree":false,"SquareSpriteName":"blue_square"},)"), std::string::npos);
    EXPECT_NE(json.find(R"({"IsFree":true,"SquareSpriteName":null})"), std::string::npos);
    EXPECT_NE(json.find(R"({"IsFree":false,"SquareSpriteName":""})"), std::string::npos);
    // Shapes, like the tutorial level below, are stored by name and not by number, so inserting an
    // enum value does not change what older records mean.
    EXPECT_NE(json.find(R"("BlocksInfo":["CC","DDD"],"CurrentScore":42,"CurrentDifficultyLevel":"Hard","IsReviveAvailable":false)"),
              std::string::npos);
    EXPECT_EQ(StoredJson("bestScore"), R"({"BestScore":1234})");
    EXPECT_EQ(StoredJson("tutorial_level"), R"({"LastCompleteLevel":"Third"})");
    EXPECT_EQ(StoredJson("settings"), R"({"SoundOn":false,"MusicOn":true,"GamesCount":7,"CurrentTheme":0})");

    const auto ids = Plinth::DataCache::GetIdsList();
    ASSERT_TRUE(ids);
    // Saving also has to enter each key in the cache's list of ids.
    for (const char* key : {"gameState", "bestScore", "tutorial_level", "settings"}) {
        EXPECT_TRUE(ids->Contains(key)) << key;
    }
}

TEST_F(SaveManagerTest, MissingAndEmptyRecordsReadAsNone) {
    EXPECT_FALSE(_saves.LoadGame());
    EXPECT_FALSE(_saves.LoadBestScoreInfo());
    EXPECT_FALSE(_saves.LoadTutorialProgress());
    EXPECT_FALSE(_saves.LoadSettings());

    // A real game is stored first, so the null below has to replace something.
    ASSERT_TRUE(_saves.SaveGame(MakeGameInfo({}, {Shape::A})));
    ASSERT_TRUE(_saves.SaveGame(std::nullopt));
    // An empty record is the JSON text null under an existing key, not a removed key; both states
    // read as none.
    EXPECT_EQ(StoredJson("gameState"), "null");
    EXPECT_FALSE(_saves.LoadGame());
}

// One unreadable record: it reads as none with a line naming its key, it stays as it was
// in storage, and the other three records are read and left as they were.
class UnreadableRecordTest : public SaveManagerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableRecordTest, IsLoggedReadAsNoneAndLeavesTheOthersAlone) {
    const GameInfo game = MakeGameInfo({"XX"}, {Shape::A, Shape::B, Shape::C}, 9);
    _saves.SaveGame(game);
    _saves.SaveBestScore({500});
    _saves.SaveTutorialProgress({TutorialLevel::Second});
    _saves.SaveSettings({true, false, 4, 0});

    const std::string broken = GetParam();
    // The three values fail at different stages. The first is not Base64, the second decodes to
    // JSON that breaks off before its closing brace, and the third is well-formed with wrong
    // contents. That last one holds a fault for each record: an unknown shape, 1.5 as best score,
    // an unknown tutorial level and true as games count.
    for (const std::string& garbage : {std::string("%%% not base64 %%%"),
                                       Plinth::Serialization::Base64::Encode(R"({"BestScore":"many","BoardInfo":7)"),
                                       Plinth::Serialization::Base64::Encode(R"({"BlocksInfo":["NoSuchShape"],"BestScore":1.5,"LastCompleteLevel":"Fifth","GamesCount":true})")}) {
        PlayerPrefs::SetString(broken, garbage);
        std::map<std::string, std::string> before;
        for (const char* key : {"gameState", "bestScore", "tutorial_level", "settings"}) {
            // The snapshot is taken after the garbage is written, so the final comparison covers
            // the broken record along with the three good ones.
            before[key] = PlayerPrefs::GetString(key);
        }

        SessionLogCapture log;
        const auto loadedGame = _saves.LoadGame();
        const auto loadedBest = _saves.LoadBestScoreInfo();
        const auto loadedTutorial = _saves.LoadTutorialProgress();
        const auto loadedSettings = _saves.LoadSettings();

        // The count is checked before the controllers further down read the same record again,
        // which could add lines.
        EXPECT_EQ(log.Count("\"" + broken + "\" cannot be read"), 1) << garbage;
        // Exactly one of the four loads fails, the one whose key was broken; the others return
        // their records.
        EXPECT_EQ(loadedGame.has_value(), broken != "gameState");
        EXPECT_EQ(loadedBest.has_value(), broken != "bestScore");
        EXPECT_EQ(loadedTutorial.has_value(), broken != "tutorial_level");
        EXPECT_EQ(loadedSettings.has_value(), broken != "settings");
        if (loadedGame) {
            EXPECT_EQ(*loadedGame, game);
        }
        if (loadedBest) {
            EXPECT_EQ(loadedBest->BestScore, 500);
        }

        // What the game builds from them: a new game, best score 0, default settings.
        EXPECT_EQ(GameInfoController::Instance().Load(), broken != "gameState");
        ASSERT_NE(GameInfoController::Instance().GetGameInfo(), nullptr);
        ScoreManager::Instance().LoadBestScore();
        EXPECT_EQ(ScoreManager::Instance().GetBestScore(), broken == "bestScore" ? 0 : 500);
        // Settings reads the stored record while it is constructed, so it has to be created after
        // the garbage is in place.
        const Settings settings;
        EXPECT_EQ(settings.GetGamesCount(), broken == "settings" ? 0 : 4);
        // Music was saved as off and is on by default, so true here means that the defaults were
        // used.
        EXPECT_EQ(settings.IsMusicOn(), broken == "settings");

        for (const auto& [key, text] : before) {
            EXPECT_EQ(PlayerPrefs::GetString(key), text) << key << " was changed by reading";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKey, UnreadableRecordTest,
                         ::testing::Values("gameState", "bestScore", "tutorial_level", "settings"));

TEST_F(SaveManagerTest, ABrokenKeyListIsRebuiltAndTheSaveSucceeds) {
    // This key is in the list before the damage. Nothing saves the settings again, so finding them
    // at the end proves that the rebuild recovered them.
    ASSERT_TRUE(_saves.SaveSettings(SettingsInfo{}));
    PlayerPrefs::SetString(Plinth::DataCache::KeyListId, "### broken ###");
    SessionLogCapture log;
    EXPECT_TRUE(_saves.SaveBestScore({77}));
    EXPECT_TRUE(_saves.SaveGame(std::nullopt));
    EXPECT_EQ(log.Count("failed"), 0);
    // Two saves follow the damage but one rebuild is logged: the first save repairs the list and
    // the second finds it in order.
    EXPECT_EQ(log.Count("rebuilt it from"), 1);
    EXPECT_EQ(_saves.LoadBestScoreInfo(), BestScoreInfo{77});
    const auto ids = Plinth::DataCache::GetIdsList();
    ASSERT_TRUE(ids.has_value());
    EXPECT_TRUE(ids->Contains("settings") && ids->Contains("bestScore") && ids->Contains("gameState"));
}

// --- the running game's record ------------------------------------------------------------

TEST_F(SaveManagerTest, AFreshRecordHasItsReviveAndNothingElse) {
    GameInfoController& infos = GameInfoController::Instance();
    infos.CreateGameInfo();
    ASSERT_NE(infos.GetGameInfo(), nullptr);
    // The whole record is compared with a default one that differs in a single field, so any other
    // value set by CreateGameInfo would fail the test.
    GameInfo expected;
    expected.IsReviveAvailable = true;
    EXPECT_EQ(*infos.GetGameInfo(), expected);
}

TEST_F(SaveManagerTest, SaveWritesOnlyARunningRecordAndClearStoresTheEmptyOneAtOnce) {
    GameInfoController& infos = GameInfoController::Instance();
    infos.ClearGameInfo();
    EXPECT_EQ(infos.GetGameInfo(), nullptr);
    EXPECT_EQ(StoredJson("gameState"), "null");
    // Clearing has just written the key. It is removed so that a write by the Save() below would
    // be noticed.
    PlayerPrefs::DeleteKey("gameState");

    EXPECT_FALSE(infos.Save());
    EXPECT_FALSE(PlayerPrefs::HasKey("gameState"));

    infos.CreateGameInfo();
    // The pointer leads to the running record itself, so this changes what the next Save() writes.
    infos.GetGameInfo()->CurrentScore = 12;
    EXPECT_TRUE(infos.Save());
    ASSERT_TRUE(_saves.LoadGame());
    EXPECT_EQ(_saves.LoadGame()->CurrentScore, 12);

    infos.ClearGameInfo();
    EXPECT_FALSE(_saves.LoadGame());
    // The stored null counts as no game, so Load() returns false, yet it creates a new record with
    // its revive available.
    EXPECT_FALSE(infos.Load());
    EXPECT_TRUE(infos.GetGameInfo()->IsReviveAvailable);
}

// One saved game and whether Load() may restore it. The name becomes part of the test's name, so
// it has to be unique and free of spaces.
struct FaultCase {
    const char* Name;
    GameInfo Info;
    bool Restorable;
};

class SavedGameFaultTest : public SaveManagerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SavedGameFaultTest, OnlyAGameOfThisBoardAndPoolIsRestored) {
    const FaultCase& fault = GetParam();
    _saves.SaveGame(fault.Info);
    SessionLogCapture log;
    GameInfoController& infos = GameInfoController::Instance();
    // The result alone is not enough, because a refused game is replaced by a fresh record and
    // GetGameInfo() is not null in either case. The branches below tell the two apart by their
    // contents.
    EXPECT_EQ(infos.Load(), fault.Restorable);
    ASSERT_NE(infos.GetGameInfo(), nullptr);
    if (fault.Restorable) {
        EXPECT_EQ(*infos.GetGameInfo(), fault.Info);
        EXPECT_EQ(log.Count("not a valid game"), 0);
    } else {
        EXPECT_EQ(infos.GetGameInfo()->BlocksInfo.size(), 0u);
        EXPECT_EQ(log.Count("not a valid game"), 1);
        // A refusal does not delete the key; the stored record stays until something is saved over
        // it.
        EXPECT_TRUE(PlayerPrefs::HasKey("gameState")) << "the stored record is left for the next save";
    }
}

GameInfo WithCells(int count) {
    GameInfo info = MakeGameInfo({}, {Shape::A});
    // resize() cuts the board or fills it up with default cells, so 0 gives an empty board and 65
    // gives one cell more than the 64 of an 8 by 8 board.
    info.BoardInfo.resize(static_cast<std::size_t>(count));
    return info;
}

// Several rows sit right at a limit. A score of 1000000000 is restored and 1000000001 is not; four
// shapes are one more than the pool holds. A record with no cells at all is accepted, while one
// with 65 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameFaultTest,
    ::testing::Values(FaultCase{"Full", MakeGameInfo({"XXXXXXXX"}, {Shape::A, Shape::G, Shape::ZZ}, 10), true},
                      FaultCase{"NoBoard", WithCells(0), true},
                      FaultCase{"TooManyCells", WithCells(65), false},
                      FaultCase{"FourShapes", MakeGameInfo({}, {Shape::A, Shape::A, Shape::A, Shape::A}), false},
                      FaultCase{"InvalidShape", MakeGameInfo({}, {Shape::Invalid}), false},
                      FaultCase{"ShapeOutOfRange", MakeGameInfo({}, {static_cast<Shape>(31)}), false},
                      FaultCase{"NegativeScore", MakeGameInfo({}, {Shape::A}, -5), false},
                      FaultCase{"ScoreAtTheLimit", MakeGameInfo({}, {Shape::A}, ScoreLimits::MaxScore), true},
                      FaultCase{"ScoreAboveTheLimit", MakeGameInfo({}, {Shape::A}, ScoreLimits::MaxScore + 1), false},
                      FaultCase{"ScoreAtTheInt32Limit", MakeGameInfo({}, {Shape::A}, 2147483647), false}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

// A best score or games count outside [0, ScoreLimits::MaxScore]: that record reads as none
// with a line naming its key and value, stays as it is in storage, and the others are read.
struct OutOfRangeCase {
    std::string Name;
    std::string Key;
    std::string Json;
    // The field and number as the log line gives them: "BestScore -5" under the key bestScore has
    // to appear as "bestScore" holds BestScore -5, outside 0 to 1000000000.
    std::string Value;
};

void PrintTo(const OutOfRangeCase& row, std::ostream* out) { *out << row.Name; }

class OutOfRangeRecordTest : public SaveManagerTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeRecordTest, IsIgnoredAndTheOthersAreKept) {
    const OutOfRangeCase& row = GetParam();
    const GameInfo game = MakeGameInfo({"XX"}, {Shape::A}, 9);
    _saves.SaveGame(game);
    _saves.SaveBestScore({500});
    // Sound is saved as off, so finding it on later shows that the default settings took over.
    _saves.SaveSettings({false, true, 4, 0});
    // The text is proper Base64 and JSON with the right types, and the settings rows name all
    // their fields, so the range is the one reason left to refuse it.
    PlayerPrefs::SetString(row.Key, Plinth::Serialization::Base64::Encode(row.Json));
    const std::string stored = PlayerPrefs::GetString(row.Key);

    SessionLogCapture log;
    EXPECT_EQ(_saves.LoadBestScoreInfo().has_value(), row.Key != "bestScore");
    EXPECT_EQ(_saves.LoadSettings().has_value(), row.Key != "settings");
    EXPECT_EQ(_saves.LoadGame(), game);
    // This is checked before ScoreManager and Settings read the records again, so one line is
    // expected from the loads above.
    EXPECT_EQ(log.Count("\"" + row.Key + "\" holds " + row.Value + ", outside 0 to 1000000000"), 1);

    ScoreManager::Instance().LoadBestScore();
    // The refused record falls back to 0 and is not cut to the nearest limit: 2147483647 does not
    // become 1000000000.
    EXPECT_EQ(ScoreManager::Instance().GetBestScore(), row.Key == "bestScore" ? 0 : 500);
    const Settings settings;
    EXPECT_EQ(settings.GetGamesCount(), row.Key == "settings" ? 0 : 4);
    EXPECT_EQ(settings.IsSoundOn(), row.Key == "settings");
    EXPECT_EQ(PlayerPrefs::GetString(row.Key), stored) << "reading changes nothing";
}

// Both records are tried on both sides of the range. 2147483647 still fits a 32-bit integer, so it
// is read as a number and has to be caught by the limit itself.
INSTANTIATE_TEST_SUITE_P(
    Records, OutOfRangeRecordTest,
    ::testing::Values(
        OutOfRangeCase{"BestScoreAtTheInt32Limit", "bestScore", R"({"BestScore":2147483647})", "BestScore 2147483647"},
        OutOfRangeCase{"NegativeBestScore", "bestScore", R"({"BestScore":-5})", "BestScore -5"},
        OutOfRangeCase{"GamesCountAtTheInt32Limit", "settings",
                       R"({"SoundOn":false,"MusicOn":true,"GamesCount":2147483647,"CurrentTheme":0})",
                       "GamesCount 2147483647"},
        OutOfRangeCase{"NegativeGamesCount", "settings",
                       R"({"SoundOn":false,"MusicOn":true,"GamesCount":-5,"CurrentTheme":0})", "GamesCount -5"}),
    [](const ::testing::TestParamInfo<OutOfRangeCase>& info) { return info.param.Name; });

} // namespace SaveManagerTest
