/*
 * Checks how the skin controller picks, changes and announces the current skin, and how a skin
 * pack hands out its pictures, score objects and particles. The controller cases share a fixture
 * with two packs, and a change is followed from the setter through the current skin to the
 * subscribed listeners. The pack cases fill a bare SkinPack and need no controller. Unusual input
 * is covered too: an unknown skin, an empty pack list, an unknown element and a pack without
 * particles.
 */
#include "game/presentation/Skins/GameSkinController.h"

#include "game/presentation/PresentationTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BlockPuzzle::GameSkin;
using BlockPuzzle::GameSkinController;
using BlockPuzzle::SkinPack;
using PresentationTest::NamedSprite;

// Just the skin's identity is set, which is enough for the controller cases, as they tell packs
// apart by it.
SkinPack Pack(GameSkin skin) {
    SkinPack pack;
    pack.Skin = skin;
    return pack;
}

class GameSkinControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _controller = Engine::GameObject::Create("Skins")->AddComponent<GameSkinController>();
        // The order matters: Bubbles at index 0 is the pack that an unknown skin falls back to,
        // and the default skin Wood sits at the end of the list.
        _controller->allSkins = {Pack(GameSkin::Bubbles), Pack(GameSkin::Wood)};
    }

    BpTest::EngineTestContext _engine;
    GameSkinController* _controller = nullptr;
};

TEST_F(GameSkinControllerTest, TheDefaultSkinIsWood) {
    EXPECT_EQ(_controller->GetCurrentSkin(), GameSkin::Wood);
    EXPECT_EQ(_controller->GetCorrectSkinPack().Skin, GameSkin::Wood);
    // The numbers are pinned because the settings store the theme as this number; swapping them
    // would turn a saved Wood into Bubbles.
    EXPECT_EQ(static_cast<int>(GameSkin::Bubbles), 0);
    EXPECT_EQ(static_cast<int>(GameSkin::Wood), 1);
}

TEST_F(GameSkinControllerTest, NextAndPreviousWrapAroundThePacks) {
    // Wood is the last of the two packs, so stepping forward from index 1 wraps to 0. The next
    // call steps back from 0 and wraps to 1.
    _controller->SetNextSkin(true);
    EXPECT_EQ(_controller->GetCurrentSkin(), GameSkin::Bubbles);
    _controller->SetNextSkin(false);
    EXPECT_EQ(_controller->GetCurrentSkin(), GameSkin::Wood);
    _controller->SetNextSkin(false);
    EXPECT_EQ(_controller->GetCurrentSkin(), GameSkin::Bubbles);
    _controller->SetNextSkin(false);
    EXPECT_EQ(_controller->GetCurrentSkin(), GameSkin::Wood);
}

TEST_F(GameSkinControllerTest, ListenersHearTheChangeInSubscriptionOrderWithinTheCall) {
    std::vector<std::string> heard;
    auto first = _controller->OnNewSkinSelected.Subscribe([&](const SkinPack& pack) {
        heard.push_back("first " + std::to_string(static_cast<int>(pack.Skin)));
        // The new skin is already the current one when listeners are told.
        EXPECT_EQ(_controller->GetCurrentSkin(), pack.Skin);
    });
    auto second = _controller->OnNewSkinSelected.Subscribe(
        [&](const SkinPack& pack) { heard.push_back("second " + std::to_string(static_cast<int>(pack.Skin))); });

    _controller->SetCurrentSkin(GameSkin::Bubbles);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0"}));

    // Resetting the token ends the subscription, so the change to Wood below adds an entry from
    // the first listener alone.
    second.Reset();
    _controller->SetNewSkin(GameSkin::Wood);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0", "first 1"}));
}

TEST_F(GameSkinControllerTest, AnUnknownSkinIsStoredButNotAnnounced) {
    int announced = 0;
    auto token = _controller->OnNewSkinSelected.Subscribe([&](const SkinPack&) { ++announced; });
    // No pack has the number 7. The controller keeps the value, tells nobody, and answers requests
    // for a pack with the first one in the list.
    _controller->SetCurrentSkin(static_cast<GameSkin>(7));
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(static_cast<int>(_controller->GetCurrentSkin()), 7);
    EXPECT_EQ(_controller->GetCorrectSkinPack().Skin, GameSkin::Bubbles); // the first pack
}

