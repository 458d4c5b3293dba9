// The file cache over its real folder in the test's data folder, with a fixed clock.
#include "Plinth/Modules/FileCache/FileCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Plinth/Time/TimeProviderMock.h"
#include "Plinth/PlinthTestSupport.h"

namespace {

// Whether a captured line satisfies `match`.
template <class Match>
bool AnyLine(const PlinthTest::LogCapture& log, Match match) {
    // Kept in a local so that begin and end belong to the same vector.
    const std::vector<std::string> messages = log.Messages();
    return std::any_of(messages.begin(), messages.end(), match);
}

namespace fs = std::filesystem;
using Plinth::Modules::FileCache::FileCache;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;
using Plinth::Time::TimeSpan;

// Binary mode keeps every byte as stored. A missing file reads as an empty string, just like an
// empty file, so tests that care about the difference also ask fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// Creates missing parent folders and replaces existing content. The temporary stream closes at the
// end of the statement, so the bytes are on disk when the function returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TimeSpan Seconds(std::int64_t seconds) { return TimeSpan(seconds * DateTime::TicksPerSecond); }

class FileCacheTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _clock->SetNowLocal(Start);
    }

    // The folder the cache uses: "PlinthCache" in the engine's cache folder (here the data
    // folder's "cache").
    fs::path CacheFolder() const { return _folder.Path() / "cache" / "PlinthCache"; }
    fs::path IndexFile() const { return CacheFolder() / "index.json"; }

    // Initialize reads the index and purges expired entries at once, so a test has to prepare the
    // folder and set the clock before calling this.
    FileCache& StartCache() {
        FileCache* cache = FileCache::CreateInstance();
        EXPECT_NE(cache, nullptr);
        cache->Initialize(_clock);
        return *cache;
    }

    static inline const DateTime Start = DateTime::FromParts(2030, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    std::shared_ptr<Plinth::Time::TimeProviderMock> _clock = std::make_shared<Plinth::Time::TimeProviderMock>();
};

TEST_F(FileCacheTest, StartsInItsFolderAndLogsIt) {
    PlinthTest::LogCapture log;
    FileCache& cache = StartCache();
    EXPECT_EQ(cache.GetFolder(), CacheFolder());
    EXPECT_TRUE(fs::is_directory(CacheFolder()));
    EXPECT_TRUE(log.Contains("File Cache Path: " + CacheFolder().string()));
    EXPECT_FALSE(fs::exists(IndexFile())) << "nothing stored, nothing written";

    cache.Initialize(nullptr); // later calls do nothing
    EXPECT_EQ(cache.GetTimeProvider(), _clock.get());
}

