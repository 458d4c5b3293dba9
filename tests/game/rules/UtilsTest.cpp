#include "game/rules/Utils.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::MakeSprite;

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
        Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
    }

    Engine::Sprite _phone = MakeSprite("blue_square");
    Engine::Sprite _tablet = MakeSprite("blue_square");
    Engine::Sprite _common = MakeSprite("wood-square_2");
};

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
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource("Blocks/pink_square"), nullptr);
    EXPECT_EQ(log.Count("Textures/Common/Blocks/pink_square"), 1);
}

class UtilsRefusedPathTest : public ::testing::TestWithParam<std::string> {};

TEST_P(UtilsRefusedPathTest, IsRefusedWithALogLine) {
    Engine::Resources::ClearSprites();
    Engine::Resources::RegisterSprite("Textures/Phone/Blocks/blue_square", MakeSprite("blue_square"));
    BoardLogCapture log;
    EXPECT_EQ(Utils::LoadDeviceSpecificSpriteResource(GetParam()), nullptr);
    EXPECT_EQ(log.Count("Utils.LoadDeviceSpecificSpriteResource: refused"), 1);
    Engine::Resources::ClearSprites();
}

INSTANTIATE_TEST_SUITE_P(Paths, UtilsRefusedPathTest,
                         ::testing::Values("", "Blocks/", "/Blocks/blue_square", "Blocks//blue_square",
                                           "Blocks/../blue_square", "Blocks/blue square",
                                           "Blocks/blue_square.jpg", "Blocks\\blue_square",
                                           std::string("Blocks/blue\0square", 18), "Blocks/blüe",
                                           ".png"));

} // namespace
} // namespace BlockPuzzle
