// The cloud data store over the local provider: revisions, pulls, synchronization, account
// reactions, re-entrant synchronization, stored forms and the two loops.
#include "DataCloudTestSupport.h"

#include "Plinth/Modules/DataCloud/LocalCloud.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/PlayerPrefs.h"

#include <chrono>
#include <functional>
#include <optional>

namespace DataCloudTest {
namespace {

using Plinth::DataCacheLite;
using Plinth::Modules::DataCloud::AccountStatus;
using DataInfo = DataCloud::DataInfo;

class DataCloudRevisionTest : public DataCloudFixture {};

TEST_F(DataCloudRevisionTest, SavesQueueTheNextRevisionUnlessTheTextIsTheSame) {
    // Start initializes the store but steps no frame, so the first automatic synchronization
    // hasn't run and the queue holds just what the test saves.
    DataCloud& cloud = Start();
    cloud.SaveString("a", "one");
    // An id starts at revision 0, and each changed text takes the latest revision plus one.
    // Earlier queued revisions stay in the queue until a synchronization or a pruning.
    EXPECT_EQ(QueuedRevisions(cloud), std::vector<int>({0}));
    cloud.SaveString("a", "one"); // same text: nothing
    EXPECT_EQ(QueuedRevisions(cloud), std::vector<int>({0}));
    cloud.SaveString("a", "two");
    EXPECT_EQ(QueuedRevisions(cloud), std::vector<int>({0, 1}));
    EXPECT_EQ(cloud.LoadString("a"), "two"); // before any synchronization
    EXPECT_EQ(cloud.LoadString("never"), std::nullopt);

    // The queue reaches storage at once.
    const auto stored = DataCacheLite::LoadData<DataCloud::CachedData>(DataCloud::CacheSaveKey);
    // Guards the dereference below, which needs a stored cache.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->SendToCloudQueue.size(), 2u);
}

TEST_F(DataCloudRevisionTest, LatestRevisionPrefersTheCloudEntryOnEqualRevisions) {
    DataCloud::CachedData cache;
    cache.CloudContent = {{"a", "cloud", 2}};
    cache.SendToCloudQueue = {{"a", "older", 1}, {"a", "same", 2}, {"b", "first", 4}, {"b", "second", 4}};
    // The cache has to be in storage before Start, since the new instance takes its content from
    // there.
    DataCacheLite::SaveData(DataCloud::CacheSaveKey, cache);
    DataCloud& cloud = Start();
    EXPECT_EQ(cloud.LoadString("a"), "cloud");
    // Both queued entries of b have revision 4, and the earlier one in the queue wins the tie.
    EXPECT_EQ(cloud.LoadString("b"), "first");
    cloud.SaveString("a", "next");
    // The next revision counts on from the winning entry: the cloud's 2 becomes 3.
    EXPECT_EQ(cloud.GetLatestData("a")->Revision, 3);
}

TEST_F(DataCloudRevisionTest, PruningKeepsOnlyTheHighestQueuedRevisionsOfEachId) {
    DataCloud::CachedData cache;
    // The highest revision is 2 for a and 5 for b. Pruning drops revisions 0 and 1 of a, keeps
    // both entries of b that tie at 5, and leaves the remaining entries in their old order.
    cache.SendToCloudQueue = {{"a", "x", 0}, {"b", "y", 5}, {"a", "z", 2}, {"b", "w", 5}, {"a", "v", 1}};
    DataCacheLite::SaveData(DataCloud::CacheSaveKey, cache);
    DataCloud& cloud = Start();
    cloud.ClearDataQueue();
    const std::vector<DataInfo> expected = {{"b", "y", 5}, {"a", "z", 2}, {"b", "w", 5}};
    EXPECT_EQ(cloud.GetCache().SendToCloudQueue, expected);
    // The pruned queue must also be written back, or the next start would load the dropped entries
    // again.
    EXPECT_EQ(DataCacheLite::LoadData<DataCloud::CachedData>(DataCloud::CacheSaveKey)->SendToCloudQueue, expected);
}

// Pull and push, one case per row ------------------------------------------------------------

struct SyncCase {
    // Used as the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string Name;
    std::function<void(DataCloud&)> Arrange; ///< runs before the Sync under test
    std::optional<DataInfo> ExpectedRemote;  ///< the provider's record of "rec" afterwards
    std::optional<std::string> ExpectedLoad; ///< LoadString("rec") afterwards
    // One inner list for each time the event is raised, with the ids it carried; an empty outer
    // list means it must not be raised at all.
    std::vector<std::vector<std::string>> ExpectedUpdates; ///< DataUpdated raises of the Sync
    std::string ExpectedLine;                ///< an Info or error line the Sync writes, or empty
};

// Leaves the text pushed and the queue empty. For a fresh id this is revision 0, so the next
// different text becomes revision 1.
void SaveAndSync(DataCloud& cloud, const std::string& text) {
    cloud.SaveString("rec", text);
    cloud.Sync();
}

const std::vector<SyncCase>& SyncCases() {
    static const std::vector<SyncCase> cases = {
        {"FirstSave", [](DataCloud& c) { c.SaveString("rec", "a"); }, DataInfo{"rec", "a", 0}, "a", {}, "Sync"},
        {"SameTextAgain",
         [](DataCloud& c) {
             // The second save queues nothing, so the Sync under test finds revision 0 on both
             // sides and only writes the line that says so.
             SaveAndSync(c, "a");
             c.SaveString("rec", "a");
         },
         DataInfo{"rec", "a", 0}, "a", {},
         "Didn't Update Current Item: Revision is lower or the same on the remote: local - 0, remote - 0"},
        {"TwoSavesBeforeASync",
         [](DataCloud& c) {
             // The saves queue revisions 0 and 1, and a single Sync has to leave the later one at
             // the provider.
             c.SaveString("rec", "a");
             c.SaveString("rec", "b");
         },
         DataInfo{"rec", "b", 1}, "b", {}, ""},
        {"EqualRemoteRevisionKeepsTheLocalRecord",
         [](DataCloud& c) {
             // Both sides are at revision 0 with different texts. An equal revision isn't higher,
             // so the local text stays, the provider keeps its own, and no update is raised.
             SaveAndSync(c, "local");
             PutRemote(c, "rec", {"rec", "remote", 0});
         },
         DataInfo{"rec", "remote", 0}, "local", {}, ""},
        {"HigherRemoteRevisionReplacesIt",
         [](DataCloud& c) {
             SaveAndSync(c, "local");
             PutRemote(c, "rec", {"rec", "remote", 3});
         },
         DataInfo{"rec", "remote", 3}, "remote", {{"rec"}}, "Update Current Item"},
        {"QueuedRevisionEqualToTheRemoteIsDropped",
         [](DataCloud& c) {
             // The pull runs before the push: the remote revision 1 beats the local 0 and becomes
             // the current record. The queued revision 1 is then no longer higher, so it is
             // dropped without being pushed and the text "mine" is lost.
             SaveAndSync(c, "local");
             c.SaveString("rec", "mine"); // revision 1, queued
             PutRemote(c, "rec", {"rec", "theirs", 1});
         },
         DataInfo{"rec", "theirs", 1}, "theirs", {{"rec"}}, ""},
        {"UnknownRemoteKeyIsAdded", [](DataCloud& c) { PutRemote(c, "rec", {"rec", "remote", 7}); },
         DataInfo{"rec", "remote", 7}, "remote", {{"rec"}}, "Set New Item"},
        {"RemoteIdDifferentFromANewKeyIsRefused", [](DataCloud& c) { PutRemote(c, "rec", {"other", "remote", 7}); },
         DataInfo{"other", "remote", 7}, std::nullopt, {},
         "You are trying to set values for different ids: to 'rec' from 'other'"},
        {"RemoteIdDifferentFromAKnownKeyIsRefused",
         [](DataCloud& c) {
             // The key at the provider and the Id inside the record disagree. The record is
             // refused even though its revision 7 is higher than the local 0.
             SaveAndSync(c, "local");
             PutRemote(c, "rec", {"other", "remote", 7});
         },
         DataInfo{"other", "remote", 7}, "local", {},
         "You are trying to set values for different ids: to 'rec' from 'other'"},
        {"UnreadableRemoteIsSkipped",
         [](DataCloud& c) {
             SaveAndSync(c, "local");
             // Written raw, without the encoding that PutRemote applies, so decoding fails. The
             // second key shows that the pull goes on after the failure, and only that key is
             // announced.
             c.GetCloud()->SetData("rec", "%%% not base64");
             PutRemote(c, "next", {"next", "fine", 0});
         },
         std::nullopt, "local", {{"next"}}, ""},
    };
    return cases;
}

// The parameter comes in through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class DataCloudSyncTest : public DataCloudFixture, public ::testing::WithParamInterface<SyncCase> {};
class DataCloudStoreTest : public DataCloudFixture {};

TEST_P(DataCloudSyncTest, PullsKeepTheHigherRevisionAndPushesEmptyTheQueue) {
    const SyncCase& row = GetParam();
    DataCloud& cloud = Start();
    // Runs before the subscription and the log capture, so updates and lines from a Sync inside
    // Arrange don't count towards the expected ones.
    row.Arrange(cloud);
    std::vector<std::vector<std::string>> updates;
    Engine::Subscription updated = cloud.DataUpdated().Subscribe([&](const auto& ids) { updates.push_back(ids); });
    PlinthTest::LogCapture log;
    // The native logger has been recording since SetUp, so the lines written by Arrange are
    // removed here; otherwise they could satisfy ExpectedLine.
    _logger->Infos.clear();

    cloud.Sync();

    std::optional<DataInfo> remote;
    try {
        // Reading the record back decodes it and throws when it is unreadable. The exception is
        // turned into "no record", which is what that row expects.
        remote = Remote(cloud, "rec");
    } catch (const std::exception&) {
        remote = std::nullopt; // the unreadable row
    }
    EXPECT_EQ(remote, row.ExpectedRemote);
    EXPECT_EQ(cloud.LoadString("rec"), row.ExpectedLoad);
    EXPECT_EQ(updates, row.ExpectedUpdates);
    // Holds for every row, also where nothing was pushed: a queued entry that lost against the
    // remote leaves the queue too.
    EXPECT_TRUE(cloud.GetCache().SendToCloudQueue.empty());
    if (!row.ExpectedLine.empty()) {
        // The line may reach either of two logs: the native logger has to hold it as a whole
        // message, while in the engine log it may be part of a longer one.
        EXPECT_TRUE(_logger->Contains(row.ExpectedLine) ||
                    std::any_of(log.Entries().begin(), log.Entries().end(),
                                [&](const auto& e) { return e.Message.find(row.ExpectedLine) != std::string::npos; }))
            << row.ExpectedLine;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DataCloudSyncTest, ::testing::ValuesIn(SyncCases()),
                         [](const auto& info) { return info.param.Name; });

TEST_F(DataCloudStoreTest, AnUnreadableRemoteIsLoggedAndTheNextIdsArePulled) {
    DataCloud& cloud = Start();
    cloud.GetCloud()->SetData("bad", "%%%");
    // An empty value is a case of its own: it is reported as NULL and not as a parse error.
    cloud.GetCloud()->SetData("empty", "");
    PutRemote(cloud, "good", {"good", "fine", 2});
    PlinthTest::LogCapture log;
    cloud.Sync();
    EXPECT_EQ(cloud.LoadString("good"), "fine");
    EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const auto& e) {
        // rfind with position 0 tests for a prefix, so the error text after it is left open.
        return e.Message.rfind("Can't parse data of the id bad - Error: ", 0) == 0;
    }));
    EXPECT_TRUE(log.Contains("REMOTE empty is NULL"));
    EXPECT_TRUE(_logger->Contains("UpdateCloudContent empty - "));
    EXPECT_TRUE(_logger->Contains("Remote id good, revision 2, data fine"));
}

