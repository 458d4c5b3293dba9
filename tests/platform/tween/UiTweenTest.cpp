// Tweens of UI elements: rectangles move and resize, images and canvas groups fade.
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Gives each test a fresh element under a canvas, at (10, 20) with size (100, 50); the half-way
// values in the tests are worked out from these numbers.
class UiTweenTest : public BpTest::TweenTest {
protected:
    UiTweenTest() {
        GameObject* canvas = MakeObject("Canvas");
        canvas->AddComponent<Canvas>();
        _rect = GetRectTransform(MakeObject("Element", canvas));
        _rect->SetAnchoredPosition({10, 20});
        _rect->SetSizeDelta({100, 50});
    }
    RectTransform* _rect = nullptr;
};

TEST_F(UiTweenTest, AnchoredPositionsAndSizesReachTheirEndsAlongTheEase) {
    Tween::AnchorPos(_rect, {110, 220}, 1.0f).SetEase(Tween::Ease::Linear);
    Tween::SizeDelta(_rect, {200, 150}, 1.0f).SetEase(Tween::Ease::Linear);
    Step(0.5f);
    // Half-way values: x = 10 + 100 / 2 = 60, y = 20 + 200 / 2 = 120, and height 50 + 100 / 2 =
    // 100.
    EXPECT_NEAR(_rect->GetAnchoredPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(_rect->GetAnchoredPosition().y, 120.0f, 1e-3f);
    EXPECT_NEAR(_rect->GetSizeDelta().y, 100.0f, 1e-3f);
    Step(0.5f);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(_rect->GetAnchoredPosition(), (Vector2{110, 220}));
    EXPECT_EQ(_rect->GetSizeDelta(), (Vector2{200, 150}));

    // One axis leaves the other alone, even when it is set meanwhile.
    Tween::AnchorPosX(_rect, 0.0f, 1.0f);
    Step(0.5f);
    // Passes the current x back, so that only y changes under the running tween.
    _rect->SetAnchoredPosition({_rect->GetAnchoredPosition().x, 77.0f});
    Step(0.5f);
    EXPECT_EQ(_rect->GetAnchoredPosition(), (Vector2{0, 77}));
    Tween::AnchorPosY(_rect, 0.0f, 2.0f);
    EXPECT_TRUE(Tween::IsTweening(_rect->GetGameObject())) << "the tween belongs to the element's object";
    // The tween has 2 s to run and only 1 s follows, so it can leave the active count only because
    // its object is gone.
    Destroy(_rect->GetGameObject());
    Step(1.0f);
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0) << "ends with the element, silently";

    Tween::AnchorPos(nullptr, {}, 1.0f);
    // The count covers the whole test, so exactly one error also shows that destroying the element
    // logged none.
    EXPECT_EQ(CountLog(LogType::Error), 1u);
}

TEST_F(UiTweenTest, ImagesFadeThroughTheirColourAndGroupsThroughTheirAlpha) {
    auto* image = _rect->GetGameObject()->AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    auto* group = _rect->GetGameObject()->AddComponent<CanvasGroup>();
    Tween::Fade(image, 0.0f, 1.0f).SetEase(Tween::Ease::Linear);
    Tween::Fade(group, 0.2f, 1.0f).SetEase(Tween::Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-3f);
    EXPECT_EQ(image->GetColor().r, 1.0f) << "the tint is kept";
    // Alpha goes from 1 to 0.2, so half-way is 1 - 0.8 / 2 = 0.6.
    EXPECT_NEAR(group->GetAlpha(), 0.6f, 1e-3f);
    Step(0.5f);
    EXPECT_EQ(image->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.2f);
}

} // namespace
