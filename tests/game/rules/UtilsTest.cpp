/*
 * Checks the helpers that turn sprite paths, shape codes, scores and sprite names into sprites,
 * enum values, phrases and colours. Sprite loading depends on two pieces of process-wide state,
 * the sprite registry and the current device class, so tests that load sprites register their own
 * and clear them afterwards. The other helpers are compared with literal results. Input without a
 * match is expected back as null, an empty text, white or Invalid, not as an exception.
 */
#include "game/rules/Utils.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/StringIds.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::MakeSprite;

// Offers one path that exists in both device folders and one that exists only in the common
// folder. The registry is static, so it is emptied before filling as well as afterwards; otherwise
// sprites from another test could satisfy a lookup here.
class UtilsSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::ClearSprites();
        Engine::Resources::RegisterSprite("Textures/Phone/Blocks/blue_square", _phone);
        Engine::Resources::RegisterSprite("Textures/Tablet/Blocks/blue_square", _tablet);
        Engine::Resources::RegisterSprite("Textures/Common/Blocks/wood-square_2", _common);
    }
    void TearDown() override {
        Engine::Resources::ClearSprites();
        // The device class outlives the test. FallsBackToTheCommonFolder and the refused-path
        // tests never set it, so they run with whatever value is left behind.
        Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
    }

    Engine::Sprite _phone = MakeSprite("blue_square");
    // Has the same name as _phone, so a name cannot show which folder was used; the tests must
    // compare the sprites themselves.
    Engine::Sprite _tablet = MakeSprite("blue_square");
    Engine::Sprite _common = MakeSprite("wood-square_2");
};

// A ".png" ending is optional: both spellings lead to "Textures/Phone/Blocks/blue_square".
// Switching the device class between calls must change the result, so a sprite found for one class
// may not be reused for the other.
TEST_F(UtilsSpriteTest, LoadsFromTheDevicesFolderWithoutTheExtension) {
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource("Blocks/blue_square.png"), _phone);
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource("Blocks/blue_square"), _phone);
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Tablet);
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource("Blocks/blue_square.png"), _tablet);
}

TEST_F(UtilsSpriteTest, FallsBackToTheCommonFolder) {
    BoardLogCapture log;
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource("Blocks/wood-square_2.png"), _common);
    // A miss in the device folder is normal when the common folder has the sprite, so it must stay
    // silent. Only a miss in both is logged, once, with the common path that was tried last.
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource("Blocks/pink_square"), nullptr);
    EXPECT_EQ(log.Count("Textures/Common/Blocks/pink_square"), 1);
}

class UtilsRefusedPathTest : public ::testing::TestWithParam<std::string> {};

TEST_P(UtilsRefusedPathTest, IsRefusedWithALogLine) {
    Engine::Resources::ClearSprites();
    // A real sprite is registered so that a loader which tidied up a bad path, for instance by
    // collapsing "//" or dropping the leading slash, would find it and fail the null check.
    Engine::Resources::RegisterSprite("Textures/Phone/Blocks/blue_square", MakeSprite("blue_square"));
    BoardLogCapture log;
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource(GetParam()), nullptr);
    EXPECT_EQ(log.Count("Utils.LoadDeviceSpecificSpriteResource: refused"), 1);
    Engine::Resources::ClearSprites();
}

// The embedded-NUL case needs its explicit length: 7 characters for "Blocks/", 4 for "blue", 1 for
// the NUL and 6 for "square" make 18. Built from the bare literal, the string would end at
// "Blocks/blue" and no longer test the NUL.
INSTANTIATE_TEST_SUITE_P(Paths, UtilsRefusedPathTest,
                         ::testing::Values("", "Blocks/", "/Blocks/blue_square", "Blocks//blue_square",
                                           "Blocks/../blue_square", "Blocks/blue square",
                                           "Blocks/blue_square.jpg", "Blocks\\blue_square",
                                           std::string("Blocks/blue\0square", 18), "Blocks/blüe",
                                           ".png"));

struct ShapeCodeCase {
    std::string Code;
    Shape Expected;
};

class UtilsShapeCodeTest : public ::testing::TestWithParam<ShapeCodeCase> {};

TEST_P(UtilsShapeCodeTest, ReadsTheCode) {
    EXPECT_EQ(Utils::GetShapeFromString(GetParam().Code), GetParam().Expected) << GetParam().Code;
}

// Numeric codes cannot be calculated into names: "3.2" is three Cs but "2.2" is two Bs, and "9" is
// G. Matching is exact, so lower case, a leading space or an unlisted number such as "4.4" gives
// Invalid.
INSTANTIATE_TEST_SUITE_P(
    Codes, UtilsShapeCodeTest,
    ::testing::Values(ShapeCodeCase{"4.2", Shape::DDD}, ShapeCodeCase{"DDD", Shape::DDD}, ShapeCodeCase{"9", Shape::G},
                      ShapeCodeCase{"G", Shape::G}, ShapeCodeCase{"1", Shape::A}, ShapeCodeCase{"2.2", Shape::BB},
                      ShapeCodeCase{"3.1", Shape::CC}, ShapeCodeCase{"3.2", Shape::CCC},
                      ShapeCodeCase{"4.3", Shape::DDDD}, ShapeCodeCase{"5.1", Shape::EE},
                      ShapeCodeCase{"ZZ", Shape::ZZ}, ShapeCodeCase{"D10", Shape::D10},
                      ShapeCodeCase{"ddd", Shape::Invalid}, ShapeCodeCase{"4.4", Shape::Invalid},
                      ShapeCodeCase{"", Shape::Invalid}, ShapeCodeCase{" A", Shape::Invalid},
                      ShapeCodeCase{"Invalid", Shape::Invalid}));