TEST_F(DataCloudStoreTest, WithoutAnAvailableProviderNothingHappens) {
    DataCloud* cloud = DataCloud::CreateInstance(); // not initialized: no provider
    // Saving needs no provider: the text is queued as revision 0, and Sync must leave it there so
    // that it isn't lost.
    cloud->SaveString("rec", "a");
    cloud->Sync();
    EXPECT_FALSE(cloud->IsCloudAvailable());
    EXPECT_EQ(QueuedRevisions(*cloud), std::vector<int>({0}));
    EXPECT_TRUE(cloud->GetAllIds().empty());
}

TEST_F(DataCloudStoreTest, DeleteRemovesTheIdHereAndAtTheProvider) {
    DataCloud& cloud = Start();
    SaveAndSync(cloud, "a");
    // Now rec exists twice, as pushed revision 0 and as queued revision 1. Deleting has to remove
    // both, or LoadString would fall back to the one that is left.
    cloud.SaveString("rec", "b");
    cloud.SaveString("keep", "k");
    cloud.DeleteData("rec");
    EXPECT_EQ(cloud.LoadString("rec"), std::nullopt);
    // The id keep isn't listed because it was only queued and never pushed to the provider.
    EXPECT_EQ(cloud.GetAllIds(), std::vector<std::string>{});
    // The local provider stores each record under its own id, so this looks at the provider's copy
    // itself.
    EXPECT_FALSE(DataCacheLite::HasData("rec"));
    EXPECT_EQ(QueuedRevisions(cloud), std::vector<int>({0})); // "keep"
}

