/*
 * Tests a component that records the safe area when it is added and can draw an outline around the
 * current one. The recorded insets stay fixed, while the static query and the outline follow the
 * screen, so each test configures the phone before it adds the component. Drawing happens during a
 * frame: a change of the show setting becomes visible after the next step. The function that
 * computes the four outline boxes is also tested alone, without an engine.
 */
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/Utilities/SafeArea/ScreenRectOutline.h"
#include "Plinth/Utilities/SafeAreaController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using Plinth::Utilities::SafeAreaController;
using Plinth::Utilities::SafeArea::OutlineBoxes;

void UsePhone(Engine::Rect safeArea) {
    Engine::ScreenDef def = Engine::Screen::DefaultsFor(Engine::DeviceClass::Phone, 1080, 2340);
    def.SafeArea = safeArea;
    ASSERT_TRUE(Engine::Screen::Configure(def));
}

// Both values are distances from the top of the screen in pixels. In the notch case top is 2340 -
// 102 - 2106 = 132 and bottom is 2340 - 102 = 2238, the line where the safe area ends. Without a
// safe area both are 0.
struct SafeAreaCase {
    const char* name;
    Engine::Rect safeArea;
    bool hasSafeArea;
    float top;
    float bottom;
};

class SafeAreaControllerCases : public PlinthTest::EngineTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaControllerCases, RecordsTheInsetsAtWakeUp) {
    const SafeAreaCase& c = GetParam();
    UsePhone(c.safeArea);
    // No frame is stepped before the checks, so the values must be recorded while the component is
    // being added.
    auto* controller = Engine::GameObject::Create("SafeArea")->AddComponent<SafeAreaController>();
    EXPECT_EQ(controller->HasSafeArea(), c.hasSafeArea);
    EXPECT_FLOAT_EQ(controller->GetSafeAreaTop(), c.top);
    EXPECT_FLOAT_EQ(controller->GetSafeAreaBottom(), c.bottom);
    EXPECT_EQ(controller->GetSafeAreaAtStart(), Engine::Screen::GetSafeArea());
}

// The height decides: a full pixel missing counts as a safe area, half a pixel does not.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaControllerCases,
    ::testing::Values(SafeAreaCase{"WholeScreen", {0, 0, 1080, 2340}, false, 0, 0},
                      // A notch of 132 px and the home indicator's 102 px.
                      SafeAreaCase{"NotchAndHomeBar", {0, 102, 1080, 2106}, true, 132, 2238},
                      SafeAreaCase{"OnePixelShorter", {0, 0, 1080, 2339}, true, 1, 2340},
                      SafeAreaCase{"HalfAPixelShorter", {0, 0, 1080, 2339.5f}, false, 0, 0},
                      // Side insets alone leave the height whole: no safe area for the layout.
                      SafeAreaCase{"SideInsetsOnly", {100, 0, 880, 2340}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class SafeAreaControllerTest : public PlinthTest::EngineTest {};

TEST_F(SafeAreaControllerTest, KeepsItsStartValuesWhenTheScreenChanges) {
    UsePhone({0, 102, 1080, 2106});
    auto* controller = Engine::GameObject::Create("SafeArea")->AddComponent<SafeAreaController>();
    // The whole screen becomes free, which would give a top of 0 if the component read the screen
    // again.
    Engine::Screen::SetSafeArea({0, 0, 1080, 2340});
    Context().StepFrame();

    EXPECT_TRUE(controller->HasSafeArea());
    EXPECT_FLOAT_EQ(controller->GetSafeAreaTop(), 132.0f);
    EXPECT_EQ(SafeAreaController::GetSafeArea(), (Engine::Rect{0, 0, 1080, 2340})); // the current one
}

TEST_F(SafeAreaControllerTest, OutlinesTheCurrentSafeAreaWhileAsked) {
    UsePhone({0, 102, 1080, 2106});
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>(); // 10 units high: 234 px per unit
    auto* controller = Engine::GameObject::Create("SafeArea")->AddComponent<SafeAreaController>();
    Context().StepFrame();
    EXPECT_EQ(controller->GetGameObject()->GetChildCount(), 0u); // nothing until asked

    controller->SetShowSafeArea(true);
    Context().StepFrame();
    // The edges come in the order of the outline boxes, so the first is the left one.
    auto edges = controller->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>();
    ASSERT_EQ(edges.size(), 4u);
    // The left edge: 5 px wide, the safe area's height, just inside its left side.
    const Engine::Vector3 left = edges[0]->GetTransform()->GetPosition();
    // The world origin is the middle of the screen, at pixel 540, 1170. The left edge is 5 px
    // wide, so its centre is at x 2.5; vertically it is at 102 + 2106 / 2 = 1155. Dividing by 234
    // turns pixels into units.
    EXPECT_NEAR(left.x, (2.5f - 540.0f) / 234.0f, 1e-4f);
    EXPECT_NEAR(left.y, (1155.0f - 1170.0f) / 234.0f, 1e-4f);
    EXPECT_FLOAT_EQ(left.z, Plinth::Utilities::SafeArea::ScreenRectOutline::Depth);
    EXPECT_NEAR(edges[0]->GetSize().x, 5.0f / 234.0f, 1e-5f);
    EXPECT_NEAR(edges[0]->GetSize().y, 2106.0f / 234.0f, 1e-4f);
    EXPECT_EQ(edges[0]->GetColor(), (Engine::Color{0, 1, 0, 1})); // green by default

    controller->SetShowSafeArea(false);
    // The edges found above are not touched after this step, which takes their renderers away.
    Context().StepFrame();
    EXPECT_TRUE(controller->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>().empty());
}

TEST(ScreenRectOutlineTest, BoxesLieInsideTheRectangle) {
    // The far sides are moved inwards by the thickness: right starts at 10 + 100 - 8 = 102 and top
    // at 20 + 50 - 8 = 62. Each box runs the full length of its side, so neighbours overlap in the
    // corners.
    const auto boxes = OutlineBoxes({10, 20, 100, 50}, 8);
    EXPECT_EQ(boxes[0], (Engine::Rect{10, 20, 8, 50}));  // left
    EXPECT_EQ(boxes[1], (Engine::Rect{102, 20, 8, 50})); // right
    EXPECT_EQ(boxes[2], (Engine::Rect{10, 20, 100, 8})); // bottom
    EXPECT_EQ(boxes[3], (Engine::Rect{10, 62, 100, 8})); // top
    // A negative thickness draws nothing rather than boxes outside.
    EXPECT_EQ(OutlineBoxes({10, 20, 100, 50}, -3)[0].width, 0.0f);
}

} // namespace
