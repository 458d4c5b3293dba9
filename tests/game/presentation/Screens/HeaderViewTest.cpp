// The header on the game canvas: the count-up writes every value from the old score to
// the new one, a count-up or a set score takes over from one still running, the numbers
// keep apart from each other and from the buttons up to six digits on a phone and a
// tablet, and the restart button opens the new-game question.
#include "../GameSceneTestSupport.h"

#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/NewGamePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BlockPuzzle::HeaderView;
using PresentationTest::GameSceneFixture;

// Steps a complete game scene frame by frame and reads the score text after each step, so a
// count-up is checked as the sequence a player would see. The fixture's tests take one header
// through counting, interruption, hiding, palm sway and button clicks. A second group builds a
// scene per layout and score, and estimates where the digits are drawn from box, font size and
// alignment. Those rectangles are in screen pixels and are tested for overlap and containment.
std::string Shown(const HeaderView& header) { return header.ScoreText.Get()->GetText(); }

/// The values the header shows over `frames` frames of the game's pace.
std::vector<std::string> ShownOverFrames(GameSceneFixture& scene, const HeaderView& header, int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
        // Steps first and reads after, so the first entry is the text after one frame and not what
        // was shown on entry.
        scene.Step();
        shown.push_back(Shown(header));
    }
    return shown;
}

std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> values;
    for (int v = from; v <= to; ++v) {
        values.push_back(std::to_string(v));
    }
    return values;
}

class HeaderViewTest : public ::testing::Test {
protected:
    // The first frame is spent here, so the tests begin with a header that has already started.
    HeaderViewTest() { _scene.Step(); }
    HeaderView& Header() { return *_scene.Scene.Header.Get(); }

    // Declared before the scene, so logging is muted while the scene is built and stays so until
    // it is gone.
    Engine::ScopedLogMute _mute;
    GameSceneFixture _scene;
};

TEST_F(HeaderViewTest, ACountUpWritesEveryValueFromTheOldScoreToTheNewOne) {
    Header().SetScore(120);
    // The second argument is the amount to add, not the target: 120 + 30 = 150.
    Header().AddScoreWithAnimation(120, 30);
    EXPECT_TRUE(Header().IsCounting());
    // A frame (1/60 s) is longer than the 0.01 s between values: one value a frame.
    std::vector<std::string> expected = Range(120, 150);
    // The range has 31 values, both ends included, and three repeats make the 34 frames; the
    // repeats show that the count stops at 150.
    expected.insert(expected.end(), 3, "150");
    EXPECT_EQ(ShownOverFrames(_scene, Header(), 34), expected);
    EXPECT_FALSE(Header().IsCounting());
}

