// The scenery's timelines on a stepped game clock: the ball's bounce run and its pause,
// the crab's walks and climb, and the clouds' endless passes.
#include "game/presentation/Scenery/BallAnimation.h"
#include "game/presentation/Scenery/CloudsAnimation.h"
#include "game/presentation/Scenery/CrabAnimation.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/rules/RandomSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/tween/Tween.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using BlockPuzzle::BallAnimation;
using BlockPuzzle::CloudsAnimation;
using BlockPuzzle::CrabAnimation;
using Plinth::Utilities::SpriteTransformHelper;

// Plays the timelines of the ball, the crab and the clouds on a simulated clock in frames of 1/60
// s, and compares positions, scales and visibility with values worked out by hand. The shared
// fixture sets up the screen and camera those world coordinates rest on, and a random source with
// fixed answers makes pauses and walks predictable. A test adds a component, sets its inputs and
// then steps time on, so the seconds within one test add up.
constexpr float Frame = 1.0f / 60.0f;
constexpr float Near = 0.05f; // a frame or two of a move

/// Pauses at their shortest; walks as the test says.
class FixedRandom final : public BlockPuzzle::IRandomSource {
public:
    float Range(float min, float /*max*/) override { return min; }
    // With Walk at 0 this gives the lowest value of the range, which the tests below expect to be
    // the left-to-right walk.
    int Range(int min, int /*max*/) override { return min + Walk; }
    std::int32_t Next() override { return 0; }
    int Walk = 0;
};

class SceneryAnimationTest : public ::testing::Test {
protected:
    // A 520 x 1000 screen under a camera of size 5: the world's sides at x = -2.6 and 2.6.
    SceneryAnimationTest()
        : _engine([](Engine::EngineContextDef& def) {
              def.DeviceSettings.Width = 520;
              def.DeviceSettings.Height = 1000;
          }) {
        // The ads height is static and outlives a test. At zero the bottom edge is the screen's
        // own, y = -5, which the crab's expected heights are counted from.
        SpriteTransformHelper::SetAdsHeight(0.0f);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -100.0f});
        // The size is half the view's height: 1000 pixels span 10 units, so 520 pixels span 5.2.
        cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(5.0f);
    }

    void StepSeconds(float seconds) {
        // Rounds to the nearest frame, since the division can land just under a whole number and a
        // plain cast would then drop a frame. 0.99 s is 59.4 frames and becomes 59.
        const int frames = static_cast<int>(seconds / Frame + 0.5f);
        _engine.StepSeconds(Frame, frames);
    }

    BpTest::EngineTestContext _engine;
    FixedRandom _random;
};

TEST_F(SceneryAnimationTest, TheBallBouncesFifteenUnitsInFiveSecondsThenWaitsAtItsStart) {
    Engine::GameObject* object = Engine::GameObject::Create("Ball");
    object->GetTransform()->SetPosition({-8.0f, 1.0f, 20.0f});
    auto* ball = object->AddComponent<BallAnimation>();
    ball->Random = &_random;
    // Each point is 3 units further right and 4 up or down, counted from the start at (-8, 1):
    // five moves of one second make the 15 units.
    const std::vector<Engine::Vector2> points{{-5.0f, -3.0f}, {-2.0f, 1.0f}, {1.0f, -3.0f}, {4.0f, 1.0f}, {7.0f, -3.0f}};
    ASSERT_EQ(ball->GetPositions().size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(ball->GetPositions()[i].x, points[i].x, 1e-5f);
        EXPECT_NEAR(ball->GetPositions()[i].y, points[i].y, 1e-5f);
    }

    _engine.Step(); // Start: the first pause (60 s at its shortest)
    StepSeconds(59.5f);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, -8.0f, 1e-5f) << "still in its pause";

    StepSeconds(1.0f); // half-way to the first point, linearly
    Engine::Vector3 at = object->GetTransform()->GetPosition();
    // 60.5 s have passed, so the first move is 0.5 s old: x = -8 + 1.5 and y = 1 - 2. A frame
    // moves x by 3/60 = 0.05, so the tolerance is two frames.
    EXPECT_NEAR(at.x, -6.5f, 2.0f * Near);
    EXPECT_NEAR(at.y, -1.0f, 2.0f * Near * 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(at.z, 20.0f) << "z is kept";

    StepSeconds(3.0f); // 3.5 s into the run: half-way from the third point to the fourth
    at = object->GetTransform()->GetPosition();
    // Each move starts on the frame after the last one ended: a frame late per bounce.
    EXPECT_NEAR(at.x, 2.5f, 5.0f * Near);
    EXPECT_NEAR(at.y, -1.0f, 7.0f * Near);

    // 5.2 s into the run, which leaves room for the late frames after its nominal 5 s.
    StepSeconds(1.7f); // the run is over: back at the start
    at = object->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(at.x, -8.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    StepSeconds(58.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->GetPosition().x, -8.0f) << "the next run waits its pause";
    StepSeconds(3.0f);
    EXPECT_GT(object->GetTransform()->GetPosition().x, -8.0f) << "and then starts again";

    // The ball is about a second into its second run here, so there is a move in progress to stop.
    // The step lets the destruction take effect before the tweens are counted.
    Engine::Destroy(object);
    _engine.Step();
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0) << "the running move goes with the ball";
}

