// Where a tap on a promoted game leads, and which ids may become a store link or a launch.
#include "CrossPromoTestSupport.h"

#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoMediaResolver.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "platform/engine/Application.h"

namespace CrossPromoTest {
namespace {

// Stands in for a screen that shows promoted games and reports nothing but its media type. The
// Click cases run with this surface, and the one store call they expect ends in the matching -icon
// campaign.
class IconSurface final : public ICrossPromoMediaResolver {
public:
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::Icon; }
};

// One tap and everything it may cause. Ran and OutsideCalls are compared as whole lists, so an
// empty list in a row is a check in itself: nothing ran, or no store opened.
struct ClickCase {
    const char* Name;
    std::string Id;
    bool Installed;
    CrossPromoClickResult Result;
    std::vector<std::string> Ran;
    std::vector<std::string> OutsideCalls;
};

// RefusedEvenWhenInstalled is the row that fixes the order of the checks: "com.x&y" is listed as
// installed, yet the result is Refused and nothing runs, so being installed does not excuse a
// malformed id. The empty id differs from a bad one: it gives Ignored, not Refused.
const ClickCase ClickCases[] = {
    {"InstalledRuns", "com.sister.one", true, CrossPromoClickResult::RanApp, {"com.sister.one"}, {}},
    {"NotInstalledOpensTheStore", "com.sister.two", false, CrossPromoClickResult::OpenedStore, {},
     {"open store com.sister.two com.zelk.blockpuzzle-icon"}},
    {"EmptyDoesNothing", "", false, CrossPromoClickResult::Ignored, {}, {}},
    {"ShellTextIsRefused", "com.x;rm -rf ~", false, CrossPromoClickResult::Refused, {}, {}},
    {"ALinkInsteadOfAnIdIsRefused", "https://evil.example/?id=a.b", false, CrossPromoClickResult::Refused, {}, {}},
    {"RefusedEvenWhenInstalled", "com.x&y", true, CrossPromoClickResult::Refused, {}, {}},
};

// CrossPromoFixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ClickRoutingTest : public CrossPromoFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRoutingTest, FollowsTheRoute) {
    const ClickCase& c = GetParam();
    // Has to come before the click, since this list is what tells a run from a store page. The
    // fixture makes a new device for each case, so no id carries over from the row before.
    if (c.Installed) {
        _apps->Installed.insert(c.Id);
    }
    const IconSurface surface;
    EXPECT_EQ(CrossPromoClickRouting::Click(surface, Game(c.Id)), c.Result);
    EXPECT_EQ(_apps->Ran, c.Ran);
    EXPECT_EQ(_outside->Calls, c.OutsideCalls);
    // StorePages belongs to the fake device, apart from the attribution calls compared above. A
    // store page opened straight through the device would show up here.
    EXPECT_TRUE(_apps->StorePages.empty()) << "the store opens through attribution only";
}

// The lambda turns Name into the end of the test's name, so each Name must be unique within its
// table and use only characters GoogleTest accepts there, with no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, ClickRoutingTest, ::testing::ValuesIn(ClickCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The checked paths the surfaces share: which ids may run a game or open its store page,
// and how each surface words a refusal in the log.
enum class Path { Run, Store };

// One call of RunApp or OpenStore. Wording picks the text of the warning and leaves Result alone:
// the rows for "com.x;ls" are all Refused but expect three different lines between them.
struct PathCase {
    const char* Name;
    Path Operation;
    CrossPromoRefusalWording Wording;
    std::string Id;
    std::string TrackId;
    bool OnIos;
    CrossPromoClickResult Result;
    std::string Warning; ///< the one line logged; empty: none
};

// Must stay above PathCases: both are built at start-up in the order they are written, and the
// table copies this string.
const std::string NoStoreId = "[CrossPromo] \"com.sister.one\" has no valid store id; its store page does not open";

