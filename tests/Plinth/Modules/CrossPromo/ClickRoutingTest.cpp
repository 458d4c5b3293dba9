// Where a tap on a promoted game leads, and which ids may become a store link or a launch.
#include "CrossPromoTestSupport.h"

#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoMediaResolver.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"

namespace CrossPromoTest {
namespace {

class IconSurface final : public ICrossPromoMediaResolver {
public:
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::Icon; }
};

struct ClickCase {
    const char* Name;
    std::string Id;
    bool Installed;
    CrossPromoClickResult Result;
    std::vector<std::string> Ran;
    std::vector<std::string> OutsideCalls;
};

const ClickCase ClickCases[] = {
    {"InstalledRuns", "com.sister.one", true, CrossPromoClickResult::RanApp, {"com.sister.one"}, {}},
    {"NotInstalledOpensTheStore", "com.sister.two", false, CrossPromoClickResult::OpenedStore, {},
     {"open store com.sister.two com.zelk.blockpuzzle-icon"}},
    {"EmptyDoesNothing", "", false, CrossPromoClickResult::Ignored, {}, {}},
    {"ShellTextIsRefused", "com.x;rm -rf ~", false, CrossPromoClickResult::Refused, {}, {}},
    {"ALinkInsteadOfAnIdIsRefused", "https://evil.example/?id=a.b", false, CrossPromoClickResult::Refused, {}, {}},
    {"RefusedEvenWhenInstalled", "com.x&y", true, CrossPromoClickResult::Refused, {}, {}},
};

class ClickRoutingTest : public CrossPromoFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRoutingTest, FollowsTheRoute) {
    const ClickCase& c = GetParam();
    if (c.Installed) {
        _apps->Installed.insert(c.Id);
    }
    const IconSurface surface;
    EXPECT_EQ(CrossPromoClickRouting::Click(surface, Game(c.Id)), c.Result);
    EXPECT_EQ(_apps->Ran, c.Ran);
    EXPECT_EQ(_outside->Calls, c.OutsideCalls);
    EXPECT_TRUE(_apps->StorePages.empty()) << "the store opens through attribution only";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickRoutingTest, ::testing::ValuesIn(ClickCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PackageIdTest, OnlyWellFormedPackageIdsPass) {
    for (const char* id : {"com.sister.one", "a.b", "org.my_game.v2", "A1.b_2"}) {
        EXPECT_TRUE(PackageId::IsValid(id)) << id;
    }
    const std::string tooLong = "com." + std::string(PackageId::MaxLength, 'a');
    for (const std::string& id : std::vector<std::string>{"", "single", ".com.a", "com.a.", "com..a", "com.1game", "1com.a", "com.a-b",
                                 "com.a/b", "com.a b", "../../etc", "com.a;ls", "com.\xc3\xa9t\xc3\xa9", tooLong}) {
        EXPECT_FALSE(PackageId::IsValid(id)) << id;
    }
    EXPECT_TRUE(PackageId::IsValidTrackId("1234567890"));
    for (const char* trackId : {"", "12a", "id123", "123456789012345678901"}) {
        EXPECT_FALSE(PackageId::IsValidTrackId(trackId)) << trackId;
    }
}

} // namespace
} // namespace CrossPromoTest