TEST_F(FileCacheTest, PutStoresTheBytesAndOneIndexEntryThatEachPutRenews) {
    FileCache& cache = StartCache();
    // The length is given because the data contains a zero byte: built from the literal alone, the
    // string would stop after 4 of the 6 bytes. The test thereby also shows that contents are
    // treated as raw bytes.
    ASSERT_TRUE(cache.Put("a.png", std::string("\x89PNG\0\1", 6)));
    EXPECT_EQ(ReadFile(CacheFolder() / "a.png"), std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(cache.Get("a.png"), std::string("\x89PNG\0\1", 6));
    EXPECT_TRUE(cache.Exist("a.png"));
    EXPECT_FALSE(cache.Exist("A.png")) << "names are case-sensitive";

    _clock->SetNowLocal(Start + Seconds(60));
    ASSERT_TRUE(cache.Put("a.png", "second"));
    ASSERT_TRUE(cache.Put("b.txt", ""));
    // Three puts leave two entries: the second put of "a.png" renews its entry in place, moving
    // the date 60 seconds on and keeping it first.
    ASSERT_EQ(cache.GetItems().size(), 2u);
    EXPECT_EQ(cache.GetItems()[0].File, "a.png");
    EXPECT_EQ(cache.GetItems()[0].LastModifiedDate, (Start + Seconds(60)).ToBinary());
    EXPECT_EQ(cache.Get("a.png"), "second");
    EXPECT_EQ(cache.Get("b.txt"), "") << "an empty file is still a cached file";
    // Compares the exact text, which pins the stored format: entries in the order first put, each
    // date as the plain number from ToBinary.
    EXPECT_EQ(ReadFile(IndexFile()), "{\"Items\":[{\"File\":\"a.png\",\"LastModifiedDate\":" +
                                         std::to_string((Start + Seconds(60)).ToBinary()) +
                                         "},{\"File\":\"b.txt\",\"LastModifiedDate\":" +
                                         std::to_string((Start + Seconds(60)).ToBinary()) + "}]}");
}

// SecondsLater is how far the clock moves after the single put; Expired is the answer expected at
// that moment.
struct ExpiryCase {
    std::int64_t SecondsLater;
    bool Expired;
};

class FileCacheExpiryTest : public FileCacheTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(FileCacheExpiryTest, AnEntryExpiresSevenDaysAfterItsLastWrite) {
    const ExpiryCase c = GetParam();
    FileCache& cache = StartCache();
    ASSERT_TRUE(cache.Put("promo/icon.png", "bytes"));
    _clock->SetNowLocal(Start + Seconds(c.SecondsLater));

    EXPECT_EQ(cache.IsExpired("promo/icon.png"), c.Expired);
    // The remaining time runs through zero: 1 second at 604799, none at 604800, minus 1 second at
    // 604801. It is not clamped.
    EXPECT_EQ(cache.GetExpiresIn(cache.GetItems().front()), Seconds(604800 - c.SecondsLater));
    EXPECT_EQ(cache.Get("promo/icon.png"), "bytes") << "reading does not check expiry";
    EXPECT_EQ(cache.Get("promo/icon.png"), "bytes");
    EXPECT_EQ(cache.IsExpired("promo/icon.png"), c.Expired) << "reading does not renew";

    // Removal has to show in three places, checked in turn: the cache's own answer, the file on
    // disk and the saved index. An entry that is still valid must stay in all three.
    cache.DeleteExpiredItems();
    EXPECT_EQ(cache.Exist("promo/icon.png"), !c.Expired);
    EXPECT_EQ(fs::exists(CacheFolder() / "promo" / "icon.png"), !c.Expired);
    EXPECT_EQ(ReadFile(IndexFile()).find("icon.png") != std::string::npos, !c.Expired);
}

// Seven days are 7 * 86400 = 604800 seconds. The cases sit one second before, exactly on and one
// second after that limit, and the exact moment already counts as expired.
INSTANTIATE_TEST_SUITE_P(Boundary, FileCacheExpiryTest,
                         ::testing::Values(ExpiryCase{604799, false}, ExpiryCase{604800, true},
                                           ExpiryCase{604801, true}));

TEST_F(FileCacheTest, ExpiredFilesArePurgedOnTheNextStart) {
    {
        FileCache& cache = StartCache();
        ASSERT_TRUE(cache.Put("old.bin", "old"));
        // At the restart below, "old.bin" is 604800 seconds old and so just expired, while
        // "new.bin" is only 800 seconds old.
        _clock->SetNowLocal(Start + Seconds(604000));
        ASSERT_TRUE(cache.Put("new.bin", "new"));
    }
    _context.reset(); // the next run, over the same folder
    SetUp();
    // SetUp has put the clock back to Start, so it is moved again here, before StartCache does its
    // purge. In the other order nothing would look expired.
    _clock->SetNowLocal(Start + Seconds(604800));
    FileCache& cache = StartCache();
    EXPECT_FALSE(fs::exists(CacheFolder() / "old.bin"));
    EXPECT_EQ(cache.Get("new.bin"), "new");
    ASSERT_EQ(cache.GetItems().size(), 1u);
    EXPECT_EQ(cache.GetItems()[0].File, "new.bin");
}

TEST_F(FileCacheTest, NamesWithSubFoldersCreateThemInsideTheCacheFolder) {
    FileCache& cache = StartCache();
    EXPECT_EQ(cache.GetFilePath("promo/icons/a.png"), (CacheFolder() / "promo/icons/a.png").string());
    EXPECT_FALSE(fs::exists(CacheFolder() / "promo")) << "GetFilePath only names the place";
    ASSERT_TRUE(cache.Put("promo/icons/a.png", "a"));
    EXPECT_TRUE(fs::is_regular_file(CacheFolder() / "promo" / "icons" / "a.png"));
    EXPECT_FALSE(cache.Exist("promo/icons")) << "a folder is not an entry";

    cache.Delete("promo/icons/a.png");
    EXPECT_FALSE(fs::exists(CacheFolder() / "promo" / "icons" / "a.png"));
    EXPECT_TRUE(cache.GetItems().empty());
}

TEST_F(FileCacheTest, AFileRemovedBehindTheCachesBackReadsAsAbsentUntilItsEntryGoes) {
    FileCache& cache = StartCache();
    ASSERT_TRUE(cache.Put("gone.png", "bytes"));
    fs::remove(CacheFolder() / "gone.png");

    // The entry and the disk disagree here. Exist and Get also need the file, and an entry without
    // its file reports as expired, yet none of these reads drops the entry.
    EXPECT_FALSE(cache.Exist("gone.png"));
    EXPECT_EQ(cache.Get("gone.png"), std::nullopt);
    EXPECT_TRUE(cache.IsExpired("gone.png"));
    EXPECT_EQ(cache.GetItems().size(), 1u) << "the entry stays until it expires or is deleted";

    _clock->SetNowLocal(Start + Seconds(604800));
    // The entry goes although there is no file left to delete, and the name can then be used
    // again.
    cache.DeleteExpiredItems();
    EXPECT_TRUE(cache.GetItems().empty());
    ASSERT_TRUE(cache.Put("gone.png", "again"));
    EXPECT_EQ(cache.Get("gone.png"), "again");
}

TEST_F(FileCacheTest, UnknownNamesAndNothingExpiredWriteNoIndex) {
    FileCache& cache = StartCache();
    // A name with no entry counts as expired, so a caller that asks only IsExpired will fetch it.
    EXPECT_TRUE(cache.IsExpired("never-stored"));
    EXPECT_EQ(cache.Get("never-stored"), std::nullopt);
    EXPECT_FALSE(cache.Exist(""));
    cache.Delete("never-stored");
    cache.DeleteExpiredItems();
    EXPECT_FALSE(fs::exists(IndexFile()));

    ASSERT_TRUE(cache.Put("kept", "k"));
    // With the index file removed while "kept" is still in memory, any needless rewrite would
    // bring the file back and be seen.
    fs::remove(IndexFile());
    cache.Delete("never-stored");
    cache.DeleteExpiredItems();
    EXPECT_FALSE(fs::exists(IndexFile()));
}

TEST_F(FileCacheTest, ClearDeletesEveryIndexedFileAndOnlyThose) {
    FileCache& cache = StartCache();
    ASSERT_TRUE(cache.Put("a", "a"));
    ASSERT_TRUE(cache.Put("sub/b", "b"));
    // Written straight to disk, so it has no index entry. Clear works from the entries and not
    // from a folder listing, and leaves this file alone.
    WriteFile(CacheFolder() / "not-ours.txt", "x");
    cache.Clear();
    EXPECT_TRUE(cache.GetItems().empty());
    EXPECT_FALSE(fs::exists(CacheFolder() / "a"));
    EXPECT_FALSE(fs::exists(CacheFolder() / "sub" / "b"));
    EXPECT_TRUE(fs::exists(CacheFolder() / "not-ours.txt"));
    // Clear saves an index with no items rather than deleting the index file.
    EXPECT_EQ(ReadFile(IndexFile()), "{\"Items\":[]}");
}

// Names come from callers that build them from outside text (a URL's extension), so every
// name that could reach a place outside the folder is refused, whatever the operation.
class FileCacheHostileNameTest : public FileCacheTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FileCacheHostileNameTest, IsRefusedAndNothingOutsideTheFolderIsTouched) {
    // The victim sits in the data folder, two levels above the cache folder.
    const fs::path victim = _folder.Path() / "victim.txt";
    WriteFile(victim, "precious");
    std::string name = GetParam();
    // Parameter values are fixed before the test's data folder is known, so the absolute path is
    // filled in here.
    if (name == "<absolute>") {
        name = victim.string();
    }
    FileCache& cache = StartCache();
    // Capturing begins after the start, so the first message belongs to the refusal of this name
    // and not to start-up.
    PlinthTest::LogCapture log;

