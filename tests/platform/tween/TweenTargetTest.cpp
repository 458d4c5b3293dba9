// Kill and IsTweening by target, and tweens whose object is destroyed.
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "TweenTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using BpTest::TweenTest;

// Starts each test with three running tweens of 1 s, so a kill aimed at one object can be checked
// against the other. The linear ease keeps values at partial times easy to work out.
class TweenKillTest : public TweenTest {
protected:
    // Two tweens on `a` (move and scale), one on `b`, each recording its callbacks.
    TweenKillTest() {
        // This is the constructor, which runs before SetUp, so the base class must already be able
        // to make objects here.
        a = MakeObject("a");
        b = MakeObject("b");
        Record(Tween::MoveX(a->GetTransform(), 10.0f, 1.0f).SetEase(Tween::Ease::Linear), "a.move");
        Record(Tween::Scale(a->GetTransform(), 3.0f, 1.0f).SetEase(Tween::Ease::Linear), "a.scale");
        Record(Tween::MoveX(b->GetTransform(), 10.0f, 1.0f).SetEase(Tween::Ease::Linear), "b.move");
    }
    // The name is captured by value because the callbacks run long after this call has returned.
    void Record(Tween::Tweener t, const std::string& name) {
        t.OnComplete([this, name] { _calls.push_back(name + ".complete"); }).OnKill([this, name] {
            _calls.push_back(name + ".kill");
        });
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

// At 0.5 s the move is at 5 of 10 and the scale at 2, halfway from 1 to 3. The second half second
// finishes b's tween and must leave those two values alone.
TEST_F(TweenKillTest, KillWithoutCompletingStopsWhereTheTweensAreAndCallsOnlyOnKill) {
    Step(0.5f);
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_THAT(_calls, ElementsAre("a.move.kill", "a.scale.kill"));
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    Step(0.5f);
    EXPECT_NEAR(a->GetTransform()->GetPosition().x, 5.0f, 1e-5f); // left where it was
    EXPECT_NEAR(a->GetTransform()->GetLocalScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(b->GetTransform()->GetPosition().x, 10.0f);
    EXPECT_THAT(_calls, ElementsAre("a.move.kill", "a.scale.kill", "b.move.complete", "b.move.kill"));
    EXPECT_EQ(Tween::Kill(a), 0); // nothing left
}

TEST_F(TweenKillTest, KillWithCompletingJumpsToTheEndAndCallsCompleteThenKill) {
    Step(0.25f);
    // Passing true finishes each tween in turn: the move's complete and kill both come before the
    // scale's complete.
    EXPECT_EQ(Tween::Kill(a, true), 2);
    EXPECT_EQ(a->GetTransform()->GetPosition().x, 10.0f);
    EXPECT_EQ(a->GetTransform()->GetLocalScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_THAT(_calls, ElementsAre("a.move.complete", "a.move.kill", "a.scale.complete", "a.scale.kill"));
}

// A component, the transform and the object's handle all lead to the same set of tweens, so
// killing through the renderer ends the move and the scale, neither of which was started on it. An
// empty key matches nothing, even with tweens running.
TEST_F(TweenKillTest, AnyComponentTheTransformOrAHandleNamesTheObjectsTweens) {
    auto* renderer = a->AddComponent<BpTest::FakeRenderer>();
    EXPECT_TRUE(Tween::IsTweening(renderer));
    EXPECT_TRUE(Tween::IsTweening(a->GetTransform()));
    EXPECT_TRUE(Tween::IsTweening(a->GetHandle()));
    EXPECT_FALSE(Tween::IsTweening(Tween::TargetKey::FromPointer(a))); // a plain pointer key is another key
    EXPECT_EQ(Tween::Kill(renderer), 2);
    EXPECT_TRUE(Tween::IsTweening(b));
    EXPECT_FALSE(Tween::IsTweening(Tween::TargetKey()));
}

TEST_F(TweenKillTest, KillFromTheTweenHandleEndsOnlyThatTween) {
    Tween::Tweener rotate = Tween::LocalRotate(a->GetTransform(), 90.0f, 1.0f);
    Step(0.25f);
    rotate.Kill();
    rotate.Kill(); // twice: harmless
    EXPECT_FALSE(rotate.IsActive());
    EXPECT_TRUE(Tween::IsTweening(a));
    // The rotation was the fourth tween, so ending it leaves the fixture's three.
    EXPECT_EQ(Tween::GetActiveTweenCount(), 3);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    GameObject* hand = MakeObject("hand");
    int completes = 0;
    int kills = 0;
    Tween::Tweener loop = Tween::MoveXY(hand->GetTransform(), Vector2{4.0f, 2.0f}, 2.0f)
                              .SetLoops(-1, Tween::LoopType::Restart)
                              .OnComplete([&] { ++completes; })
                              .OnKill([&] { ++kills; });
    // Each loop takes 2 s, so 100.5 s is 0.5 s into a loop. That puts x strictly between 0 and 4;
    // a multiple of 2 s would land on a loop boundary and spoil the range checks below.
    Step(0.5f, 201); // 100.5 s: well past any loop count
    EXPECT_TRUE(loop.IsActive());
    EXPECT_TRUE(Tween::IsTweening(hand));
    const Vector3 before = hand->GetTransform()->GetPosition();
    EXPECT_GT(before.x, 0.0f);
    EXPECT_LT(before.x, 4.0f);

    EXPECT_EQ(Tween::Kill(hand), 1);
    Step(0.5f, 4);
    // Exact equality is right here: a kill without completing writes no value, and nothing may
    // move the object afterwards.
    EXPECT_EQ(hand->GetTransform()->GetPosition(), before);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(Tween::IsTweening(hand));

    // Completing an endless loop lands on the end of its forward run.
    Tween::LocalMoveX(hand->GetTransform(), 9.0f, 1.0f).SetLoops(-1, Tween::LoopType::Yoyo).OnComplete([&] {
        ++completes;
    });
    // At 1.5 s the yoyo is on its way back from 9. Completing must go to 9 and not to the start it
    // is heading for, and OnComplete then fires although the loop has no natural end.
    Step(1.5f);
    Tween::Kill(hand, true);
    EXPECT_EQ(hand->GetTransform()->GetLocalPosition().x, 9.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CompletingDuringTheDelayStartsTheTweenFirst) {
    GameObject* badge = MakeObject("badge");
    badge->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    Tween::Scale(badge->GetTransform(), 4.0f, 0.45f)
        .SetDelay(2.0f / 3.0f)
        .OnStart([&] { _calls.push_back("start"); })
        .OnComplete([&] { _calls.push_back("complete"); });
    // Only 0.1 s of the 0.667 s delay has passed, so OnStart has not run yet. The kill has to run
    // it before OnComplete, and the scale must still reach 4.
    Step(0.1f);
    Tween::Kill(badge, true);
    EXPECT_THAT(_calls, ElementsAre("start", "complete"));
    EXPECT_EQ(badge->GetTransform()->GetLocalScale(), Vector3(4.0f, 4.0f, 4.0f));
}

TEST_F(TweenTest, IsTweeningCountsTheDelayAndNotTheTweenInsideItsOwnOnComplete) {
    // The "set it exactly unless another tween still runs on the object" pattern.
    GameObject* block = MakeObject("block");
    Transform* t = block->GetTransform();
    std::vector<bool> othersRunning;
    // Stores what IsTweening reports at the moment a tween completes, which is when calling code
    // would decide whether to set the final value itself.
    auto settle = [&] { othersRunning.push_back(Tween::IsTweening(block)); };
    Tween::Scale(t, 1.0f, 0.025f).OnComplete(settle);
    Tween::MoveXY(t, Vector2{1.0f, 1.0f}, 0.125f).OnComplete(settle);
    Tween::MoveZ(t, -10.0f, 0.1f).SetDelay(0.5f);
    EXPECT_TRUE(Tween::IsTweening(block));
    // Ends the 0.025 s scale and the 0.125 s move in one step. Both callbacks see true, since the
    // z move is still in its delay.
    Step(0.125f);
    EXPECT_THAT(othersRunning, ElementsAre(true, true)); // the delayed move still waits
    // The z move needs 0.5 s of delay plus 0.1 s of movement. This step brings the total to 0.625
    // s, so it is done.
    Step(0.5f);
    EXPECT_FALSE(Tween::IsTweening(block));

    othersRunning.clear();
    Tween::Scale(t, 2.0f, 0.1f).OnComplete(settle);
    Step(0.1f);
    // The scale is the only tween left on the block, and inside its own OnComplete it no longer
    // counts as running.
    EXPECT_THAT(othersRunning, ElementsAre(false));
}

TEST_F(TweenTest, DestroyedObjectsTweensEndSilently) {
    GameObject* square = MakeObject("square");
    GameObject* keep = MakeObject("keep");
    // Builds a callback that stores its label by value, because the parameter is gone by the time
    // the callback runs.
    auto record = [&](const char* what) { return [this, what] { _calls.push_back(what); }; };
    Tween::Scale(square->GetTransform(), 0.0f, 0.2f)
        .OnUpdate(record("update"))
        .OnComplete(record("complete"))
        .OnKill(record("kill"));
    Tween::Tweener turn = Tween::LocalRotate(square->GetTransform(), 180.0f, 0.2f).OnComplete(record("turned"));
    Tween::MoveX(keep->GetTransform(), 1.0f, 0.2f);
    Step(0.1f);
    // Drops the "update" recorded by the step above, so anything found later was called after the
    // destruction.
    _calls.clear();

    Destroy(square);
    EXPECT_FALSE(Tween::IsTweening(square->GetHandle())); // marked: its handles are stale already
    EXPECT_FALSE(turn.IsActive());
    EXPECT_TRUE(Tween::IsTweening(keep)); // others are untouched by the destruction
    // More than enough time for the 0.2 s tweens to finish, so a callback left over from the
    // square would show up here.
    Step(0.1f, 3);
    EXPECT_THAT(_calls, IsEmpty());
    EXPECT_EQ(keep->GetTransform()->GetPosition().x, 1.0f);
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0);
}

// Lookups by component reach the whole object's tweens, but lifetime follows the exact target: the
// fade and the delayed call end with the renderer, while the scale belongs to the transform and
// goes on.
TEST_F(TweenTest, DestroyedComponentEndsItsFadeWhileTheObjectLivesOn) {
    GameObject* o = MakeObject();
    auto* renderer = o->AddComponent<BpTest::FakeRenderer>();
    Tween::Tweener fade = Tween::Fade(renderer, 0.25f, 1.0f).OnComplete([&] { _calls.push_back("faded"); });
    Tween::Tweener scale = Tween::Scale(o->GetTransform(), 2.0f, 1.0f);
    // A delayed call has no object of its own. SetTarget ties it to the renderer, so it must not
    // fire once the renderer is gone.
    Tween::Tweener call = Tween::DelayedCall(0.5f, [&] { _calls.push_back("call"); }).SetTarget(renderer);
    Step(0.25f);
    Destroy(renderer);
    // Brings the total to 1.25 s, past the call's 0.5 s and the 1 s of the fade and the scale, so
    // whatever is still alive would have finished.
    Step(1.0f);
    EXPECT_THAT(_calls, IsEmpty());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(o->GetTransform()->GetLocalScale().x, 2.0f);
}

TEST_F(TweenTest, KillingInsideOnDestroyNeverCallsBackIntoTheObject) {
    // A component that kills its object's tweens as it goes, the way views clean up.
    struct View : Component {
        std::vector<std::string>* Calls = nullptr;
        // Passing the component names the tweens of its whole object, so this reaches the scale
        // started on the transform below.
        void OnDestroy() override { Tween::Kill(this); }
    };
    GameObject* o = MakeObject("view");
    o->AddComponent<View>()->Calls = &_calls;
    // If the kill in OnDestroy still found this tween, OnKill would record "kill". The list must
    // stay empty because the object is already being destroyed.
    Tween::Scale(o->GetTransform(), 2.0f, 1.0f).OnKill([&] { _calls.push_back("kill"); });
    Step(0.25f);
    Destroy(o);
    Step(0.25f);
    EXPECT_THAT(_calls, IsEmpty());
}

// Completion normally calls OnComplete and then OnKill. Here the first callback destroys the
// target, so the second must be skipped even though the tween did reach its end.
TEST_F(TweenTest, CallbackThatDestroysItsObjectStopsTheRest) {
    GameObject* o = MakeObject("bubble");
    Tween::Scale(o->GetTransform(), 0.0f, 0.2f)
        .OnComplete([&] {
            _calls.push_back("complete");
            Destroy(o);
        })
        .OnKill([&] { _calls.push_back("kill"); });
    Step(0.2f);
    EXPECT_THAT(_calls, ElementsAre("complete"));
}

} // namespace