// The rows pair up to show what each input decides. Track id "id12" is refused for Store with
// OnIos set, but opens the store with it unset and does not matter to Run. The last row passes 400
// slashes and expects just PackageId::MaxLength of them in the log.
const PathCase PathCases[] = {
    {"RunsAValidId", Path::Run, CrossPromoRefusalWording::EitherOperation, "com.sister.one", "123", false,
     CrossPromoClickResult::RanApp, ""},
    {"OpensTheStoreForAValidId", Path::Store, CrossPromoRefusalWording::EitherOperation, "com.sister.one", "123", true,
     CrossPromoClickResult::OpenedStore, ""},
    {"AnEmptyEntryIsIgnored", Path::Store, CrossPromoRefusalWording::GivenOperation, "", "123", false,
     CrossPromoClickResult::Ignored, ""},
    {"ABadIdRunsNothing", Path::Run, CrossPromoRefusalWording::EitherOperation, "com.x;ls", "123", false,
     CrossPromoClickResult::Refused,
     "[CrossPromo] \"com.x;ls\" is not a package id; its game is neither run nor opened in the store"},
    {"ABadIdOpensNoStore", Path::Store, CrossPromoRefusalWording::EitherOperation, "com.x;ls", "123", false,
     CrossPromoClickResult::Refused,
     "[CrossPromo] \"com.x;ls\" is not a package id; its game is neither run nor opened in the store"},
    {"ABadIdNamesTheRunItWasGiven", Path::Run, CrossPromoRefusalWording::GivenOperation, "com.x;ls", "123", false,
     CrossPromoClickResult::Refused, "[CrossPromo] \"com.x;ls\" is not a package id; it is not run"},
    {"ABadIdNamesTheStoreItWasGiven", Path::Store, CrossPromoRefusalWording::GivenOperation, "com.x;ls", "123", false,
     CrossPromoClickResult::Refused, "[CrossPromo] \"com.x;ls\" has no valid store id; its store page does not open"},
    {"OnIosABadTrackIdOpensNoStore", Path::Store, CrossPromoRefusalWording::EitherOperation, "com.sister.one", "id12",
     true, CrossPromoClickResult::Refused,
     "[CrossPromo] the track id of com.sister.one is not a store id; no store page opens"},
    {"OnIosABadTrackIdNamesTheStoreItWasGiven", Path::Store, CrossPromoRefusalWording::GivenOperation,
     "com.sister.one", "id12", true, CrossPromoClickResult::Refused, NoStoreId},
    {"ElsewhereTheTrackIdIsNotTheStoreKey", Path::Store, CrossPromoRefusalWording::EitherOperation, "com.sister.one",
     "id12", false, CrossPromoClickResult::OpenedStore, ""},
    {"ARunNeedsNoTrackId", Path::Run, CrossPromoRefusalWording::GivenOperation, "com.sister.one", "id12", true,
     CrossPromoClickResult::RanApp, ""},
    {"ALongBadIdIsCutInTheLog", Path::Run, CrossPromoRefusalWording::GivenOperation, std::string(400, '/'), "123",
     false, CrossPromoClickResult::Refused,
     "[CrossPromo] \"" + std::string(PackageId::MaxLength, '/') + "\" is not a package id; it is not run"},
};

class CheckedPathTest : public CrossPromoFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CheckedPathTest, OnlyCheckedIdsRunOrOpenAndARefusalIsLoggedOnce) {
    const PathCase& c = GetParam();
    if (c.OnIos) {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    }
    GameEntry entry = Game(c.Id, c.TrackId);
    // Ids that will be refused are listed too, so when a refusal row finds no run, the id check is
    // the cause and not a missing app.
    _apps->Installed.insert(c.Id); // the fake records runs of installed games only
    // OpenStore is handed the action that opens the page, so the test passes a counter and sees
    // whether, and how often, it was called.
    int opened = 0;
    const CrossPromoClickResult result = c.Operation == Path::Run
                                             ? CrossPromoClickRouting::RunApp(entry, c.Wording)
                                             : CrossPromoClickRouting::OpenStore(entry, [&] { ++opened; }, c.Wording);
    EXPECT_EQ(result, c.Result);
    // Both counts are checked for either operation: a Run row also proves that no store opened,
    // and a Store row that nothing ran.
    EXPECT_EQ(_apps->Ran.size(), c.Result == CrossPromoClickResult::RanApp ? 1u : 0u);
    EXPECT_EQ(opened, c.Result == CrossPromoClickResult::OpenedStore ? 1 : 0);
    // Compares the whole list, so a second warning fails the case just as a wrong text does, and a
    // successful row must log no warning.
    EXPECT_EQ(Warnings(), c.Warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Warning});
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckedPathTest, ::testing::ValuesIn(PathCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The samples outline the rule: at least two parts joined by single dots, each part starting with
// a letter and going on with ASCII letters, digits or underscores.
TEST(PackageIdTest, OnlyWellFormedPackageIdsPass) {
    for (const char* id : {"com.sister.one", "a.b", "org.my_game.v2", "A1.b_2"}) {
        EXPECT_TRUE(PackageId::IsValid(id)) << id;
    }
    // Well formed apart from its length, which is MaxLength plus the four characters of "com.", so
    // only the length limit can reject it.
    const std::string tooLong = "com." + std::string(PackageId::MaxLength, 'a');
    // The vector's type is spelled out because the list mixes literals with tooLong, from which a
    // bare braced list could not deduce one element type.
    for (const std::string& id : std::vector<std::string>{"", "single", ".com.a", "com.a.", "com..a", "com.1game", "1com.a", "com.a-b",
                                 "com.a/b", "com.a b", "../../etc", "com.a;ls", "com.\xc3\xa9t\xc3\xa9", tooLong}) {
        EXPECT_FALSE(PackageId::IsValid(id)) << id;
    }
    EXPECT_TRUE(PackageId::IsValidTrackId("1234567890"));
    // Digits only, and not without limit: ten digits pass above, while 21 digits fail here.
    for (const char* trackId : {"", "12a", "id123", "123456789012345678901"}) {
        EXPECT_FALSE(PackageId::IsValidTrackId(trackId)) << trackId;
    }
}

} // namespace
} // namespace CrossPromoTest
