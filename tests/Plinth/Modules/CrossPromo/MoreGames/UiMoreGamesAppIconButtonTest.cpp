// What a tap on a more-games icon does, by its operation and the installed state taken when
// the strip was filled: the store page through attribution, the installed game run without
// analytics, or the mini store with a click event even where the scene has none.
#include "MoreGamesStripTestSupport.h"

#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"

namespace MoreGamesTest {
namespace {

// One tap on the first icon. Installed is the state while the strip is filled; Sent and StoreCalls
// are compared whole, so an empty list demands that nothing was sent or opened.
struct TapCase {
    const char* Name;
    MG::ClickOperationType DefaultOperation;
    bool Installed;
    std::vector<std::string> Sent;
    std::vector<std::string> Ran;
    std::vector<std::string> StoreCalls;
};

const std::string Store = "open store com.sister.g0 com.zelk.blockpuzzle-more-games-panel-icons";

// An installed game is run under each of the three defaults, without an event. The default matters
// only for the others: store page and click, click alone as no mini store exists here, or nothing.
const TapCase TapCases[] = {
    {"ExternalStoreOpensTheStorePage", MG::ClickOperationType::ExternalStore, false, {"brask_cp_click"}, {}, {Store}},
    {"InstalledRunsWithStoreDefault", MG::ClickOperationType::ExternalStore, true, {}, {"com.sister.g0"}, {}},
    {"InstalledRunsWithMiniStoreDefault", MG::ClickOperationType::MiniStore, true, {}, {"com.sister.g0"}, {}},
    {"InstalledRunsWithNoDefault", MG::ClickOperationType::None, true, {}, {"com.sister.g0"}, {}},
    {"MiniStoreWithoutAStoreStillSendsTheClick", MG::ClickOperationType::MiniStore, false, {"brask_cp_click"}, {}, {}},
    {"NoOperationIgnoresTheTap", MG::ClickOperationType::None, false, {}, {}, {}},
};

class IconTapTest : public StripFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(IconTapTest, FollowsItsOperation) {
    const TapCase& c = GetParam();
    if (c.Installed) {
        Apps->Installed.insert("com.sister.g0");
    }
    MakeStrip(Games(2), c.DefaultOperation);
    Apps->Installed.clear(); // read once, when the strip was filled
    // Making the strip may already have sent events; only names from this position on belong to
    // the tap.
    const std::size_t before = Events->Names().size();
    _outside->Calls.clear();
    // Raised through the control's own event, as a press would be, so the link from control to
    // icon is tested as well.
    Button(0).button.Get()->OnClick.Raise();
    const std::vector<std::string> names = Events->Names();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()), c.Sent);
    EXPECT_EQ(_outside->Calls, c.StoreCalls);
    if (c.Installed) {
        Apps->Installed.insert("com.sister.g0"); // the fake records runs of installed games only
        Button(0).OnClick();
        // Exactly one run: the first tap came while the fake's installed set was empty and left no
        // record.
        EXPECT_EQ(Apps->Ran, std::vector<std::string>{"com.sister.g0"});
    } else {
        EXPECT_TRUE(Apps->Ran.empty());
    }
    EXPECT_TRUE(Apps->StorePages.empty()) << "the store opens through attribution only";
}

// gtest builds the test names from Name, so each has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IconTapTest, ::testing::ValuesIn(TapCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using IconTest = StripFixture;

// Here a mini store exists, unlike in the table's mini store row, so the tap opens it; the click
// is still sent only once.
TEST_F(IconTest, AMiniStoreIconOpensTheMiniStoreWithTheIconAsItsPlace) {
    auto* store = Engine::GameObject::Create("MiniStore")->AddComponent<CP::UiMiniStoreIconsPanel>();
    int opened = 0;
    auto onOpen = store->OnOpen.Subscribe([&] { ++opened; });
    MakeStrip(Games(1), MG::ClickOperationType::MiniStore);
    EXPECT_EQ(Button(0).LocationName(), "MoreGamesPanelIcons");
    Button(0).OnClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Count("brask_cp_click"), 1);
}

TEST_F(IconTest, AStoreIconWithAnIdThatIsNoPackageIdOpensNothing) {
    MakeStrip({Game("com.x;rm -rf ~"), Game("com.sister.ok")});
    Button(0).OnClick();
    // Other outside calls, such as impressions, are allowed; rfind with position 0 returns 0 only
    // for a call that begins with "open store".
    for (const std::string& call : _outside->Calls) {
        EXPECT_NE(call.rfind("open store", 0), 0u) << call;
    }
    EXPECT_EQ(Count("brask_cp_click"), 0);
    Button(1).OnClick();
    EXPECT_EQ(Count("brask_cp_click"), 1);
}

TEST_F(IconTest, AnEmptyEntryIgnoresTapsAndCountsNothing) {
    MakeStrip(Games(1));
    // Replaces the game bound by the strip. The open method is set afterwards, so the icon has a
    // real operation and only its empty entry can make it ignore the tap.
    Button(0).Initialize(CP::GameEntry{});
    Button(0).SetOpenMethod(MG::ClickOperationType::ExternalStore);
    Panel->Open(true);
    Button(0).OnClick();
    EXPECT_EQ(Count("brask_cp_impression"), 0);
    EXPECT_EQ(Count("brask_cp_click"), 0);
}

TEST_F(IconTest, AHiddenIconCountsNoImpressionButADestroyedOneLeavesTheStripClean) {
    MakeStrip(Games(3));
    Button(0).Hide();
    Engine::Destroy(Button(1).GetGameObject());
    // Lets the destruction take effect before the opening counts its icons. Of three, the first is
    // hidden and the second gone, which leaves one impression.
    Frames(1);
    Panel->Open(true);
    EXPECT_EQ(Count("brask_cp_impression"), 1) << "only the third icon is still counted";
}

} // namespace
} // namespace MoreGamesTest