TEST_F(GameSkinControllerTest, WithoutPacksTheAnswerIsAnEmptyPackAndALogLine) {
    PresentationTest::LogCapture log;
    _controller->allSkins.clear();
    EXPECT_EQ(_controller->GetCorrectSkinPack().background, nullptr);
    EXPECT_EQ(log.Count("no skin packs"), 1);
}

TEST(SkinPackTest, ScoreObjectsByScore) {
    SkinPack pack;
    std::string made;
    auto named = [&made](std::string name) {
        // The name is captured by value because the returned function outlives the parameter. It
        // makes no object and just notes which factory was chosen.
        return [&made, name](Engine::GameObject*) -> Engine::GameObject* {
            made = name;
            return nullptr;
        };
    };
    pack.cool = named("cool");
    pack.excellent = named("excellent");
    pack.awesome = named("awesome");
    pack.brilliant = named("brilliant");
    pack.good = named("good");
    // 60, 100, 150 and 200 each have their own object; the other scores tried, 30, 10 and 0, get
    // the good one.
    const std::vector<std::pair<int, std::string>> cases{{60, "cool"}, {100, "excellent"}, {150, "awesome"},
                                                         {200, "brilliant"}, {30, "good"}, {10, "good"}, {0, "good"}};
    for (const auto& [score, name] : cases) {
        pack.GetScoreObject(score)(nullptr);
        EXPECT_EQ(made, name) << score;
    }
}

TEST(SkinPackTest, CellPicturesAndTheHighlightFollowTheDeviceClass) {
    BpTest::EngineTestContext engine;
    SkinPack pack;
    pack.completeLineHighlightPhone = NamedSprite("highlight phone");
    pack.completeLineHighlightTablet = NamedSprite("highlight tablet");
    pack.boardTopLeftPhone = NamedSprite("corner phone");
    pack.boardTopLeftTablet = NamedSprite("corner tablet");
    pack.settingsBackground = NamedSprite("settings");

    // The device class is switched while the same pack is in use, so the pack has to look it up on
    // each request and not once when it is filled.
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Tablet);
    EXPECT_EQ(pack.GetSprite(SkinPack::Element::CompleteLineHighlight)->Name, "highlight tablet");
    EXPECT_EQ(pack.GetSprite(SkinPack::Element::BoardTopLeft)->Name, "corner tablet");
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
    EXPECT_EQ(pack.GetSprite(SkinPack::Element::CompleteLineHighlight)->Name, "highlight phone");
    EXPECT_EQ(pack.GetSprite(SkinPack::Element::BoardTopLeft)->Name, "corner phone");
    EXPECT_EQ(pack.GetSprite(SkinPack::Element::SettingsBG)->Name, "settings");
    EXPECT_EQ(pack.GetSprite(static_cast<SkinPack::Element>(99)), nullptr);
}

TEST(SkinPackTest, RandomParticlesComeFromTheList) {
    SkinPack pack;
    EXPECT_EQ(pack.GetRandomnParticlesystem(), nullptr);
    pack.particles.resize(3);
    // The burst counts serve as labels: a picked entry with count 2 marks seen[1].
    pack.particles[0].BurstCount = 1;
    pack.particles[1].BurstCount = 2;
    pack.particles[2].BurstCount = 3;
    bool seen[3] = {false, false, false};
    // With three equally likely entries the chance that 200 picks miss a given one is (2/3)^200,
    // far below one in a billion, so the random choice does not make the test flicker.
    for (int i = 0; i < 200; ++i) {
        const Engine::ParticleSettings* picked = pack.GetRandomnParticlesystem();
        ASSERT_NE(picked, nullptr);
        seen[picked->BurstCount - 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

} // namespace