// Stored forms --------------------------------------------------------------------------------

TEST_F(DataCloudStoreTest, StoresTheCacheTheIdListAndEachRecordAsBase64Twice) {
    DataCloud& cloud = Start();
    cloud.SaveString("plinth-inventory-data", R"({"a":1})");
    cloud.Sync();

    // A record is encoded once when it is handed to the provider and once more when it is stored,
    // hence the two decodings. The id list and the cache below need just one.
    const std::string record = DataCacheLite::DecodeBase64(Engine::PlayerPrefs::GetString("plinth-inventory-data"));
    EXPECT_EQ(DataCacheLite::DecodeBase64(record), R"({"Id":"plinth-inventory-data","Data":"{\"a\":1}","Revision":0})");
    EXPECT_EQ(DataCacheLite::DecodeBase64(Engine::PlayerPrefs::GetString("local-cloud")),
              R"({"Ids":["plinth-inventory-data"]})");
    EXPECT_EQ(DataCacheLite::DecodeBase64(Engine::PlayerPrefs::GetString("data-cloud-cache")),
              R"({"CloudContent":[{"Id":"plinth-inventory-data","Data":"{\"a\":1}","Revision":0}],)"
              R"("SendToCloudQueue":[]})");
}

TEST_F(DataCloudStoreTest, AnUnreadableCacheStartsEmptyAndThePullBringsTheRecordsBack) {
    // What an earlier run left at the provider, and a cache that no longer reads.
    DataCacheLite::SaveData(Plinth::Modules::DataCloud::LocalCloud::CacheSaveKey,
                            Plinth::Modules::DataCloud::LocalCloud::CachedData{{"rec"}});
    // Encoded first and then saved through SaveString, which gives the doubly encoded form that
    // the provider reads.
    DataCacheLite::SaveString("rec", DataCacheLite::SerializeAndEncode(DataInfo{"rec", "kept", 4}));
    // Goes straight to the preferences, as saving through DataCacheLite would encode the text and
    // make it readable again.
    Engine::PlayerPrefs::SetString(DataCloud::CacheSaveKey, "not base64 at all");

    PlinthTest::LogCapture log;
    DataCloud& cloud = Start();
    // Nothing has been pulled yet, so the record at the provider isn't visible here.
    EXPECT_EQ(cloud.LoadString("rec"), std::nullopt);
    EXPECT_FALSE(log.Entries().empty());
    _engine.Step(); // the first synchronization, one frame later
    EXPECT_EQ(cloud.LoadString("rec"), "kept");
    // The pulled record keeps its revision 4 instead of starting again at 0.
    EXPECT_EQ(cloud.GetLatestData("rec")->Revision, 4);
}