// Walks the enum by value, so a shape added before ZZ is covered without editing the test,
// provided the values stay contiguous from 0. One added after ZZ needs a new upper bound.
TEST(UtilsTest, EveryShapeNameReadsBackAsItsShape) {
    for (int value = 0; value <= static_cast<int>(Shape::ZZ); ++value) {
        const auto shape = static_cast<Shape>(value);
        EXPECT_EQ(Utils::GetShapeFromString(Utils::GetShapeName(shape)), shape) << value;
    }
    EXPECT_EQ(Utils::GetShapeName(Shape::Invalid), "Invalid");
    // 31 lies outside the named shapes; the name lookup must answer for such a cast value too.
    EXPECT_EQ(Utils::GetShapeName(static_cast<Shape>(31)), "Invalid");
}

// A sprite name is a single path component, so any slash is refused, which also rules out "../".
// The extension is allowed but does not count as a name: ".png" alone leaves nothing.
TEST(UtilsTest, SpriteNamesAreSingleNamesOfSafeCharacters) {
    EXPECT_TRUE(Utils::IsValidSpriteName("blue_square"));
    EXPECT_TRUE(Utils::IsValidSpriteName("wood-square_2.png"));
    EXPECT_FALSE(Utils::IsValidSpriteName(""));
    EXPECT_FALSE(Utils::IsValidSpriteName(".png"));
    EXPECT_FALSE(Utils::IsValidSpriteName("Phone/blue_square"));
    EXPECT_FALSE(Utils::IsValidSpriteName("../blue_square"));
    EXPECT_FALSE(Utils::IsValidSpriteName("blue square"));
}

// Both kinds of folder end in a slash, so a relative path can be appended directly.
TEST_F(UtilsSpriteTest, FoldersFollowTheDeviceClass) {
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
    EXPECT_EQ(Utils::GetDeviceSpecificTexturesFolderPathInResources(), "Textures/Phone/");
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Tablet);
    EXPECT_EQ(Utils::GetDeviceSpecificTexturesFolderPathInResources(), "Textures/Tablet/");
    EXPECT_EQ(Utils::GetCommonTexturesFolderPath(), "Textures/Common/");
}

// The score itself is the file name: 60 is looked up as "60" under the common ScoreBubbles folder.
// A score without a registered sprite, here 70, gives null.
TEST_F(UtilsSpriteTest, LoadsTheScoreBubbleAnimalOfALineScore) {
    const Engine::Sprite animal = MakeSprite("60");
    Engine::Resources::RegisterSprite("Textures/Common/Animation/ScoreBubbles/60", animal);
    EXPECT_EQ(Utils::LoadAnimalSpriteByLineCompletionScore(60), animal);
    BoardLogCapture log;
    EXPECT_EQ(Utils::LoadAnimalSpriteByLineCompletionScore(70), nullptr);
}

TEST(UtilsTest, PraisesOnlyTheFiveLineScores) {
    using RevizIvuvo::Localization::Core::LocalizationController;
    using RevizIvuvo::Localization::Core::StringIds;
    EXPECT_EQ(Utils::GetRatePhraseByScore(30), LocalizationController::Get(StringIds::good));
    EXPECT_EQ(Utils::GetRatePhraseByScore(60), LocalizationController::Get(StringIds::cool));
    EXPECT_EQ(Utils::GetRatePhraseByScore(100), LocalizationController::Get(StringIds::excellent));
    EXPECT_EQ(Utils::GetRatePhraseByScore(150), LocalizationController::Get(StringIds::awesome));
    EXPECT_EQ(Utils::GetRatePhraseByScore(200), LocalizationController::Get(StringIds::brilliant));
    // Guards the comparisons above, which would also hold if both sides were empty texts.
    EXPECT_FALSE(Utils::GetRatePhraseByScore(200).empty());
    EXPECT_EQ(Utils::GetRatePhraseByScore(10), "");
    EXPECT_EQ(Utils::GetRatePhraseByScore(0), "");
}

// Matching is case-sensitive, so "Green_square" gets the same opaque white as an empty name.
TEST(UtilsTest, BubblesColoursByExactSpriteName) {
    EXPECT_EQ(Utils::GetBubblesColorBySpriteName("pink_square"), (Color32{208, 56, 87, 255}));
    EXPECT_EQ(Utils::GetBubblesColorBySpriteName("dark_green_square"), (Color32{4, 110, 44, 255}));
    EXPECT_EQ(Utils::GetBubblesColorBySpriteName("yellow_square"), (Color32{202, 168, 36, 255}));
    EXPECT_EQ(Utils::GetBubblesColorBySpriteName("Green_square"), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Utils::GetBubblesColorBySpriteName(""), (Color32{255, 255, 255, 255}));
}

TEST(UtilsTest, LoadsJsonResourcesWithoutTheirExtension) {
    const auto text = Utils::LoadJsonResource("RemoteConfigDefaults.json");
    // Stops the test before the optional is dereferenced if the resource did not load.
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("game_config"), std::string::npos);
    BoardLogCapture log;
    EXPECT_FALSE(Utils::LoadJsonResource("NoSuchResource.json").has_value());
}

} // namespace
} // namespace BlockPuzzle