TEST_F(HeaderViewTest, ANewCountUpOrASetScoreTakesOverFromOneStillRunning) {
    Header().AddScoreWithAnimation(0, 20);
    // The first frame writes the starting value, so five frames show 0, 1, 2, 3, 4.
    _scene.Step(5);
    EXPECT_EQ(Shown(Header()), "4");
    // The session adds again from the held score, which the first count was heading for.
    Header().AddScoreWithAnimation(20, 3);
    // The text leaps from 4 to 20 in the next frame. Had the first count gone on, a 5 or 6 would
    // turn up among these values.
    EXPECT_EQ(ShownOverFrames(_scene, Header(), 6), (std::vector<std::string>{"20", "21", "22", "23", "23", "23"}));

    Header().AddScoreWithAnimation(23, 50);
    _scene.Step(2);
    // The count was on its way to 73; the three frames of 0 below show that it no longer writes.
    Header().SetScore(0); // a new game
    EXPECT_FALSE(Header().IsCounting());
    EXPECT_EQ(ShownOverFrames(_scene, Header(), 3), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(HeaderViewTest, AHiddenHeaderShowsTheEndValueAtOnce) {
    Header().Show(false);
    EXPECT_FALSE(Header().GetGameObject()->IsActiveSelf());
    // The leaves have active flags of their own, which are checked apart from the header's.
    for (const auto& leaf : Header().PalmLeavesGroupLeft) {
        EXPECT_FALSE(leaf.Get()->IsActiveSelf());
    }
    Header().AddScoreWithAnimation(10, 5);
    // Read without a step, so the value must be written within the call itself.
    EXPECT_EQ(Shown(Header()), "15");
    Header().Show(true);
    _scene.Step(2);
    EXPECT_EQ(Shown(Header()), "15");
}

TEST_F(HeaderViewTest, HidingTheHeaderMidCountShowsTheEndValueWhenItComesBack) {
    Header().AddScoreWithAnimation(100, 200); // a six-line clear: over three seconds of counting
    _scene.Step(10);
    // A screen rises over the game and hides the header once it is up.
    _scene.Scene.Canvas.Get()->ShowHeader(false);
    // At one value a frame the count would stand near 170 after this second, so the 300 below
    // cannot come from counting on unseen.
    _scene.StepSeconds(1.0f);
    _scene.Scene.Canvas.Get()->ShowHeader(true);
    EXPECT_EQ(Shown(Header()), "300");
    EXPECT_EQ(ShownOverFrames(_scene, Header(), 3), (std::vector<std::string>{"300", "300", "300"}));
}

TEST_F(HeaderViewTest, ThePalmLeavesSwayBothWays) {
    ASSERT_FALSE(Header().PalmLeavesGroupLeft.empty());
    ASSERT_FALSE(Header().PalmLeavesGroupRight.empty());
    Engine::Transform* left = Header().PalmLeavesGroupLeft.front().Get()->GetTransform();
    Engine::Transform* right = Header().PalmLeavesGroupRight.front().Get()->GetTransform();
    _scene.StepSeconds(HeaderView::PalmAnimationTime);
    // One animation time takes the leaves to their full angle, the right group mirrored by its
    // sign; half as much again has the left leaf on its way back.
    EXPECT_NEAR(left->GetLocalRotation(), HeaderView::PalmLeavesRotationAngle, 0.5f);
    EXPECT_NEAR(right->GetLocalRotation(), -HeaderView::PalmLeavesRotationAngle, 0.5f);
    _scene.StepSeconds(HeaderView::PalmAnimationTime * 0.5f);
    EXPECT_LT(left->GetLocalRotation(), HeaderView::PalmLeavesRotationAngle - 1.0f) << "and back again";
}

TEST_F(HeaderViewTest, TheRestartButtonOpensTheNewGameQuestion) {
    Engine::UI::Button* restart = Header().RestartButton.Get();
    const Engine::Vector2 middle = restart->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetPosition();
    // Raise() below skips the pointer, so this hit test is what shows that a press would reach the
    // button.
    Engine::GameObject* hit = Engine::UI::UiPointer::HitTest(middle);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetName(), "RestartButton") << "nothing of the header covers it";
    restart->OnClick.Raise();
    EXPECT_TRUE(_scene.Scene.Canvas.Get()->NewGamePanel.Get()->IsOpen());

    bool settings = false;
    Header().SetOnSettings([&] { settings = true; });
    Header().SettingsButton.Get()->OnClick.Raise();
    EXPECT_TRUE(settings);
}

// ---- six digits on both layouts --------------------------------------------------------

/// Screen rectangles, pixels.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    // Strict comparisons: rectangles that merely touch do not overlap, such as x from 0 to 10
    // beside x from 10 to 20.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}

Engine::Rect RectOf(const Engine::Component* component) {
    return component->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldRect();
}

/// Where the text's glyphs go on screen: its width at the size it is drawn at, placed in
/// its box by its alignment, one line high.
Engine::Rect InkOf(const Engine::UI::Text* text) {
    const Engine::Rect box = RectOf(text);
    // Pixels per canvas unit: a box 240 pixels and 480 units wide gives 0.5.
    const float unitsToPixels = box.width / text->GetRectTransform()->GetRect().width;
    const float scale = text->GetResolvedFontSize() / text->GetFontSize();
    // The preferred width is taken at the nominal font size, hence the scale. 200 units at size
    // 40, drawn at 30 with 0.5 pixels a unit, come to 200 * 0.75 * 0.5 = 75 pixels.
    const float width = std::min(box.width, text->GetPreferredWidth() * scale * unitsToPixels);
    const float height = std::min(box.height, text->GetResolvedFontSize() * 1.2f * unitsToPixels);
    float x = box.x;
    // Text with another alignment is taken to start at the left edge of its box.
    if (text->GetAlignment() == Engine::UI::TextAnchor::MiddleCenter) {
        x = box.x + (box.width - width) * 0.5f;
    }
    return {x, box.y + (box.height - height) * 0.5f, width, height};
}

struct DigitsCase {
    PresentationTest::ScreenLayout Layout;
    std::int32_t Score;
};

void PrintTo(const DigitsCase& row, std::ostream* out) { *out << row.Layout.Name << " " << row.Score; }

class HeaderDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(HeaderDigitsTest, BestAndScoreStayApartAndInsideTheirBoxes) {
    const DigitsCase& row = GetParam();
    Engine::ScopedLogMute mute;
    GameSceneFixture scene(PresentationTest::ConfigureScreen(row.Layout, false));
    HeaderView& header = *scene.Scene.Header.Get();
    header.SetBestScore(row.Score);
    header.SetScore(row.Score);
    scene.Step();

    const Engine::UI::Text* best = header.BestScoreText.Get();
    const Engine::UI::Text* score = header.ScoreText.Get();
    ASSERT_EQ(best->GetText(), std::to_string(row.Score));
    const Engine::Rect bestInk = InkOf(best);
    const Engine::Rect scoreInk = InkOf(score);
    // The box is the score text's parent. The best score has to clear all of it, not just the
    // digits inside.
    const Engine::Rect scoreBox = RectOf(score->GetGameObject()->GetParent()->GetComponent<Engine::UI::RectTransform>());
    const Engine::Rect headerRect = RectOf(header.GetGameObject()->GetComponent<Engine::UI::RectTransform>());
    const Engine::Rect restart = RectOf(header.RestartButton.Get());
    const Engine::Rect settings = RectOf(header.SettingsButton.Get());

    EXPECT_TRUE(Inside(scoreInk, scoreBox)) << "the score stays in its box";
    EXPECT_FALSE(Overlap(bestInk, scoreBox)) << "the best score never runs into the score box";
    EXPECT_TRUE(Inside(bestInk, headerRect));
    for (const Engine::Rect& ink : {bestInk, scoreInk}) {
        EXPECT_FALSE(Overlap(ink, restart));
        EXPECT_FALSE(Overlap(ink, settings));
    }
    EXPECT_FALSE(Overlap(scoreBox, restart));
    EXPECT_FALSE(Overlap(scoreBox, settings));
    // The text may shrink to fit but must stay above 60% of its nominal size: a size of 50 has to
    // be drawn at more than 30.
    EXPECT_GT(score->GetResolvedFontSize(), score->GetFontSize() * 0.6f) << "still easy to read";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HeaderDigitsTest,
    ::testing::Values(DigitsCase{PresentationTest::PhoneLayout, 7}, DigitsCase{PresentationTest::PhoneLayout, 999},
                      DigitsCase{PresentationTest::PhoneLayout, 123456}, DigitsCase{PresentationTest::PhoneLayout, 999999},
                      DigitsCase{PresentationTest::TabletLayout, 999}, DigitsCase{PresentationTest::TabletLayout, 999999}),
    [](const ::testing::TestParamInfo<DigitsCase>& info) {
        return std::string(info.param.Layout.Name) + std::to_string(info.param.Score);
    });

} // namespace