TEST_F(DataCloudStoreTest, AnUnreadableIdListStartsEmptyAndTheNextPushListsTheIdAgain) {
    Engine::PlayerPrefs::SetString(Plinth::Modules::DataCloud::LocalCloud::CacheSaveKey, "###");
    PlinthTest::LogCapture log;
    DataCloud& cloud = Start();
    EXPECT_TRUE(cloud.GetAllIds().empty());
    SaveAndSync(cloud, "a");
    EXPECT_EQ(cloud.GetAllIds(), std::vector<std::string>({"rec"}));
}

// Account reactions -----------------------------------------------------------------------------

struct AccountCase {
    AccountStatus Status;
    std::optional<std::string> ExpectedLoad; ///< of "rec" after the reaction
    std::optional<DataInfo> ExpectedRemote;
    bool QueueEmpty;
};

// The names are looked up by the enum's numeric value, so their order has to follow the
// enumerators. A value past the end of the list makes at() throw.
std::string StatusName(AccountStatus status) {
    static const std::vector<std::string> names = {"Unknown", "LoggedIn", "LoggedOut", "LoggedInAnotherAccount",
                                                   "LoggedOutFromCurrentAccount"};
    return names.at(static_cast<std::size_t>(status));
}

class DataCloudAccountTest : public DataCloudFixture, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(DataCloudAccountTest, ReactsAndThenAnnouncesTheStatus) {
    const AccountCase& row = GetParam();
    DataCloud& cloud = Start();
    // Every row starts with "pushed" as revision 0 at the provider and "queued" as revision 1 in
    // the queue, so the text that loads afterwards tells what the reaction did.
    SaveAndSync(cloud, "pushed");
    cloud.SaveString("rec", "queued");
    std::vector<AccountStatus> announced;
    Engine::Subscription changed = cloud.AccountStatusChanged().Subscribe([&](AccountStatus s) {
        // Raised after the reaction.
        EXPECT_EQ(cloud.LoadString("rec"), row.ExpectedLoad);
        announced.push_back(s);
    });

