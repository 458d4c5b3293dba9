/*
 * Asks the spawner for score bubbles under both skins and checks which object appears, where it
 * sits and what it says. SetUp registers the sprites, loads the skin packs and makes a canvas;
 * each test then selects a skin and calls Show. The bubble skin with a template gives a
 * ScoreBubbleView under the canvas, while wood, or a call without a template, gives the pack's
 * sign object. The two routes treat a score without praise differently: the view route shows
 * nothing, the sign route falls back to a default.
 */
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Effects/ScoreBubbleSpawner.h"
#include "game/presentation/Effects/ScoreBubbleView.h"
#include "game/presentation/PresentationTestSupport.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Skins/ScoreSignView.h"
#include "game/presentation/Skins/SkinPacks.h"
#include "game/rules/Utils.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BlockPuzzle;

class ScoreBubbleSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Art::SpriteLibrary::RegisterAll();
        _skins = Engine::GameObject::Create("Skins")->AddComponent<GameSkinController>();
        _skins->allSkins = SkinPacks::MakeAll();
        _canvas = Engine::GameObject::Create("Canvas");
    }

    // An empty ObjectTemplate stands for "no template". The 0.8 s is the animation time whose
    // bubble is expected to be gone after 1.32 s in the view's own tests.
    Engine::GameObject* Show(int score, bool withTemplate = true) {
        return ScoreBubbleSpawner::ShowScoreBubbleAnimation(score, 0.8f, _canvas,
                                                            withTemplate ? ObjectTemplate(&ScoreBubbleView::CreateTemplate)
                                                                         : ObjectTemplate());
    }

    BpTest::EngineTestContext _engine;
    GameSkinController* _skins = nullptr;
    Engine::GameObject* _canvas = nullptr;
};

struct PraiseCase {
    int score;
    const char* animal; ///< the animal picture's name
};

class ScoreBubblePraise : public ScoreBubbleSpawnerTest, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(ScoreBubblePraise, BubblesShowTheAnimalPointsAndPraiseOfTheScore) {
    _skins->SetNewSkin(GameSkin::Bubbles);
    const int score = GetParam().score;
    Engine::GameObject* object = Show(score);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetParent(), _canvas);
    EXPECT_EQ(object->GetTransform()->GetPosition(), (Engine::Vector3{0.0f, 0.0f, -95.0f}));
    auto* view = object->GetComponent<ScoreBubbleView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ScoreText.Get()->GetText(), "+" + std::to_string(score));
    EXPECT_EQ(view->RatePhrase.Get()->GetText(), Utils::GetRatePhraseByScore(score));
    // The expected phrase comes from the same helper the bubble should use, so two empty strings
    // would match; this line rules that out.
    EXPECT_FALSE(view->RatePhrase.Get()->GetText().empty());
    EXPECT_EQ(view->AnimalImage.Get()->GetSprite(), Utils::LoadAnimalSpriteByLineCompletionScore(score));
    // Checks the picture by name as well, since the line above compares it with a helper's result
    // and would accept a wrong sprite from that helper.
    EXPECT_EQ(Engine::SpriteName(view->AnimalImage.Get()->GetSprite()), GetParam().animal);

    // The bubble removes itself, so a handle is needed to ask about it after the steps; the raw
    // pointer would dangle.
    const Engine::Handle<Engine::GameObject> handle = object->GetHandle();
    _engine.StepSeconds(1.0f / 60.0f, 84); // 1.4 s
    EXPECT_EQ(handle.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreBubblePraise,
                         ::testing::Values(PraiseCase{30, "30"}, PraiseCase{60, "60"}, PraiseCase{100, "100"},
                                           PraiseCase{150, "150"}, PraiseCase{200, "200"}));

std::string SignTextOf(Engine::GameObject* object) {
    // The fallback text makes a sign without a text component fail the comparison instead of
    // dereferencing null.
    auto* text = object->GetComponentInChildren<Engine::TextRenderer>();
    return text != nullptr ? text->GetText() : "no text";
}

TEST_F(ScoreBubbleSpawnerTest, WoodShowsItsPacksScoreObjectInFront) {
    _skins->SetNewSkin(GameSkin::Wood);
    for (int score : {30, 60, 100, 150, 200}) {
        Engine::GameObject* object = Show(score);
        ASSERT_NE(object, nullptr) << score;
        EXPECT_NE(object->GetComponent<ScoreSignView>(), nullptr);
        // The canvas is passed for wood too, but the sign stays a root object.
        EXPECT_EQ(object->GetParent(), nullptr);
        EXPECT_EQ(object->GetTransform()->GetPosition(), (Engine::Vector3{0.0f, 0.0f, -95.0f}));
        EXPECT_EQ(SignTextOf(object), Utils::GetRatePhraseByScore(score)) << score;
    }
}

TEST_F(ScoreBubbleSpawnerTest, WithoutATemplateEvenBubblesUseTheSkinObject) {
    _skins->SetNewSkin(GameSkin::Bubbles);
    Engine::GameObject* object = Show(10, false); // any other score: the "good" sign
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<ScoreSignView>(), nullptr);
    // The phrase is looked up for 30, not for the 10 that was shown, because 10 has no praise of
    // its own.
    EXPECT_EQ(SignTextOf(object), Utils::GetRatePhraseByScore(30));
}

TEST_F(ScoreBubbleSpawnerTest, AScoreWithoutAnimalOrPraiseIsLoggedAndShowsNothing) {
    _skins->SetNewSkin(GameSkin::Bubbles);
    PresentationTest::LogCapture log;
    const std::size_t children = _canvas->GetChildCount();
    EXPECT_EQ(Show(10), nullptr);
    // 45 lies between the praised scores 30 and 60 and still yields nothing: the score has to
    // match exactly, it is not rounded to a neighbour.
    EXPECT_EQ(Show(45), nullptr);
    EXPECT_EQ(log.Count("Could not load resources for Score Bubble Animation!"), 2);
    // Nothing half-built may be left on the canvas after the refusal.
    EXPECT_EQ(_canvas->GetChildCount(), children);
}

} // namespace
