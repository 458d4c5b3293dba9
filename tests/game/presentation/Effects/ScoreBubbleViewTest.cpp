/*
 * Plays score bubbles on a simulated clock of 60 frames per second and checks scales, text
 * visibility and the moment of removal. A bubble is made, initialized with picture, score and
 * phrase, and then animated; from there on the tests just step the engine and look. Because the
 * bubble ends by removing its own object, survival is asked through a handle kept in the fixture.
 * One test follows a single run closely, and the others check the total duration for several times
 * and for a bubble without parts.
 */
#include "game/presentation/Effects/ScoreBubbleView.h"
#include "game/presentation/PresentationTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace BlockPuzzle;

constexpr float Frame = 1.0f / 60.0f;

class ScoreBubbleViewTest : public ::testing::Test {
protected:
    ScoreBubbleView* MakeBubble() {
        Engine::GameObject* object = ScoreBubbleView::CreateTemplate(nullptr);
        _handle = object->GetHandle();
        return object->GetComponent<ScoreBubbleView>();
    }
    bool IsAlive() const { return _handle.Get() != nullptr; }
    // Reads x alone, so a scale that differs between the axes would go unnoticed here.
    static float ScaleOf(const Engine::Component* part) { return part->GetTransform()->GetLocalScale().x; }
    // Rounds to whole frames: 0.1 s is 6 frames, and the added half keeps a quotient such as
    // 5.9999 from being cut to 5.
    void Step(float seconds) { _engine.StepSeconds(Frame, static_cast<int>(seconds / Frame + 0.5f)); }

    BpTest::EngineTestContext _engine;
    Engine::Handle<Engine::GameObject> _handle;
};

TEST_F(ScoreBubbleViewTest, InitializeShowsTheScoreAndHidesEverything) {
    ScoreBubbleView* view = MakeBubble();
    const Engine::Sprite animal = PresentationTest::NamedSprite("crab");
    view->Initialize(animal, 60, "Cool!");
    EXPECT_EQ(view->AnimalImage.Get()->GetSprite(), animal);
    EXPECT_EQ(ScaleOf(view->AnimalImage.Get()), 0.0f);
    EXPECT_EQ(ScaleOf(view->BubbleImage.Get()), 0.0f);
    EXPECT_EQ(view->ScoreText.Get()->GetText(), "+60");
    EXPECT_EQ(view->RatePhrase.Get()->GetText(), "Cool!");
    EXPECT_FALSE(view->ScoreText.Get()->IsEnabled());
    EXPECT_FALSE(view->RatePhrase.Get()->IsEnabled());
}

TEST_F(ScoreBubbleViewTest, PopsUpBouncesAndRemovesItselfOnTime) {
    ScoreBubbleView* view = MakeBubble();
    view->Initialize(PresentationTest::NamedSprite("crab"), 60, "Cool!");
    // The handles are copied out so that later checks do not go through the view, which disappears
    // with its object.
    const auto animal = view->AnimalImage;
    const auto bubble = view->BubbleImage;
    const auto score = view->ScoreText;
    view->Animate(0.8f); // stay 0.4 s, step 0.2 s, two bounce cycles

    Step(0.2f);
    EXPECT_NEAR(ScaleOf(animal.Get()), 1.1f, 1e-4f);
    EXPECT_LT(ScaleOf(bubble.Get()), 1.25f);
    EXPECT_FALSE(score.Get()->IsEnabled()); // the texts wait for the bubble

    Step(0.1f); // 0.3 s: the bubble has grown (0.06 + 0.2)
    EXPECT_TRUE(score.Get()->IsEnabled());
    EXPECT_GE(ScaleOf(bubble.Get()), 1.2f);

    // Starts above the scales expected here, so the first frame replaces both values.
    float smallestAnimal = 2.0f;
    float smallestBubble = 2.0f;
    // Covers 0.3 s to 1.0 s, the bouncing phase. The limits are tested on every frame, while the
    // minima show afterwards that there was movement at all.
    while (Engine::Time::GetTime() < 1.0f) {
        Step(Frame);
        smallestAnimal = std::min(smallestAnimal, ScaleOf(animal.Get()));
        smallestBubble = std::min(smallestBubble, ScaleOf(bubble.Get()));
        EXPECT_GE(ScaleOf(animal.Get()), 1.0f - 1e-4f);
        EXPECT_LE(ScaleOf(animal.Get()), 1.1f + 1e-4f);
        EXPECT_TRUE(score.Get()->IsEnabled());
    }
    EXPECT_NEAR(smallestAnimal, 1.0f, 0.01f); // it bounced
    EXPECT_LT(smallestBubble, 1.2f);

    Step(0.1f); // 1.1 s: shrinking, texts gone
    EXPECT_FALSE(score.Get()->IsEnabled());
    EXPECT_LT(ScaleOf(bubble.Get()), 1.25f);

    Step(0.15f); // 1.25 s
    // Alive at 1.25 s and gone at 1.35 s encloses the expected end at 1.32 s.
    ASSERT_TRUE(IsAlive());
    Step(0.1f); // 1.35 s: gone since 1.32 s
    EXPECT_FALSE(IsAlive());
}

// The step is a quarter of the animation time. For 1.2 s that is 0.3 s, so 0.39 to grow, three
// cycles of 0.4 and 0.39 to shrink make 1.98 s. For 0.3 s no cycle fits, which leaves 2 x 1.3 x
// 0.075 = 0.195 s.
struct TimingCase {
    float animationTime;
    float goneAfter; ///< seconds from Animate to the object's removal
};

class ScoreBubbleTimings : public ScoreBubbleViewTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ScoreBubbleTimings, LivesForItsWholeSequence) {
    ScoreBubbleView* view = MakeBubble();
    view->Initialize(PresentationTest::NamedSprite("fish"), 30, "Good");
    view->Animate(GetParam().animationTime);
    std::optional<float> goneAt;
    // The limit of 240 frames, or 4 s, turns a bubble that stays forever into a failure instead of
    // an endless loop.
    for (int frame = 1; frame <= 240 && !goneAt; ++frame) {
        _engine.StepSeconds(Frame);
        if (!IsAlive()) {
            goneAt = frame * Frame;
        }
    }
    ASSERT_TRUE(goneAt.has_value());
    // Phases can end only on a frame, so the total may be off by a few of them; 2.5 frames are
    // about 0.042 s.
    EXPECT_NEAR(*goneAt, GetParam().goneAfter, 2.5f * Frame);
}

// 1.3 steps to grow, whole cycles of 0.4 s (as many as fit in the stay), 1.3 steps to shrink.
INSTANTIATE_TEST_SUITE_P(Times, ScoreBubbleTimings,
                         ::testing::Values(TimingCase{0.8f, 1.32f}, TimingCase{1.2f, 1.98f},
                                           TimingCase{0.3f, 0.195f}));

TEST_F(ScoreBubbleViewTest, APartlessBubbleStillEndsOnTime) {
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    _handle = object->GetHandle();
    // Added to a bare object, the view has no images or texts to work on. The sequence must
    // tolerate that and still remove the object at the usual 1.32 s, or it would stay in the
    // scene.
    auto* view = object->AddComponent<ScoreBubbleView>();
    view->Initialize(nullptr, 100, "Excellent");
    view->AnimateNonBubbles(0.8f);
    Step(1.25f);
    EXPECT_TRUE(IsAlive());
    Step(0.1f);
    EXPECT_FALSE(IsAlive());
}

} // namespace