    // Raised on the provider's event, not on the store's own, so the store has to react and then
    // pass the status on.
    cloud.GetCloud()->AccountChanged().Raise(row.Status);

    EXPECT_EQ(announced, std::vector<AccountStatus>({row.Status}));
    EXPECT_EQ(cloud.LoadString("rec"), row.ExpectedLoad);
    EXPECT_EQ(Remote(cloud, "rec"), row.ExpectedRemote);
    EXPECT_EQ(cloud.GetCache().SendToCloudQueue.empty(), row.QueueEmpty);
    // The reaction must reach storage as well; otherwise a restart would bring back entries that a
    // logout had dropped.
    const auto stored = DataCacheLite::LoadData<DataCloud::CachedData>(DataCloud::CacheSaveKey);
    EXPECT_EQ(stored->SendToCloudQueue.size(), cloud.GetCache().SendToCloudQueue.size());
    EXPECT_EQ(stored->CloudContent.size(), cloud.GetCache().CloudContent.size());
}

// LoggedIn synchronizes, so revision 1 reaches the provider. Both logouts drop the cache and queue
// but leave the provider's revision 0 alone. Unknown changes nothing, which makes it the only row
// whose queue is not empty.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DataCloudAccountTest,
    ::testing::Values(AccountCase{AccountStatus::LoggedIn, "queued", DataInfo{"rec", "queued", 1}, true},
                      AccountCase{AccountStatus::LoggedOut, std::nullopt, DataInfo{"rec", "pushed", 0}, true},
                      AccountCase{AccountStatus::LoggedOutFromCurrentAccount, std::nullopt, DataInfo{"rec", "pushed", 0},
                                  true},
                      // The cache is dropped, then the pull brings the provider's record back.
                      AccountCase{AccountStatus::LoggedInAnotherAccount, "pushed", DataInfo{"rec", "pushed", 0}, true},
                      AccountCase{AccountStatus::Unknown, "queued", DataInfo{"rec", "pushed", 0}, false}),
    [](const auto& info) { return StatusName(info.param.Status); });