    EXPECT_FALSE(cache.Put(name, "overwritten"));
    EXPECT_FALSE(cache.Exist(name));
    EXPECT_TRUE(cache.IsExpired(name));
    EXPECT_EQ(cache.Get(name), std::nullopt);
    EXPECT_EQ(cache.GetFilePath(name), "");
    // Delete returns nothing to check; the victim's unchanged content below shows that it did not
    // act.
    cache.Delete(name);

    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(cache.GetItems().empty());
    EXPECT_FALSE(fs::exists(IndexFile()));
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Messages().front().find("FileCache: refused the name"), std::string::npos) << log.Messages().front();
}

// Names that climb two levels reach the victim, and "sub/../../../victim.txt" does so too: one
// level down, three up. "a/.." leads back to the cache folder itself. The name with a zero byte
// needs its length of 3, or it would shrink to the ordinary name "a".
INSTANTIATE_TEST_SUITE_P(Names, FileCacheHostileNameTest,
                         ::testing::Values("../../victim.txt", "../victim.txt", "sub/../../../victim.txt",
                                           "..", "a/..", "./../../victim.txt", "<absolute>", "/",
                                           std::string("a\0b", 3), ""));

TEST_F(FileCacheTest, AnIndexNamingPlacesOutsideTheFolderIsNeverFollowed) {
    const fs::path victim = _folder.Path() / "victim.txt";
    const fs::path absoluteVictim = _folder.Path() / "absolute-victim.txt";
    WriteFile(victim, "precious");
    WriteFile(absoluteVictim, "precious");
    WriteFile(CacheFolder() / "ok.txt", "ok");
    // Thirty days is well past the seven-day limit, so the purge at start would delete these two
    // files if it followed their entries.
    const std::string longAgo = std::to_string((Start - Seconds(30 * 86400)).ToBinary());
    const std::string recent = std::to_string(Start.ToBinary());
    WriteFile(IndexFile(), "{\"Items\":[{\"File\":\"../../victim.txt\",\"LastModifiedDate\":" + longAgo +
                               "},{\"File\":\"" + absoluteVictim.string() + "\",\"LastModifiedDate\":" + longAgo +
                               "},{\"File\":\"sub/../../../victim.txt\",\"LastModifiedDate\":" + recent +
                               "},{\"File\":\"ok.txt\",\"LastModifiedDate\":" + recent + "}]}");
    PlinthTest::LogCapture log;
    FileCache& cache = StartCache(); // the start purges expired entries: the hostile ones are old

    // All three outside entries are dropped while loading, and the good entry beside them
    // survives: a bad name costs its own entry, not the whole index.
    ASSERT_EQ(cache.GetItems().size(), 1u);
    EXPECT_EQ(cache.GetItems()[0].File, "ok.txt");
    EXPECT_EQ(cache.Get("../../victim.txt"), std::nullopt);
    cache.Delete("sub/../../../victim.txt");
    cache.Clear();
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(ReadFile(absoluteVictim), "precious");
    EXPECT_FALSE(fs::exists(CacheFolder() / "ok.txt"));
    EXPECT_TRUE(log.Contains("FileCache: the index names \"../../victim.txt\", which is outside the cache folder; "
                             "the entry is dropped"));
}

