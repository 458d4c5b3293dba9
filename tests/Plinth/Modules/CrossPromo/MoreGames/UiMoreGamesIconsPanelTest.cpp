// The more-games strip on a stepped clock: icon widths from the scroll view, the staggered
// pop-in from the last icon and the scroll hint that holds while the screen is touched,
// openings and closings that act once, and one impression per icon per opening.
#include "MoreGamesStripTestSupport.h"

#include "platform/engine/Input.h"

namespace MoreGamesTest {
namespace {

// One row of the width table: a strip built with this many games must give each icon this width.
struct WidthCase {
    int Buttons;
    float Width;
};

class StripWidthTest : public StripFixture, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(StripWidthTest, IconsShareTheScrollViewUntilFourAndAHalfShow) {
    MakeStrip(Games(GetParam().Buttons));
    // Stops the case when the number of icons is wrong; with no icons at all the loop below would
    // check nothing and pass.
    ASSERT_EQ(Factory->Buttons().size(), static_cast<std::size_t>(GetParam().Buttons));
    for (const auto& button : Factory->Buttons()) {
        EXPECT_FLOAT_EQ(Engine::UI::GetRectTransform(button.Get()->GetGameObject())->GetSizeDelta().x, GetParam().Width);
        EXPECT_FLOAT_EQ(Engine::UI::GetRectTransform(button.Get()->GetGameObject())->GetSizeDelta().y, 200.0f)
            << "the template's height is kept";
    }
}

// 900 by 200: up to four icons each min(200 x 1.1, 900 / n) wide, from five on 900 / 4.5.
INSTANTIATE_TEST_SUITE_P(Widths, StripWidthTest,
                         ::testing::Values(WidthCase{1, 220.0f}, WidthCase{3, 220.0f}, WidthCase{4, 220.0f},
                                           WidthCase{5, 200.0f}, WidthCase{6, 200.0f}, WidthCase{12, 200.0f}),
                         [](const auto& info) { return std::to_string(info.param.Buttons) + "Buttons"; });

// In a 600 wide view the share of four icons, 600 / 4 = 150, is below the cap of 200 x 1.1 = 220,
// so the share wins. No buttons must give 0, not a division by zero.
TEST(StripButtonWidthTest, FewButtonsInANarrowViewShareItsWidth) {
    EXPECT_FLOAT_EQ(MG::UiMoreGamesIconsPanelFactory::ButtonWidth(4, 600.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(MG::UiMoreGamesIconsPanelFactory::ButtonWidth(0, 600.0f, 200.0f), 0.0f);
}

using StripTest = StripFixture;

TEST_F(StripTest, OnACanvas1386UnitsHighTheNamesTakeTheirSizesAsGiven) {
    MakeStrip(Games(2));
    Engine::UI::Text* name = Button(0).appName.Get();
    EXPECT_TRUE(name->GetBestFit());
    EXPECT_NEAR(name->GetBestFitMinSize(), 20.0f, 1e-3f);
    EXPECT_NEAR(name->GetBestFitMaxSize(), 40.0f, 1e-3f);
    EXPECT_NEAR(name->GetRectTransform()->GetSizeDelta().y, 60.0f, 1e-3f) << "1.5 times the largest size";
    EXPECT_NEAR(Button(0).GameIconParent.Get()->GetOffsetMin().y, 48.0f, 1e-3f) << "the icon leaves room for the name";
    EXPECT_FLOAT_EQ(Button(0).GameIconParent.Get()->GetOffsetMax().y, 0.0f);
}

TEST_F(StripTest, IconsPopInFromTheLastWhileTheHintScrollsBackToTheStart) {
    // Four icons of 220 take 880 of the 900 units, so this row fits the view; the test follows the
    // hint's own value and leaves the scroll position to the test of the long list.
    MakeStrip(Games(4));
    EXPECT_EQ(Scale(Container), 0.0f) << "closed once initialized";
    EXPECT_FALSE(Viewport->IsRaycastTarget());
    Panel->Open(true);
    EXPECT_TRUE(Viewport->IsRaycastTarget()) << "touches are taken while open";
    // Icon i of four starts at 0.4 + (3 - i) x 0.15 s: the fourth at 0.4, the first at 0.85.
    const float starts[] = {0.85f, 0.7f, 0.55f, 0.4f};
    float now = 0.0f;
    // A negative entry means the icon has not shown yet. The loop stores the first frame with a
    // non-zero scale and later frames leave it alone, so each entry ends as the moment the pop-in
    // began.
    std::vector<float> seen(4, -1.0f);
    std::vector<float> hint;
    bool hintEnded = false;
    float hintEnd = 0.0f;
    // The loop has to outlast both the first icon's start at 0.85 s plus its growth and the end of
    // the hint near 1.0 s, since the checks after it expect full scale and a finished hint.
    while (now < 1.6f) {
        Frames(1);
        now += FrameTime;
        for (std::size_t i = 0; i < 4; ++i) {
            if (seen[i] < 0.0f && Scale(Button(i).GetGameObject()) != 0.0f) {
                seen[i] = now;
            }
        }
        // One value is stored per frame, after the frame has run, so index i holds the hint after
        // i + 1 frames: index 41 is the 42nd frame, 0.7 s at sixty frames a second.
        hint.push_back(Animations->GetScrollHintValue());
        if (!hintEnded && !Animations->IsScrollHintRunning()) {
            hintEnded = true;
            hintEnd = now;
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // An icon still has scale 0 at its exact start and is first seen growing a frame later.
        // The tolerance is slightly over one frame to absorb the rounding in the summed frame
        // times.
        EXPECT_NEAR(seen[i], starts[i] + FrameTime, FrameTime * 1.01f) << "icon " << i + 1;
        EXPECT_NEAR(Scale(Button(i).GetGameObject()), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(Scale(Container), 1.0f, 1e-4f);
    // The hint holds at the end of the row for 0.4 s, then runs 4 x 0.15 = 0.6 s towards 0.
    EXPECT_EQ(hint.at(22), 1.0f) << "still held just before 0.4 s";
    // Index 25 is the 26th frame, about 0.43 s, just after the hold of 0.4 s has ended.
    EXPECT_LT(hint.at(25), 1.0f);
    EXPECT_NEAR(hint.at(41), 1.0f - 0.3f / 0.6f, 0.03f) << "half way at 0.7 s";
    EXPECT_TRUE(hintEnded);
    EXPECT_NEAR(hintEnd, 1.0f, 2.0f * FrameTime);
    EXPECT_GT(Animations->GetScrollHintValue(), 0.0f) << "the last value set is just above 0";
    EXPECT_LT(Animations->GetScrollHintValue(), 0.05f);
}

TEST_F(StripTest, TheHintMovesTheRowOfALongListAndHoldsWhileTheScreenIsTouched) {
    // Eight icons of 900 / 4.5 = 200 need 1600 units in a view of 900, so the row can really
    // scroll and its position can be compared with the hint.
    MakeStrip(Games(8));
    Panel->Open(true);
    Frames(1);
    EXPECT_NEAR(Scroll->GetHorizontalNormalizedPosition(), 1.0f, 1e-4f) << "the row shows its end";
    Seconds(0.6f);
    const float before = Animations->GetScrollHintValue();
    // At 0.6 s the hold of 0.4 s is over and the hint is moving. Without this check the pause
    // below could be mistaken for that first hold.
    ASSERT_LT(before, 1.0f);
    EXPECT_NEAR(Scroll->GetHorizontalNormalizedPosition(), before, 1e-3f);

    Engine().Device().QueuePointer(Engine::PointerPhase::Down, {5.0f, 5.0f});
    Seconds(1.5f); // longer than the whole hint
    // The comparison is exact on purpose: a held hint does not advance at all, so not even a small
    // drift is accepted.
    EXPECT_EQ(Animations->GetScrollHintValue(), before) << "a finger on the screen holds the hint";
    EXPECT_TRUE(Animations->IsScrollHintRunning());
    Engine().Device().QueuePointer(Engine::PointerPhase::Up, {5.0f, 5.0f});
    Frames(3);
    EXPECT_LT(Animations->GetScrollHintValue(), before) << "and it goes on once the finger is lifted";
    // The time under the finger does not count towards the hint, so the rest of the run still
    // needs time after the release.
    Seconds(1.2f);
    EXPECT_FALSE(Animations->IsScrollHintRunning());
}

TEST_F(StripTest, ASecondOpenOrCloseInARowDoesNothing) {
    MakeStrip(Games(3));
    int opened = 0;
    int closed = 0;
    auto onOpen = Panel->OnOpen.Subscribe([&] { ++opened; });
    auto onClose = Panel->OnClose.Subscribe([&] { ++closed; });
    Panel->Close(true);
    EXPECT_EQ(closed, 0) << "closed from the start";
    Panel->Open(true);
    Seconds(0.2f);
    // No frame runs between this reading and the comparison below, so a difference could only come
    // from the second Open itself.
    const float growing = Scale(Container);
    Panel->Open(true);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Scale(Container), growing) << "the opening under way is not restarted";
    // Three icons give three impressions; a second Open that acted would have made it six.
    EXPECT_EQ(Count("brask_cp_impression"), 3);
    // Lets the opening finish, so that the icons are at full scale before the strip closes.
    Seconds(1.2f);
    Panel->Close(true);
    Panel->Close(true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Viewport->IsRaycastTarget());
    Seconds(0.5f);
    EXPECT_EQ(Scale(Container), 0.0f);
    EXPECT_NEAR(Scale(Button(0).GetGameObject()), 1.0f, 1e-4f) << "the icons keep their scale";
}

TEST_F(StripTest, AnOpeningAfterOneCutShortPopsTheIconsInOnItsOwnSchedule) {
    MakeStrip(Games(4));
    Panel->Open(true);
    Seconds(0.3f);
    Panel->Close(true);
    // Closed and reopened without a frame between, so whatever the first opening had scheduled
    // must be dropped by these calls and not by time passing.
    Panel->Open(true);
    // Now 0.6 s after the first opening but only 0.3 s after the second. The last icon starts 0.4
    // s after its opening, so it must still be hidden here and visible 0.2 s later, at 0.5 s.
    Seconds(0.3f); // the cut opening would pop the last icon in now
    EXPECT_EQ(Scale(Button(3).GetGameObject()), 0.0f);
    Seconds(0.2f);
    EXPECT_GT(Scale(Button(3).GetGameObject()), 0.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Scale(Button(0).GetGameObject()), 1.0f, 1e-4f);
    EXPECT_NEAR(Scale(Container), 1.0f, 1e-4f);
}

TEST_F(StripTest, EachOpeningCountsOneImpressionPerIconAndShowsItsGame) {
    MakeStrip(Games(3));
    EXPECT_EQ(Count("brask_cp_impression"), 0) << "nothing is seen before the strip opens";
    // The total must be 3 after the first round and 6 after the second. The waits let each opening
    // and closing run out, so the next Open starts from a closed strip.
    for (int opening = 1; opening <= 2; ++opening) {
        Panel->Open(true);
        Seconds(1.5f);
        Panel->Close(true);
        Seconds(0.5f);
        EXPECT_EQ(Count("brask_cp_impression"), 3 * opening);
    }
    EXPECT_EQ(Button(2).appName.Get()->GetText(), "Game com.sister.g2");
    int impressions = 0;
    // The log also holds calls for the other games, so only the line for one game is counted: one
    // per opening, two in all.
    for (const std::string& call : _outside->Calls) {
        impressions += call == "impression com.sister.g1 com.zelk.blockpuzzle-more-games-panel-icons" ? 1 : 0;
    }
    EXPECT_EQ(impressions, 2) << "each recorded with attribution under the strip's campaign";
}

TEST_F(StripTest, AnEmptyListGivesAnEmptyStripThatStillOpensAndCloses) {
    MakeStrip({});
    EXPECT_TRUE(Panel->IsInitialized());
    EXPECT_TRUE(Factory->Buttons().empty());
    Panel->Open(true);
    EXPECT_TRUE(Panel->IsOpen());
    // The scroll part lasts 0.15 s per icon, which is nothing for no icons, so only the 0.4 s hold
    // remains and one second is ample.
    Seconds(1.0f);
    EXPECT_FALSE(Animations->IsScrollHintRunning()) << "with no icons the hint ends after its hold";
    Panel->Close(true);
    EXPECT_FALSE(Panel->IsOpen());
    EXPECT_EQ(Count("brask_cp_impression"), 0);
}

} // namespace
} // namespace MoreGamesTest
