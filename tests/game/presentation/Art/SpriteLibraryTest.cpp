/*
 * Verifies that the painted pictures can be found under the paths the game asks for and have a
 * usable form. The parameterized tests register the library in a fresh engine context, choose a
 * device class and then look sprites up through the game's own helpers or the engine's resources.
 * The plain tests go to the library's entries directly for scale, borders, pivots and repeated
 * registration. Registration has to come after the context is created, because a new context
 * starts without these sprites.
 */
#include "game/presentation/Art/SpriteLibrary.h"

#include "game/presentation/Art/BoardArt.h"
#include "game/presentation/Art/Raster.h"
#include "game/presentation/Skins/SkinPacks.h"
#include "game/rules/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

using BlockPuzzle::Utils;
using BlockPuzzle::Art::SpriteLibrary;

// The square sprite names the default game configuration gives its shapes.
std::set<std::string> ConfiguredSquareNames() {
    std::set<std::string> names;
    const auto text = Engine::Resources::LoadText("RemoteConfigDefaults.json");
    if (!text) {
        // ASSERT macros need a void function, so a missing file is recorded as a failure and the
        // empty set returned; the caller's ASSERT_FALSE then stops the test.
        ADD_FAILURE() << "assets/RemoteConfigDefaults.json is missing";
        return names;
    }
    const auto defaults = nlohmann::json::parse(*text);
    const auto& keys = defaults.at("_keys");
    // _keys and _values are parallel arrays: the value for a key sits at the same index. The value
    // is itself JSON held in a string, hence the second parse.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != "game_config") {
            continue;
        }
        const auto config = nlohmann::json::parse(defaults.at("_values")[i].get<std::string>());
        for (const auto& entry : config.at("block_data")) {
            names.insert(entry.at("squareSpriteName").get<std::string>());
        }
    }
    return names;
}

// Runs its tests once per device class, so the same relative names are resolved in both the phone
// and the tablet folder.
class SpriteLibraryTest : public ::testing::TestWithParam<Engine::DeviceClass> {
protected:
    void SetUp() override {
        SpriteLibrary::RegisterAll();
        Engine::Application::SetDeviceClass(GetParam());
    }

    // Constructed before SetUp runs, so RegisterAll and SetDeviceClass act on this test's own
    // context.
    BpTest::EngineTestContext _engine;
};

TEST_P(SpriteLibraryTest, EverySquareTheConfigurationNamesResolves) {
    const std::set<std::string> names = ConfiguredSquareNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Engine::Sprite sprite = Utils::LoadDeviceSpecificSpriteResource("Blocks/" + name);
        ASSERT_NE(sprite, nullptr) << name;
        // The name is what saves store and what picks the Bubbles burst colour.
        EXPECT_EQ(sprite->Name, name);
        // Opaque white is taken as the sign that no burst colour matched the name.
        EXPECT_NE(Utils::GetBubblesColorBySpriteName(sprite->Name), (BlockPuzzle::Color32{255, 255, 255, 255})) << name;
    }
    // The tutorial boards and the trial placements name theirs with ".png".
    for (const char* name : {"Blocks/blue_square.png", "Blocks/green_square.png", "Blocks/pink_square.png"}) {
        EXPECT_NE(Utils::LoadDeviceSpecificSpriteResource(name), nullptr) << name;
    }
}

TEST_P(SpriteLibraryTest, EveryBoardCellPictureResolvesInTheDevicesFolder) {
    for (const char* cell : {"central", "top_left", "top_right", "bottom_left", "bottom_right"}) {
        for (const std::string prefix : {"", "tutorial_"}) {
            // HasSprite is given a full resource path, so the device folder is put in front here;
            // the loader used below takes a path relative to that folder.
            const std::string path = Utils::GetDeviceSpecificTexturesFolderPathInResources() + "BoardCells/" + prefix + cell;
            EXPECT_TRUE(Engine::Resources::HasSprite(path)) << path;
        }
    }
    EXPECT_NE(Utils::LoadDeviceSpecificSpriteResource("BoardCells/central.png"), nullptr);
}

TEST_P(SpriteLibraryTest, EveryLineScoreHasItsAnimal) {
    for (int score : {30, 60, 100, 150, 200}) {
        EXPECT_NE(Utils::LoadAnimalSpriteByLineCompletionScore(score), nullptr) << score;
    }
    EXPECT_TRUE(Engine::Resources::HasSprite("Textures/Common/Animation/ScoreBubbles/bubble"));
}

TEST_P(SpriteLibraryTest, BothSkinPacksHaveEveryPicture) {
    for (const BlockPuzzle::SkinPack& pack : BlockPuzzle::SkinPacks::MakeAll()) {
        // Relies on ResultScreenBG being the last element and on values running from 0 without
        // gaps. An element added after it would not be checked.
        for (int element = 0; element <= static_cast<int>(BlockPuzzle::SkinPack::Element::ResultScreenBG); ++element) {
            EXPECT_NE(pack.GetSprite(static_cast<BlockPuzzle::SkinPack::Element>(element)), nullptr)
                << "skin " << static_cast<int>(pack.Skin) << " element " << element;
        }
        EXPECT_EQ(pack.particles.empty(), false);
        for (const auto& particles : pack.particles) {
            EXPECT_NE(particles.Texture, nullptr);
        }
        EXPECT_TRUE(pack.cool && pack.brilliant && pack.excellent && pack.good && pack.awesome);
    }
    for (const char* path : {"Textures/Common/Skins/Wood/woodBlockPhone", "Textures/Common/Skins/Wood/woodBlockTablet",
                             "Textures/Common/Tutorial/hand", "Textures/Common/UI/white"}) {
        EXPECT_TRUE(Engine::Resources::HasSprite(path)) << path;
    }
}