struct WalkCase {
    const char* Name;
    CrabAnimation::Walk Walk;
    float StartX;
    float MiddleX; ///< at half the animation time
    float EndX;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CrabWalkTest : public SceneryAnimationTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(CrabWalkTest, TheCrabWalksFromItsAnchorOverTheAnimationTime) {
    const WalkCase& c = GetParam();
    auto* crab = Engine::GameObject::Create("Crab")->AddComponent<CrabAnimation>();
    crab->Random = &_random;
    _engine.Step();
    // The side anchors lie two units outside the screen: 2.6 + 2 = 4.6.
    EXPECT_FLOAT_EQ(crab->LeftAnchorPosition.x, -4.6f);
    EXPECT_FLOAT_EQ(crab->RightAnchorPosition.x, 4.6f);
    EXPECT_FLOAT_EQ(crab->BottomAnchorPosition.y, -4.0f) << "one crab height above the bottom edge";

    crab->StartWalk(c.Walk);
    Engine::Vector3 at = crab->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(at.x, c.StartX);
    EXPECT_FLOAT_EQ(at.y, -5.0f);
    EXPECT_FLOAT_EQ(at.z, -0.5f);
    StepSeconds(2.5f);
    // Crossing from -4.6 to 4.6 is 9.2 units; three quarters of it is 6.9, so x = 2.3. The
    // there-and-back walks are expected at the centre at this moment and at their start again by
    // the end.
    EXPECT_NEAR(crab->GetTransform()->GetPosition().x, c.MiddleX, 0.1f);
    StepSeconds(2.6f);
    EXPECT_NEAR(crab->GetTransform()->GetPosition().x, c.EndX, 1e-4f);
    EXPECT_FLOAT_EQ(crab->GetTransform()->GetPosition().y, -5.0f);
}

// Quadratic ease-out: half the time covers three quarters of the way.
INSTANTIATE_TEST_SUITE_P(
    Walks, CrabWalkTest,
    ::testing::Values(WalkCase{"LeftToRight", CrabAnimation::Walk::LeftToRight, -4.6f, 2.3f, 4.6f},
                      WalkCase{"RightToLeft", CrabAnimation::Walk::RightToLeft, 4.6f, -2.3f, -4.6f},
                      WalkCase{"LeftAndBack", CrabAnimation::Walk::LeftAndBack, -4.6f, 0.0f, -4.6f},
                      WalkCase{"RightAndBack", CrabAnimation::Walk::RightAndBack, 4.6f, 0.0f, 4.6f}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.Name); });

TEST_F(SceneryAnimationTest, TheCrabIsHiddenUntilItsFirstWalkAndWaitsOutsideTheSideItReached) {
    Engine::GameObject* object = Engine::GameObject::Create("Crab");
    auto* renderer = Engine::GameObject::Create("Picture", object)->AddComponent<Engine::SpriteRenderer>();
    auto* crab = object->AddComponent<CrabAnimation>();
    crab->Random = &_random; // the left-to-right walk, after 60 s
    _engine.Step();
    EXPECT_FALSE(crab->IsShown());
    EXPECT_TRUE(renderer->IsEnabled()) << "the renderer's flag is left to the skin";
    StepSeconds(59.0f);
    EXPECT_FALSE(crab->IsShown());
    StepSeconds(1.1f);
    EXPECT_TRUE(crab->IsShown());
    StepSeconds(5.0f);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 4.6f, 1e-4f);
    EXPECT_TRUE(crab->IsShown()) << "it waits just outside the right side";
    // 120.1 s in all. A pause counted from the walk's start would have ended at 120 s and put the
    // crab back on the left; counted from the walk's end it lasts until about 125 s.
    StepSeconds(55.0f);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 4.6f, 1e-4f) << "until its pause after the walk is over";
    // About 0.6 s into the next walk: ease-out has covered 1 - 0.88 * 0.88 = 0.23 of the 9.2
    // units, so x is near -2.5.
    StepSeconds(5.5f);
    EXPECT_LT(object->GetTransform()->GetPosition().x, 0.0f) << "then the next walk places it at its start anew";
}

