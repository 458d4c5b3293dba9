// Which promoted games show, and in which order: the remote member order, the running app
// left out, installed games last, and every way the remote value can be missing or bad.
#include "CrossPromoTestSupport.h"

#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/RemoteConfigSortingProvider.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"

#include <algorithm>
#include <optional>
#include <set>

namespace CrossPromoTest {
namespace {

// One row of the table: the remote value, the local games and the installed ones, then what must
// show. Rows with no ExpectedWarnings do not demand a silent log; the test looks only for the
// lines that are listed.
struct SortingCase {
    const char* Name;
    std::optional<std::string> Remote; ///< the raw text of "cp_sorting_provider"; none: absent
    std::vector<std::string> Local;
    std::set<std::string> Installed;
    std::vector<std::string> Shown;
    std::vector<std::string> ExpectedWarnings; ///< each must be among the logged lines
};

// The running app in every engine context of the tests.
const std::string Self = "com.zelk.blockpuzzle";

// Self is defined above because the table copies it during static initialization, which runs in
// order within a file. An empty object falls back to the local order, while an object whose
// members are all false shows nothing. A member set to false is reported like one that is absent:
// b.b and d.d get the same warning. Values that cannot be read do not stop the provider from being
// built; the error is logged and the local order used.
const SortingCase Cases[] = {
    {"NoRemoteValueKeepsTheLocalOrder", std::nullopt, {"c.c", "b.b", "a.a"}, {}, {"c.c", "b.b", "a.a"},
     {"Remote config sorting providers aren't set, use local values"}},
    {"AnEmptyObjectKeepsTheLocalOrder", "{}", {"c.c", "b.b"}, {}, {"c.c", "b.b"},
     {"Remote config sorting providers aren't set, use local values"}},
    {"TheRemoteMemberOrderIsTheDisplayOrder", R"({"a.a":true,"b.b":false,"c.c":true})", {"c.c", "b.b", "a.a", "d.d"}, {},
     {"a.a", "c.c"},
     {"App id b.b from local database was not found in remote config entries",
      "App id d.d from local database was not found in remote config entries"}},
    {"AnOrderThatIsNotAlphabeticalStays", R"({"z.z":true,"a.a":true,"m.m":true})", {"a.a", "m.m", "z.z"}, {},
     {"z.z", "a.a", "m.m"}, {}},
    {"ARemoteIdMissingLocallyIsSkipped", R"({"x.x":true,"a.a":true})", {"a.a"}, {}, {"a.a"},
     {"App id x.x from remote config was not found in local database entries"}},
    {"EveryMemberFalseShowsNothing", R"({"a.a":false,"b.b":false})", {"a.a", "b.b"}, {}, {}, {}},
    {"TheRunningAppNeverShows", R"({"com.zelk.blockpuzzle":true,"a.a":true})", {Self, "a.a"}, {}, {"a.a"}, {}},
    {"TheRunningAppNeverShowsInTheLocalOrder", std::nullopt, {"a.a", Self}, {}, {"a.a"}, {}},
    {"InstalledGamesGoLastInTheirOrder", std::nullopt, {"i.one", "n.one", "i.two", "n.two"}, {"i.one", "i.two"},
     {"n.one", "n.two", "i.one", "i.two"}, {}},
    {"InstalledGamesGoLastAfterTheRemoteOrder", R"({"b.b":true,"a.a":true,"c.c":true})", {"a.a", "b.b", "c.c"},
     {"b.b"}, {"a.a", "c.c", "b.b"}, {}},
    {"AnEntryWithoutIdIsSkipped", std::nullopt, {"", "a.a"}, {}, {"a.a"},
     {"Null game entry Id was found in local database"}},
    {"AnEmptyRemoteKeyIsSkipped", R"({"":true,"a.a":true})", {"a.a"}, {}, {"a.a"},
     {"Null game entry was found in remote config"}},
    {"TextThatIsNotJsonKeepsTheLocalOrder", "{not json", {"b.b", "a.a"}, {}, {"b.b", "a.a"},
     {"Error initializing RemoteConfigSortingProvider"}},
    {"AnArrayKeepsTheLocalOrder", R"(["a.a"])", {"b.b", "a.a"}, {}, {"b.b", "a.a"},
     {"Error initializing RemoteConfigSortingProvider"}},
    {"AValueThatIsNotAFlagKeepsTheLocalOrder", R"({"a.a":"yes"})", {"b.b", "a.a"}, {}, {"b.b", "a.a"},
     {"Error initializing RemoteConfigSortingProvider"}},
    {"NestingIsRefused", R"({"a.a":{"b":[[[]]]}})", {"b.b", "a.a"}, {}, {"b.b", "a.a"},
     {"Error initializing RemoteConfigSortingProvider"}},
};

class SortingProviderTest : public CrossPromoFixture, public ::testing::WithParamInterface<SortingCase> {};

TEST_P(SortingProviderTest, ShowsTheExpectedGamesInOrder) {
    const SortingCase& c = GetParam();
    _apps->Installed = c.Installed;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
    // Without a remote value the configuration is never initialized at all, which differs from the
    // row with an empty object, yet both must end in the local order.
    if (c.Remote) {
        remote.Initialize(std::map<std::string, std::string>{{RemoteConfigSortingProvider::RemoteConfigKey, *c.Remote}});
    }
    std::vector<GameEntry> local;
    for (const std::string& id : c.Local) {
        local.push_back(Game(id));
    }

    // Built after the configuration is filled, because the remote order is taken by the
    // constructor. The provider holds the address of `remote`, which is declared earlier and so
    // outlives it.
    const RemoteConfigSortingProvider provider(&remote);
    EXPECT_EQ(Ids(provider.Sort(local)), c.Shown);
    // Collected after both construction and sorting: errors in the remote value can be logged by
    // the first, unmatched ids by the second.
    const std::vector<std::string> warnings = Warnings();
    for (const std::string& expected : c.ExpectedWarnings) {
        // Looks for the expected text anywhere in a line, so prefixes or further details in the
        // log do not matter.
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
            << "missing warning: " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SortingProviderTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CrossPromoFixture, TheRemoteOrderIsReadOnceAtConstruction) {
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
    // The key is spelled out here. If the provider read another key it would find no value and
    // give the local order, a.a before b.b, and the test would fail.
    remote.Initialize(std::map<std::string, std::string>{{"cp_sorting_provider", R"({"b.b":true,"a.a":true})"}});
    const RemoteConfigSortingProvider provider(&remote);
    // The second value drops b.b. A provider that read the configuration again while sorting would
    // return a.a alone.
    remote.Initialize(std::map<std::string, std::string>{{"cp_sorting_provider", R"({"a.a":true})"}});
    EXPECT_EQ(Ids(provider.Sort({Game("a.a"), Game("b.b")})), (std::vector<std::string>{"b.b", "a.a"}));
}

TEST_F(CrossPromoFixture, AnOverlongRemoteValueIsRefused) {
    std::string text = "{";
    // Each pass adds eleven characters until the text is over the limit. Every member ends in a
    // comma, so the last one added below closes the object properly and the length is what has to
    // be refused.
    while (text.size() <= RemoteConfigSortingProvider::MaxValueLength) {
        text += "\"a.a\":true,";
    }
    text += "\"b.b\":true}";
    // The parser is called directly because it throws; through the constructor an unusable value
    // shows only as a log line and the local order.
    EXPECT_THROW(RemoteConfigSortingProvider::ParseConfigData(text), CrossPromoException);
}

TEST_F(CrossPromoFixture, AsIsKeepsEverything) {
    // This provider does not filter: even the running app stays, which the remote one always
    // leaves out.
    EXPECT_EQ(Ids(AsIsSortingProvider().Sort({Game(Self), Game("b.b")})), (std::vector<std::string>{Self, "b.b"}));
}

} // namespace
} // namespace CrossPromoTest