// Re-entrancy -----------------------------------------------------------------------------------

TEST_F(DataCloudStoreTest, AHandlerThatSavesAndSyncsInsideTheSyncFinishesFirst) {
    DataCloud& cloud = Start();
    // Gives the outer Sync an entry of its own to push, which has to arrive although inner runs
    // work on the same queue in between.
    cloud.SaveString("other", "o");
    for (int i = 0; i < 8; ++i) { // enough entries that a grown vector moves
        PutRemote(cloud, "id" + std::to_string(i), {"id" + std::to_string(i), "remote", 5});
    }
    int calls = 0;
    Engine::Subscription updated = cloud.DataUpdated().Subscribe([&](const std::vector<std::string>& ids) {
        ++calls;
        // The list is walked while inner Syncs run, so the ids passed to a handler must not sit in
        // a container that a Sync changes.
        for (const std::string& id : ids) {
            // The pull has already stored the id at revision 5, so the load has a value and the
            // changed text is queued as revision 6.
            cloud.SaveString(id, *cloud.LoadString(id) + "+local");
            cloud.SaveString("new-" + id, "n");
            cloud.Sync();
        }
    });

    cloud.Sync();

    EXPECT_EQ(calls, 1); // the inner runs find nothing newer
    for (int i = 0; i < 8; ++i) {
        const std::string id = "id" + std::to_string(i);
        EXPECT_EQ(Remote(cloud, id), (DataInfo{id, "remote+local", 6}));
        EXPECT_EQ(Remote(cloud, "new-" + id), (DataInfo{"new-" + id, "n", 0}));
    }
    EXPECT_EQ(Remote(cloud, "other"), (DataInfo{"other", "o", 0}));
    EXPECT_TRUE(cloud.GetCache().SendToCloudQueue.empty());
    // Eight pulled ids, eight ids starting with "new-" and "other" make 17, one current record for
    // each id.
    EXPECT_EQ(cloud.GetCache().CloudContent.size(), 17u);
}

// The loops -----------------------------------------------------------------------------------------

TEST_F(DataCloudStoreTest, TheLoopsRunOnRealTimeNotOnGameTime) {
    DataCloud& cloud = Start();
    cloud.SaveString("rec", "a");
    // Saving alone pushes nothing; the provider stays empty until a synchronization runs.
    EXPECT_FALSE(Remote(cloud, "rec").has_value());
    _engine.Step(); // the first synchronization, one frame after initialization
    EXPECT_EQ(Remote(cloud, "rec"), (DataInfo{"rec", "a", 0}));

    cloud.SaveString("rec", "b");
    _engine.StepSeconds(500.0f, 3); // game time races ahead; the real clock stands still
    EXPECT_EQ(Remote(cloud, "rec")->Revision, 0);
    // One second short of the wait: the loop must still be idle at 119 seconds and may go on at
    // 120.
    _engine.AdvanceRealTime(std::chrono::seconds(119));
    _engine.Step();
    EXPECT_EQ(Remote(cloud, "rec")->Revision, 0);
    _engine.AdvanceRealTime(std::chrono::seconds(1));
    _engine.Step(2); // the wait ends, then the provider is tested once per frame
    EXPECT_EQ(Remote(cloud, "rec"), (DataInfo{"rec", "b", 1}));
}

TEST_F(DataCloudStoreTest, InitializingTwiceKeepsTheFirstProvider) {
    DataCloud& cloud = Start();
    // Keeps the address, so that a second Initialize that built a new provider would show up in
    // the comparison below.
    auto* provider = cloud.GetCloud();
    cloud.Initialize();
    EXPECT_EQ(cloud.GetCloud(), provider);
    EXPECT_TRUE(cloud.IsCloudAvailable());
}

} // namespace
} // namespace DataCloudTest