TEST_F(FileCacheTest, AnIndexEntryWithADateOutOfRangeCountsAsExpired) {
    WriteFile(CacheFolder() / "odd.txt", "odd");
    // The number parses but does not give a usable date. The index still counts as readable, and
    // the purge at start removes this one entry together with its file.
    WriteFile(IndexFile(), "{\"Items\":[{\"File\":\"odd.txt\",\"LastModifiedDate\":4611686018427387903}]}");
    FileCache& cache = StartCache();
    EXPECT_TRUE(cache.GetItems().empty());
    EXPECT_FALSE(fs::exists(CacheFolder() / "odd.txt"));
}

// An index that cannot be read is kept aside for a look, and the cache works from empty:
// failing the module on it would fail every launch until someone deletes the file.
class FileCacheUnreadableIndexTest : public FileCacheTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FileCacheUnreadableIndexTest, IsMovedAsideAndTheCacheStartsEmpty) {
    const std::string text = GetParam();
    WriteFile(IndexFile(), text);
    PlinthTest::LogCapture log;
    FileCache& cache = StartCache();

    EXPECT_TRUE(cache.GetItems().empty());
    // The text is moved unchanged, and no new index takes its place until something is put.
    EXPECT_EQ(ReadFile(CacheFolder() / "index.json.unreadable"), text);
    EXPECT_FALSE(fs::exists(IndexFile()));
    EXPECT_TRUE(AnyLine(log, [](const std::string& m) {
        return m.find("it was moved to") != std::string::npos && m.find("the cache starts empty") != std::string::npos;
    }));
    ASSERT_TRUE(cache.Put("a", "a"));
    EXPECT_EQ(cache.Get("a"), "a");
}