// The last argument makes the test name suffix. Everything but Phone is called Tablet, so a third
// device class needs a name of its own: GoogleTest requires the suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Devices, SpriteLibraryTest,
                         ::testing::Values(Engine::DeviceClass::Phone, Engine::DeviceClass::Tablet),
                         [](const auto& info) { return info.param == Engine::DeviceClass::Phone ? "Phone" : "Tablet"; });

TEST(SpriteLibraryPicturesTest, EveryPictureIsPaintedAtTheGamesScale) {
    std::set<std::string> paths;
    for (const SpriteLibrary::Entry& entry : SpriteLibrary::GetEntries()) {
        SCOPED_TRACE(entry.Path);
        // insert reports false for a path already in the set, which exposes two entries claiming
        // the same path.
        EXPECT_TRUE(paths.insert(entry.Path).second) << "registered twice";
        const Engine::SpriteAsset& sprite = *entry.Sprite;
        ASSERT_NE(sprite.Texture, nullptr);
        EXPECT_FLOAT_EQ(sprite.PixelsPerUnit, BlockPuzzle::Art::PixelsPerUnit);
        // The region must span the whole texture: one picture per texture, not an atlas.
        EXPECT_EQ(sprite.Region.width, static_cast<float>(sprite.Texture->Width));
        EXPECT_EQ(sprite.Region.height, static_cast<float>(sprite.Texture->Height));
        EXPECT_EQ(sprite.Texture->Pixels.size(),
                  static_cast<std::size_t>(sprite.Texture->Width) * static_cast<std::size_t>(sprite.Texture->Height));
        // Something is painted, and sliced borders leave a middle to stretch.
        std::size_t visible = 0;
        for (std::uint32_t pixel : sprite.Texture->Pixels) {
            // Counts pixels whose alpha exceeds 16, so faint traces do not pass as a painted
            // picture. A 100 by 100 texture needs more than 10000 / 50 = 200 of them.
            visible += (pixel & 0xFF) > 16 ? 1 : 0;
        }
        EXPECT_GT(visible, sprite.Texture->Pixels.size() / 50);
        // Strictly less: left and right borders of 50 in a texture 100 wide would fail, as no
        // column remains to stretch.
        EXPECT_LT(sprite.Border.Left + sprite.Border.Right, static_cast<float>(sprite.Texture->Width));
        EXPECT_LT(sprite.Border.Top + sprite.Border.Bottom, static_cast<float>(sprite.Texture->Height));
    }
}

TEST(SpriteLibraryPicturesTest, TheWoodBoardsGridFillsItsSlicedMiddle) {
    // The board view draws the background 0.29 units wider than its cells: the frame must be
    // 0.145 units a side so that the carved cells meet the real ones.
    const Engine::Sprite board = SpriteLibrary::Find("Textures/Common/Skins/Wood/board");
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->Border.Left / board->PixelsPerUnit, 0.145f);
    EXPECT_FLOAT_EQ(board->Border.Top / board->PixelsPerUnit, 0.145f);
    // What remains between the frame's sides must be exactly eight carved cells wide, or the grid
    // would drift from the real cells as the middle is stretched.
    EXPECT_FLOAT_EQ(board->Region.width - board->Border.Left - board->Border.Right,
                    8.0f * static_cast<float>(BlockPuzzle::Art::WoodBoardCell));
}

TEST(SpriteLibraryPicturesTest, ANewEngineContextRegistersTheSamePicturesAgain) {
    // Declared outside the block so that the sprite can still be compared after the first context
    // is gone. The inner scope ends that context before the second is created.
    Engine::Sprite first;
    {
        BpTest::EngineTestContext engine;
        SpriteLibrary::RegisterAll();
        first = Engine::Resources::LoadSprite("Textures/Phone/Blocks/blue_square");
    }
    BpTest::EngineTestContext engine;
    // Proves the new context starts empty, so the lookups below can succeed only through the
    // second registration.
    EXPECT_FALSE(Engine::Resources::HasSprite("Textures/Phone/Blocks/blue_square"));
    EXPECT_EQ(SpriteLibrary::RegisterAll(), SpriteLibrary::GetEntries().size());
    // Compares the sprites themselves, not their contents: registering again hands out the same
    // picture, and the phone and tablet paths share it.
    EXPECT_EQ(Engine::Resources::LoadSprite("Textures/Phone/Blocks/blue_square"), first);
    EXPECT_EQ(Engine::Resources::LoadSprite("Textures/Tablet/Blocks/blue_square"), first);
}

TEST(SpriteLibraryPicturesTest, TheHandPointsWithItsFingertip) {
    const Engine::Sprite hand = SpriteLibrary::Find("Textures/Common/Tutorial/hand");
    ASSERT_NE(hand, nullptr);
    // The pixel at the pivot (y up) is on the glove's outline or inside it.
    const int x = static_cast<int>(hand->Pivot.x * static_cast<float>(hand->Texture->Width));
    const int y = static_cast<int>((1.0f - hand->Pivot.y) * static_cast<float>(hand->Texture->Height));
    const std::uint32_t pixel = hand->Texture->Pixels[static_cast<std::size_t>(y * hand->Texture->Width + x)];
    // Demands an alpha above half, so a pivot on the faint outer fringe or in the clear area
    // fails.
    EXPECT_GT(pixel & 0xFF, 128u);
}

} // namespace
