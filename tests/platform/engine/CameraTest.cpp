/*
 * Checks the camera's conversions between screen pixels and world positions, and which camera
 * counts as the main one. The conversions combine the screen resolution, the camera's size and its
 * position, so each case sets all three before converting. Known corners and the centre fix the
 * scale and offset, while round trips show that the two directions are inverses. Main-camera
 * selection is tested by enabling, deactivating and destroying two cameras in turn.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "support/EngineTestContext.h"
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// Size is half the visible height in world units. For 540 x 960 and size 5 the aspect is 0.5625,
// so the view reaches 5 units up and down and 2.8125 to each side of Eye.
struct CameraCase {
    int Width;
    int Height;
    float Size;
    Vector3 Eye;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
protected:
    BpTest::EngineTestContext _engine;
};

TEST_P(CameraTest, ScreenAndWorldPointsRoundTripAndTheEdgesAreTheVisibleWorld) {
    const CameraCase c = GetParam();
    // The aspect follows the screen, so the resolution must be in place before the camera is
    // queried.
    ASSERT_TRUE(Screen::SetResolution(c.Width, c.Height));
    Camera* camera = BpTest::AddCamera(c.Size);
    camera->GetTransform()->SetPosition(c.Eye);
    const float aspect = static_cast<float>(c.Width) / static_cast<float>(c.Height);
    EXPECT_FLOAT_EQ(camera->GetAspect(), aspect);

    // The screen's corners are the world's edges: ± size vertically, ± size × aspect across.
    const Vector3 bottomLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 topRight = camera->ScreenToWorldPoint({static_cast<float>(c.Width), static_cast<float>(c.Height), 0.0f});
    EXPECT_NEAR(bottomLeft.x, c.Eye.x - c.Size * aspect, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, c.Eye.y - c.Size, 1e-4f);
    EXPECT_NEAR(topRight.x, c.Eye.x + c.Size * aspect, 1e-4f);
    EXPECT_NEAR(topRight.y, c.Eye.y + c.Size, 1e-4f);
    EXPECT_FLOAT_EQ(bottomLeft.z, c.Eye.z) << "screen z is the distance in front of the camera";

    // Depth is not clamped: with Eye at z -10, the points at z 0 and -50 lie on opposite sides of
    // the camera, and both must come back unchanged.
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{1.25f, -3.5f, -50.0f}, Vector3{-7, 9, 4}}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
    const Vector3 centre = camera->WorldToScreenPoint(c.Eye);
    EXPECT_FLOAT_EQ(centre.x, c.Width * 0.5f);
    EXPECT_FLOAT_EQ(centre.y, c.Height * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         ::testing::Values(CameraCase{540, 960, 5.0f, {0, 0, -100}},
                                           CameraCase{768, 1024, 6.5f, {0, 0, -10}},
                                           CameraCase{1080, 1920, 5.0f, {2, -1, -100}}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) {
                             // Gives names such as "540x960_case0". The index keeps names unique
                             // if two cases share a resolution.
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height) +
                                    "_case" + std::to_string(info.index);
                         });

TEST(CameraMainTest, TheMainCameraIsTheFirstEnabledOneOnAnActiveObject) {
    BpTest::EngineTestContext engine;
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* first = BpTest::AddCamera();
    Camera* second = BpTest::AddCamera();
    EXPECT_EQ(Camera::GetMain(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), second);
    first->SetEnabled(true);
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::GetMain(), second);
    // The destroyed object must stop counting at once, before the next engine step. The first
    // camera's object is still inactive here, so no main camera remains.
    Destroy(second->GetGameObject());
    EXPECT_EQ(Camera::GetMain(), nullptr);
    engine.Step();
    first->GetGameObject()->SetActive(true);
    EXPECT_EQ(Camera::GetMain(), first);
}

} // namespace