// Covers text that is not JSON, an empty file, Items of the wrong type, a list at the top, a field
// of the wrong type, and 100 nested lists, which are balanced but very deep.
INSTANTIATE_TEST_SUITE_P(Texts, FileCacheUnreadableIndexTest,
                         ::testing::Values("not json", "", "{\"Items\":5}", "[1,2]",
                                           "{\"Items\":[{\"File\":7,\"LastModifiedDate\":0}]}",
                                           std::string(100, '[') + std::string(100, ']')));

TEST_F(FileCacheTest, AnIndexThatIsAFolderIsMovedAsideToo) {
    fs::create_directories(IndexFile() / "inner");
    FileCache& cache = StartCache();
    // The folder is moved whole, contents included, which frees the name for the index file that
    // the next put writes.
    EXPECT_TRUE(fs::is_directory(CacheFolder() / "index.json.unreadable" / "inner"));
    EXPECT_TRUE(cache.Put("a", "a"));
    EXPECT_TRUE(fs::is_regular_file(IndexFile()));
}

TEST_F(FileCacheTest, PutReportsAFailedIndexWriteAndKeepsTheOldIndex) {
    FileCache& cache = StartCache();
    ASSERT_TRUE(cache.Put("first", "1"));
    const std::string before = ReadFile(IndexFile());
    // An index that cannot be replaced: a folder with something in it stands where it goes.
    fs::remove(IndexFile());
    fs::create_directories(IndexFile() / "blocker");
    PlinthTest::LogCapture log;

    // False reports the index write, although the entry itself was taken into memory. A caller
    // therefore cannot read false as "nothing changed".
    EXPECT_FALSE(cache.Put("second", "2"));
    EXPECT_TRUE(AnyLine(log, [](const std::string& m) {
        return m.find("FileCache: cannot write the index") != std::string::npos;
    }));
    EXPECT_EQ(cache.GetItems().size(), 2u) << "the entry stays in memory with its new date";
    // The index is written to a temporary file first; a failed replacement must not leave that
    // file behind.
    EXPECT_FALSE(fs::exists(CacheFolder() / "index.json.tmp"));

    fs::remove_all(IndexFile());
    EXPECT_TRUE(cache.Put("third", "3")) << "the next write that works brings the index back whole";
    // Each write saves the full list from memory, so "second" reaches the disk along with "third"
    // although its own put failed.
    EXPECT_NE(ReadFile(IndexFile()).find("\"second\""), std::string::npos);
    EXPECT_NE(before, ReadFile(IndexFile()));
}

TEST_F(FileCacheTest, PutOfANameThatIsAFolderFails) {
    FileCache& cache = StartCache();
    // Makes "sub" a real folder inside the cache, so the name is allowed but cannot be written as
    // a file.
    ASSERT_TRUE(cache.Put("sub/a", "a"));
    PlinthTest::LogCapture log;
    EXPECT_FALSE(cache.Put("sub", "x"));
    EXPECT_TRUE(fs::is_regular_file(CacheFolder() / "sub" / "a"));
    cache.Delete("sub");
    EXPECT_TRUE(fs::is_regular_file(CacheFolder() / "sub" / "a")) << "a folder is never deleted as a file";
}

TEST_F(FileCacheTest, WithoutAUsableFolderTheModuleFailsToStart) {
    WriteFile(CacheFolder(), "a file where the folder goes");
    FileCache* cache = FileCache::CreateInstance();
    ASSERT_NE(cache, nullptr);
    // Initialize throws when the folder cannot be made, which lets the framework mark the module
    // as failed. The object lives on uninitialized, and Put then answers false instead of
    // throwing.
    EXPECT_THROW(cache->Initialize(_clock), std::runtime_error);
    EXPECT_FALSE(cache->IsInitialized());
    PlinthTest::LogCapture log;
    EXPECT_FALSE(cache->Put("a", "a"));
}

} // namespace