TEST_F(SceneryAnimationTest, TheClimbingCrabEndsAtTheTopAtHalfItsScaleThenHidesWithItsScaleBack) {
    // A crab half a unit high: its bottom anchor is at -4.5, half a unit above the edge.
    Engine::GameObject* object = Engine::GameObject::Create("Crab");
    // Inactive while it is put together, so the component does not run with its default height
    // before CrabSpriteHeight is set.
    object->SetActive(false);
    Engine::GameObject::Create("Picture", object)->AddComponent<Engine::SpriteRenderer>();
    auto* crab = object->AddComponent<CrabAnimation>();
    crab->CrabSpriteHeight = 0.5f;
    crab->Random = &_random;
    object->SetActive(true);
    Engine::Transform* transform = crab->GetTransform();
    // The climb's scales are multiples of this one: twice it at the bottom, 3.0, half of it at the
    // top, 0.75, and 1.5 again once hidden.
    transform->SetLocalScale({1.5f, 1.5f, 1.0f});
    _engine.Step();

    crab->StartWalk(CrabAnimation::Walk::ClimbAway);
    EXPECT_TRUE(crab->IsShown());
    EXPECT_FLOAT_EQ(transform->GetPosition().y, -4.5f);
    EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 3.0f);
    // The climb is still running at 2.4 s and over by 2.6 s. It rises one sprite height, from -4.5
    // to -4.0.
    StepSeconds(2.4f);
    EXPECT_NEAR(transform->GetLocalScale().x, 0.75f, 0.05f);
    EXPECT_NEAR(transform->GetPosition().y, -4.0f, 0.01f);
    EXPECT_TRUE(crab->IsShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(crab->IsShown());
    EXPECT_FLOAT_EQ(transform->GetPosition().y, -4.0f);
    EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 1.5f);
}

TEST_F(SceneryAnimationTest, ACloudSweepsToTheOtherSideAndJumpsBackEachPass) {
    Engine::UI::RectTransform* rect =
        Engine::UI::UiFactory::CreateRect(Engine::UI::UiFactory::CreateCanvas("Canvas", 0, {1080.0f, 1920.0f}, 0.0f)
                                              ->GetGameObject(),
                                          "Cloud");
    rect->SetAnchoredPosition({100.0f, -50.0f});
    rect->GetGameObject()->AddComponent<CloudsAnimation>(); // 2 s a pass
    _engine.Step();
    StepSeconds(1.0f);
    // The tolerance is about one screen pixel: 1080 / 520 = 2.08 canvas units.
    EXPECT_NEAR(rect->GetAnchoredPosition().x, -50.0f, 2.0f) << "three quarters of the way at half the time";
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, -50.0f);
    // 59 frames, just short of the pass's end; the 0.05 s that follow are three frames and cross
    // into the next pass.
    StepSeconds(0.99f);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, -100.0f, 0.5f);
    StepSeconds(0.05f);
    EXPECT_GT(rect->GetAnchoredPosition().x, 85.0f) << "the next pass starts from 100 again";
    StepSeconds(1.9f);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, -100.0f, 5.0f);
}

TEST_F(SceneryAnimationTest, ASlowCloudStepsByWholeScreenPixels) {
    // The canvas scaled to the 520-pixel screen: about two canvas units a pixel. Every x
    // it takes is a whole number of pixels, so the frames between its steps are the same
    // picture.
    Engine::UI::Canvas* canvas = Engine::UI::UiFactory::CreateCanvas("Canvas", 0, {1080.0f, 1920.0f}, 0.0f);
    Engine::UI::RectTransform* rect = Engine::UI::UiFactory::CreateRect(canvas->GetGameObject(), "Cloud");
    rect->SetAnchoredPosition({700.0f, -40.0f});
    auto* cloud = rect->GetGameObject()->AddComponent<CloudsAnimation>();
    cloud->AnimationTime = 120.0f;
    _engine.Step();
    const float pixels = rect->GetScaleFactor();
    // About 520 / 1080 = 0.48. At a scale of 1, whole units would be whole pixels and the check
    // below could not tell the two apart.
    ASSERT_LT(pixels, 0.75f);
    int steps = 0;
    float last = rect->GetAnchoredPosition().x;
    for (int frame = 0; frame < 600; ++frame) {
        _engine.StepSeconds(Frame);
        const float x = rect->GetAnchoredPosition().x;
        ASSERT_NEAR(x * pixels, std::round(x * pixels), 1e-3f) << "frame " << frame << ": " << x;
        steps += x != last ? 1 : 0;
        last = x;
    }
    // A cloud that stood still could pass the rounding check, so some movement is required.
    EXPECT_GT(steps, 0);
    // In 10 of the 120 s ease-out covers 1 - (11/12)^2 = 0.16 of the 1400 units from 700 to -700.
    // That is some 224 units or 108 pixels, so about 108 of the 600 frames move it.
    EXPECT_LT(steps, 300) << "it moved on fewer than half of the frames";
}

// A plain GameObject has no RectTransform and so no anchored position to move; the count of zero
// shows that no tween is left running for it.
TEST_F(SceneryAnimationTest, ACloudThatIsNotAUiElementStaysPut) {
    Engine::GameObject* object = Engine::GameObject::Create("Cloud");
    object->GetTransform()->SetPosition({1.0f, 2.0f, 0.0f});
    object->AddComponent<CloudsAnimation>();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->GetPosition().x, 1.0f);
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0);
}

} // namespace
