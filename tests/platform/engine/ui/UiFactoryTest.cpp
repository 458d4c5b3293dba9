// Screens built in code: the factory's elements and templates made through Instantiate.
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/UiTemplate.h"
#include "support/EngineTestContext.h"
#include "../DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Goes through the factory's calls on one canvas and checks what each adds beyond the bare
// component: a size, a target graphic, a child for the tick, a place among the siblings.
TEST(UiFactoryTest, ElementsComeWithTheirPartsInPlace) {
    BpTest::EngineTestContext engine;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 3, {360, 640}, 1.0f);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetSortingOrder(), 3);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2.0f); // 1280 / 640
    GameObject* root = canvas->GetGameObject();

    // No size is passed, so it has to come from the 30 × 20 sprite.
    Image* image = UiFactory::CreateImage(root, "Icon", BpTest::SolidSprite(0xFFFFFFFFu, 30, 20), Color::Red());
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), (Vector2{30, 20})) << "at its native size";
    EXPECT_EQ(image->GetColor(), Color::Red());

    Button* button = UiFactory::CreateButton(root, "Button", nullptr);
    EXPECT_EQ(button->GetTargetGraphic(), button->GetGameObject()->GetComponent<Image>());

    Toggle* toggle = UiFactory::CreateToggle(root, "Toggle", nullptr, nullptr, true);
    // The tick is a child object of the toggle. As the toggle starts switched on, its graphic must
    // be enabled at once, without a click or a frame.
    ASSERT_NE(toggle->GetGraphic(), nullptr);
    EXPECT_EQ(toggle->GetGraphic()->GetGameObject()->GetParent(), toggle->GetGameObject());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->GetGraphic()->IsEnabled());

    Image* blocker = UiFactory::CreateBlocker(root);
    // The last sibling is the one in front, so the blocker gets presses before its siblings. Its
    // colour has zero alpha, yet it remains a raycast target: being hit does not depend on being
    // visible.
    EXPECT_EQ(blocker->GetGameObject()->GetSiblingIndex(), static_cast<int>(root->GetChildCount()) - 1);
    EXPECT_EQ(blocker->GetColor().a, 0.0f);
    const Rect covered = blocker->GetRectTransform()->GetWorldRect();
    // The world rectangle is in pixels: 360 × 640 canvas units at a factor of 2.
    EXPECT_FLOAT_EQ(covered.width, 720.0f);
    EXPECT_FLOAT_EQ(covered.height, 1280.0f);
    EXPECT_TRUE(blocker->IsRaycastTarget());
}

TEST(UiTemplateTest, InstantiateMakesACopyAndLogsAFaultyBuilder) {
    BpTest::EngineTestContext engine;
    GameObject* parent = UiFactory::CreateCanvas("Canvas", 0, {720, 1280}, 0.0f)->GetGameObject();
    // A template is a function that builds under the given parent and returns the new root. Each
    // Instantiate call runs it afresh, so the two rows share no objects.
    const UiTemplate row = [](GameObject* p) {
        Image* image = UiFactory::CreateImage(p, "Row", Color::White());
        UiFactory::CreateButton(image->GetGameObject(), "Remove", nullptr);
        return image->GetGameObject();
    };
    GameObject* first = Instantiate(row, parent);
    GameObject* second = Instantiate(row, parent);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetParent(), parent);
    EXPECT_EQ(second->GetChildCount(), 1u);

    // Both calls below are meant to fail, so the log is silenced for the rest of the test.
    ScopedLogMute mute;
    EXPECT_EQ(Instantiate(UiTemplate{}, parent), nullptr);
    // Throws after adding a child, so Instantiate must catch the error, return null and also take
    // away the half-built part.
    const UiTemplate faulty = [](GameObject* p) -> GameObject* {
        UiFactory::CreateImage(p, "Half made", Color::White());
        throw std::runtime_error("missing sprite");
    };
    EXPECT_EQ(Instantiate(faulty, parent), nullptr);
    // A frame runs before the count, which leaves time for a removal put off until then. The two
    // good rows remain.
    engine.Step();
    EXPECT_EQ(parent->GetChildCount(), 2u) << "what the faulty builder made is gone";
}

} // namespace
