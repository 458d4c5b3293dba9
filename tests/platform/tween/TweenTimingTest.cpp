// Values at known times on the stepped clock: curves, delays, loops, time scale, chains
// and delayed calls.
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "TweenTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pointwise;

namespace {

using BpTest::TweenTest;

// The curve test takes four steps and compares them pairwise with this list, so it needs exactly
// four values; any other length fails the comparison.
struct CurveCase {
    const char* name;
    Tween::Ease ease;
    std::vector<float> xAfterEachQuarter; // x of a move from 0 to 10 over 1 s, after 0.25 s steps
};

class TweenCurveTimingTest : public TweenTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(TweenCurveTimingTest, MoveReachesTheEasedValueAtEachStepAndEndsExactly) {
    Transform* t = MakeTransform();
    // The non-zero y and z make a write to either axis show up in the final comparison.
    t->SetPosition({0.0f, 5.0f, -1.0f});
    Tween::MoveX(t, 10.0f, 1.0f).SetEase(GetParam().ease);

    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Step(0.25f);
        xs.push_back(t->GetPosition().x);
    }
    // The third OutQuad sample shows the sum: at 0.75 s the value is 10 * (1 - 0.25^2) = 9.375.
    // Samples on the way get a tolerance, while the end position below is compared exactly.
    EXPECT_THAT(xs, Pointwise(::testing::FloatNear(1e-4f), GetParam().xAfterEachQuarter));
    EXPECT_EQ(t->GetPosition(), Vector3(10.0f, 5.0f, -1.0f)); // exact end, other axes untouched
    // One step past the end: a finished tween must neither write again nor stay in the active
    // count.
    Step(0.25f);
    EXPECT_EQ(t->GetPosition().x, 10.0f);
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenCurveTimingTest,
                         ::testing::Values(CurveCase{"Linear", Tween::Ease::Linear, {2.5f, 5.0f, 7.5f, 10.0f}},
                                           // 10 * (1 - (1 - t)^2)
                                           CurveCase{"OutQuad", Tween::Ease::OutQuad, {4.375f, 7.5f, 9.375f, 10.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    Transform* t = MakeTransform();
    // No ease is set here on purpose. Half-way from scale 1 to 2, quadratic out gives 1 + (1 -
    // 0.5^2) = 1.75, where a linear curve would give 1.5.
    Tween::Scale(t, 2.0f, 1.0f);
    Step(0.5f);
    EXPECT_NEAR(t->GetLocalScale().x, 1.75f, 1e-5f);
    EXPECT_NEAR(t->GetLocalScale().z, 1.75f, 1e-5f);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenTheDelayEnds) {
    Transform* t = MakeTransform();
    // The callback records y at the moment it runs, so the one expected entry checks both that it
    // ran once and what the start was. std::to_string prints six decimals, hence "4.000000".
    Tween::LocalMoveY(t, 10.0f, 1.0f).SetEase(Tween::Ease::Linear).SetDelay(0.5f).OnStart([&] {
        _calls.push_back("start@" + std::to_string(t->GetLocalPosition().y));
    });
    Step(0.25f);
    t->SetLocalPosition({0.0f, 4.0f, 0.0f}); // moved while the tween waits
    Step(0.25f);                             // delay over: start read as 4
    EXPECT_THAT(_calls, ElementsAre("start@4.000000"));
    EXPECT_FLOAT_EQ(t->GetLocalPosition().y, 4.0f);
    // Half-way from the late start: 4 + (10 - 4) * 0.5 = 7. A start read when the tween was made
    // would be 0 and give 5.
    Step(0.5f);
    EXPECT_NEAR(t->GetLocalPosition().y, 7.0f, 1e-5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().y, 10.0f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromThatFramesClock) {
    // Made in Update: at that frame's tween step it has run 0 s, so it sits at its start.
    Transform* t = MakeTransform();
    // The tween has to be made from inside a frame, so a component does it in its Update. Done
    // keeps later frames from making another one.
    struct Starter : Component {
        Transform* T = nullptr;
        bool Done = false;
        void Update() override {
            if (!Done) {
                Done = true;
                Tween::MoveX(T, 1.0f, 0.5f).SetEase(Tween::Ease::Linear);
            }
        }
    };
    // T is filled in before the first Step, because Update passes it to the tween.
    t->GetGameObject().AddComponent<Starter>()->T = t;
    // A 0.5 s tween takes three steps of 0.25 s here: the first only creates it (x = 0), the
    // second brings it half-way (0.5) and the third ends it (1).
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->GetPosition().x, 0.0f);
    Step(0.25f);
    EXPECT_NEAR(t->GetPosition().x, 0.5f, 1e-6f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->GetPosition().x, 1.0f);
}

TEST_F(TweenTest, ChainedTweenStartsNextFrameAndLosesNoTimeOnExactSteps) {
    Transform* t = MakeTransform();
    // The second tween is made inside the first one's completion callback. Its start is therefore
    // the first one's end, x = 1.
    Tween::MoveX(t, 1.0f, 0.5f).SetEase(Tween::Ease::Linear).OnComplete([&] {
        _calls.push_back("first@" + std::to_string(Time::GetFrameCount()));
        Tween::MoveX(t, 3.0f, 0.5f).SetEase(Tween::Ease::Linear).OnComplete([&] {
            _calls.push_back("second@" + std::to_string(Time::GetFrameCount()));
        });
    });
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(t->GetPosition().x, 1.0f);
    // The first step after the chain point already counts in full: from 1 to 3 over 0.5 s, 0.25 s
    // gives 2. If the second tween lost that frame, x would still be 1 here and its callback would
    // report frame 5 instead of 4.
    Step(0.25f);
    EXPECT_NEAR(t->GetPosition().x, 2.0f, 1e-6f);
    Step(0.25f);
    EXPECT_THAT(_calls, ElementsAre("first@2", "second@4"));
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackAndEndAtTheStartAfterEvenCount) {
    // Two cycles there and back of 0.2 s legs: four loops, over after 0.8 s, back at 1.
    Transform* t = MakeTransform();
    int completes = 0;
    // SetLoops counts single legs, so four loops are two round trips. The completion callback
    // belongs to the whole tween and not to each leg, which is why one call is expected.
    Tween::Scale(t, 2.0f, 0.2f)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(4, Tween::LoopType::Yoyo)
        .OnComplete([&] { ++completes; });
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        Step(0.1f);
        xs.push_back(t->GetLocalScale().x);
    }
    // Each leg takes two steps. A sample that falls on a turn shows the turning point itself, 2 at
    // the far end and 1 back at the start.
    EXPECT_THAT(xs, Pointwise(::testing::FloatNear(1e-4f), {1.5f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->GetLocalScale(), Vector3(1.0f, 1.0f, 1.0f));

    // An odd count ends at the far end.
    Tween::Scale(t, 3.0f, 0.2f).SetEase(Tween::Ease::Linear).SetLoops(3, Tween::LoopType::Yoyo);
    // Six steps of 0.1 s are three legs: 1 to 3, back to 1, and to 3 again. The start of 1 is what
    // the first tween left behind.
    Step(0.1f, 6);
    EXPECT_EQ(t->GetLocalScale(), Vector3(3.0f, 3.0f, 3.0f));
}

TEST_F(TweenTest, YoyoBackwardLegPlaysTheCurveInReverse) {
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetLoops(2, Tween::LoopType::Yoyo); // OutQuad
    Step(0.25f);
    EXPECT_NEAR(t->GetLocalPosition().x, 4.375f, 1e-4f);
    // 1.25 s in all, so the leg back stands where the forward leg was at 0.75 s: 10 * (1 - 0.25^2)
    // = 9.375. Easing the way back afresh from 10 would give 10 - 4.375 = 5.625 instead.
    Step(1.0f); // 0.25 s into the way back: the same point of the curve as 0.75 s forward
    EXPECT_NEAR(t->GetLocalPosition().x, 9.375f, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStartEachLoop) {
    Transform* t = MakeTransform();
    t->SetPosition({1.0f, 0.0f, 0.0f});
    int completes = 0;
    Tween::MoveX(t, 3.0f, 0.4f)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(2, Tween::LoopType::Restart)
        .OnComplete([&] { ++completes; });
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Step(0.2f);
        xs.push_back(t->GetPosition().x);
    }
    // The second sample falls exactly on the end of the first loop and already shows the start of
    // the next one, 1 and not 3. Only the last loop comes to rest on the end value.
    EXPECT_THAT(xs, Pointwise(::testing::FloatNear(1e-4f), {2.0f, 1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LongStepCarriesIntoLaterLoops) {
    Transform* t = MakeTransform();
    // Loops count from 0, even ones forward and odd ones backward. After 2.5 s the tween is 0.5
    // into loop 2, and after 3.25 s it is 0.25 into loop 3, at 1 - 0.25 = 0.75.
    Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Tween::Ease::Linear).SetLoops(-1, Tween::LoopType::Yoyo);
    Step(2.5f); // loops 0 and 1 done, half-way through loop 2 (forward)
    EXPECT_NEAR(t->GetLocalPosition().x, 0.5f, 1e-5f);
    Step(0.75f); // a quarter into loop 3 (backward)
    EXPECT_NEAR(t->GetLocalPosition().x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, GameTimeTweensHoldAtTimeScaleZeroRealTimeOnesGoOn) {
    Transform* scaled = MakeTransform("scaled");
    Transform* real = MakeTransform("real");
    std::vector<std::string> done;
    Tween::MoveX(scaled, 1.0f, 0.5f).SetEase(Tween::Ease::Linear).OnComplete([&] { done.push_back("scaled"); });
    Tween::MoveX(real, 1.0f, 0.5f).SetEase(Tween::Ease::Linear).SetIgnoreTimeScale().OnComplete([&] {
        done.push_back("real");
    });
    Tween::DelayedCall(0.5f, [&] { done.push_back("scaled call"); });
    // The last argument does for a delayed call what SetIgnoreTimeScale does for a tween.
    Tween::DelayedCall(0.5f, [&] { done.push_back("real call"); }, true);

    // Four frames of 0.25 s make 1 s of real time, twice what each tween and call needs. Whatever
    // follows game time must still stand at its start afterwards.
    Time::SetTimeScale(0.0f);
    Step(0.25f, 4);
    EXPECT_EQ(scaled->GetPosition().x, 0.0f);
    EXPECT_EQ(real->GetPosition().x, 1.0f);
    EXPECT_THAT(done, ElementsAre("real", "real call"));

    // At scale 2 a step of 0.125 s counts as 0.25 s of game time, so the first one brings the held
    // tween half-way and the second ends it. The list also fixes the order: items due in the same
    // frame finish in the order they were made.
    Time::SetTimeScale(2.0f);
    Step(0.125f);
    EXPECT_NEAR(scaled->GetPosition().x, 0.5f, 1e-6f);
    Step(0.125f);
    EXPECT_THAT(done, ElementsAre("real", "real call", "scaled", "scaled call"));
}

TEST_F(TweenTest, DelayedCallRunsOnceWhenDueAndNotWhenKilled) {
    std::vector<int> frames;
    // The recorded numbers tell the calls apart: a plain frame number for this one, -1 for the
    // killed one, and 100 plus the frame for the one without delay. The expected 101 and 2 mean
    // frame 1 and frame 2.
    Tween::DelayedCall(0.5f, [&] { frames.push_back(Time::GetFrameCount()); });
    Tween::Tweener killed = Tween::DelayedCall(0.5f, [&] { frames.push_back(-1); });
    Tween::DelayedCall(0.0f, [&] { frames.push_back(100 + Time::GetFrameCount()); });
    Step(0.25f);
    // Killed half-way through its delay. The four steps that follow run well past 0.5 s, so a late
    // or repeated call would add an entry.
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    Step(0.25f, 4);
    EXPECT_THAT(frames, ElementsAre(101, 2));
}

TEST_F(TweenTest, DelayedCallSummedFromUnevenFloatStepsIsNotAFrameLate) {
    // 0.1f three times falls a few millionths short of 0.3f; that still counts as due.
    int calls = 0;
    Tween::DelayedCall(0.3f, [&] { ++calls; });
    Step(0.1f, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, GenericValueFadeAndRotationTweens) {
    GameObject* o = MakeObject();
    auto* renderer = o->AddComponent<BpTest::FakeRenderer>();
    auto* group = o->AddComponent<BpTest::FakeCanvasGroup>();
    renderer->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    Vector2 size{100.0f, 50.0f};

    Tween::Fade(renderer, 0.0f, 1.0f).SetEase(Tween::Ease::Linear);
    Tween::Fade(group, 0.5f, 1.0f).SetEase(Tween::Ease::Linear);
    // This tween reads and writes the local `size` through the two lambdas, which hold it by
    // reference, so the variable has to outlive the tween.
    Tween::To<Vector2>({}, [&] { return size; }, [&](Vector2 v) { size = v; }, Vector2{100.0f, 100.0f}, 1.0f)
        .SetEase(Tween::Ease::Linear);
    Tween::LocalRotate(o->GetTransform(), 180.0f, 1.0f).SetEase(Tween::Ease::Linear);

    Step(0.5f);
    // The fade may write alpha only. If it put back the whole colour it read at its start, red
    // would return to 0.2 and the checks below would fail.
    renderer->SetColor({1.0f, 0.0f, 0.0f, renderer->GetColor().a}); // a tint change meanwhile is kept
    EXPECT_NEAR(group->GetAlpha(), 0.75f, 1e-6f);
    EXPECT_NEAR(size.y, 75.0f, 1e-4f);
    EXPECT_NEAR(o->GetTransform()->GetLocalRotation(), 90.0f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(renderer->GetColor().a, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(renderer->GetColor().r, 1.0f);
    Step(0.25f);
    EXPECT_EQ(renderer->GetColor(), Color(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(group->GetAlpha(), 0.5f);
    EXPECT_EQ(size, Vector2(100.0f, 100.0f));
    EXPECT_EQ(o->GetTransform()->GetLocalRotation(), 180.0f);
}

TEST_F(TweenTest, WorldAndLocalMovesAndPerAxisTweensCompose) {
    GameObject* parent = MakeObject("parent");
    // The shifted parent separates world from local values: world x = 12 is local x = 2. The
    // parent's y is 0, so y is 4 in both.
    parent->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    GameObject* child = MakeObject("child", parent);
    Transform* t = child->GetTransform();
    t->SetLocalPosition({0.0f, 0.0f, -5.0f});

    Tween::MoveXY(t, Vector2{12.0f, 4.0f}, 0.5f).SetEase(Tween::Ease::Linear); // world
    // Runs on the same transform as the move above but on another axis, and twice as long. At 0.5
    // s z is half-way, -5 + 4 * 0.5 = -3, and it goes on after the XY move has ended.
    Tween::LocalMoveZ(t, -1.0f, 1.0f).SetEase(Tween::Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(t->GetPosition().x, 12.0f, 1e-5f);
    EXPECT_NEAR(t->GetLocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(t->GetLocalPosition().y, 4.0f, 1e-5f);
    EXPECT_NEAR(t->GetLocalPosition().z, -3.0f, 1e-5f);
    Step(0.5f);
    EXPECT_NEAR(t->GetLocalPosition().z, -1.0f, 1e-6f);
    EXPECT_NEAR(t->GetPosition().x, 12.0f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationTweenJumpsToItsEndAtTheNextStep) {
    Transform* t = MakeTransform();
    int completes = 0;
    // Endless loops of zero length are the edge case: the tween must still complete once and leave
    // the active count, instead of looping forever within a step.
    Tween::Scale(t, 0.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    Step(0.016f);
    EXPECT_EQ(t->GetLocalScale(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0);
}

} // namespace
