/*
 * Runs score signs, the objects a skin pack makes for a score, through a test engine. One test
 * follows a single wood sign by stepping time in tenths of a second and reading its scale, alpha
 * and position until its handle goes dead. The other makes a sign for six scores in each pack and
 * looks for the view component on it.
 */
#include "game/presentation/Skins/ScoreSignView.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Skins/SkinPacks.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using namespace BlockPuzzle;

// The clock adds up across the steps: at 0.1 s the sign has begun to grow, at 0.7 s it is full
// size and opaque, at 1.0 s it is fading, and by 1.4 s it is gone. Changing the sign's timings
// means moving these checkpoints.
TEST(ScoreSignViewTest, APacksScoreObjectPopsUpFadesAndRemovesItself) {
    BpTest::EngineTestContext engine;
    const SkinPack wood = SkinPacks::MakeWood();
    Engine::GameObject* sign = wood.GetScoreObject(100)(nullptr);
    ASSERT_NE(sign, nullptr);
    // The handle is taken while the sign lives, because the raw pointer must not be read after the
    // sign removes itself; the last check asks the handle instead.
    const Engine::Handle<Engine::GameObject> handle = sign->GetHandle();
    // Starting at y = 0 lets the later y > 0 check prove the rise, while z = -95 must come through
    // the animation unchanged.
    sign->GetTransform()->SetPosition({0.0f, 0.0f, -95.0f});
    auto* text = sign->GetComponentInChildren<Engine::TextRenderer>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->GetText().empty());
    auto* picture = sign->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSprite(), Art::SpriteLibrary::Find("Textures/Common/Skins/Wood/sign"));

    engine.StepSeconds(0.1f);
    EXPECT_GT(sign->GetTransform()->GetLocalScale().x, 0.0f);
    engine.StepSeconds(0.1f, 6); // popped and staying
    EXPECT_FLOAT_EQ(sign->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(sign->GetTransform()->GetPosition().z, -95.0f);
    engine.StepSeconds(0.1f, 3); // fading and rising
    EXPECT_LT(picture->GetColor().a, 1.0f);
    EXPECT_GT(sign->GetTransform()->GetPosition().y, 0.0f);
    engine.StepSeconds(0.1f, 4);
    EXPECT_FALSE(handle.IsValid());
}

// Time is never stepped here, so this covers creation alone and the signs' animations do not run.
TEST(ScoreSignViewTest, EveryScoreObjectOfBothPacksIsMade) {
    BpTest::EngineTestContext engine;
    for (const SkinPack& pack : SkinPacks::MakeAll()) {
        for (int score : {10, 30, 60, 100, 150, 200}) {
            Engine::GameObject* sign = pack.GetScoreObject(score)(nullptr);
            ASSERT_NE(sign, nullptr);
            EXPECT_NE(sign->GetComponent<ScoreSignView>(), nullptr);
        }
    }
}

} // namespace
