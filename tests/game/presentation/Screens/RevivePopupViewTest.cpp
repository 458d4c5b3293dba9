// The revive offer on the game canvas, opened directly (no rewarded video is ever
// available in play): the bar empties with the game clock and the offer declines itself
// when it runs out, a show time of 0 declines on the first frame, and every offer is
// answered exactly once, also when a press lands in the frame the time ran out.
#include "../GameSceneTestSupport.h"

#include "game/presentation/Screens/RevivePopupView.h"
#include "game/rules/IGameAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BlockPuzzle::RevivePopupView;
using PresentationTest::GameSceneFixture;

class RecordingAnalytics : public BlockPuzzle::IGameAnalytics {
public:
    void EventScreenChangeGame() override {}
    void EventGameStart() override {}
    void EventGameFinish(std::int32_t) override {}
    void EventShowRevive() override { Events.push_back("show"); }
    void EventAcceptRevive(bool accepted) override { Events.push_back(accepted ? "yes" : "no"); }
    std::vector<std::string> Events;
};

BlockPuzzle::GameSceneDef WithAnalytics(BlockPuzzle::IGameAnalytics* analytics) {
    BlockPuzzle::GameSceneDef def;
    def.Analytics = analytics;
    return def;
}

/// Presses the accept buttons in LateUpdate of the frame in which the popup answered by
/// itself: after its countdown, while the popup is still in memory (it goes at the frame's
/// end), as a press handled late in that frame would.
class PressYesAfterTimeOut : public Engine::Component {
public:
    void Watch(RevivePopupView* popup) {
        _popup = Engine::Handle<RevivePopupView>(popup);
        _yes = popup->YesButton.Get();
        _video = popup->VideoButton.Get();
    }
    int Presses = 0;

protected:
    void LateUpdate() override {
        if (_yes == nullptr || _popup.IsValid()) {
            return; // not watching, or not answered yet
        }
        ++Presses;
        _yes->OnClick.Raise();
        _video->OnClick.Raise();
        _yes = _video = nullptr; // freed at the frame's end
    }

private:
    Engine::Handle<RevivePopupView> _popup;
    Engine::UI::Button* _yes = nullptr;
    Engine::UI::Button* _video = nullptr;
};

class RevivePopupViewTest : public ::testing::Test {
protected:
    RevivePopupViewTest() : _scene({}, false, {}, WithAnalytics(&_analytics)) { _scene.Step(); }

    /// Opens an offer for 250 points and returns its view.
    RevivePopupView* Open() {
        _scene.Scene.Canvas.Get()->ShowRevivePopup(250, [this] { ++_yes; }, [this] { ++_no; });
        auto popups = _scene.Scene.Canvas.Get()->GetGameObject()->GetComponentsInChildren<RevivePopupView>();
        return popups.empty() ? nullptr : popups.back();
    }
    bool IsOpen() const {
        return !_scene.Scene.Canvas.Get()->GetGameObject()->GetComponentsInChildren<RevivePopupView>().empty();
    }

    Engine::ScopedLogMute _mute;
    RecordingAnalytics _analytics;
    GameSceneFixture _scene;
    int _yes = 0;
    int _no = 0;
};

TEST_F(RevivePopupViewTest, TheBarEmptiesWithTheGameClockAndTheOfferDeclinesWhenItRunsOut) {
    RevivePopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ScoreText.Get()->GetText(), "250");
    EXPECT_FLOAT_EQ(popup->ShowTime, 5.0f) << "the shipped revive configuration";
    EXPECT_EQ(_analytics.Events, std::vector<std::string>{"show"});
    Engine::UI::Image* bar = popup->TimerProgressBar.Get();
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 1.0f);

    _scene.StepSeconds(1.0f);
    EXPECT_NEAR(bar->GetFillAmount(), 0.8f, 0.01f);
    _scene.StepSeconds(2.5f);
    EXPECT_NEAR(bar->GetFillAmount(), 0.3f, 0.01f);
    _scene.StepSeconds(1.4f);
    EXPECT_EQ(_no, 0) << "4.9 s of 5";
    EXPECT_TRUE(IsOpen());
    _scene.StepSeconds(0.2f);
    EXPECT_EQ(_no, 1);
    EXPECT_EQ(_yes, 0);
    EXPECT_FALSE(IsOpen()) << "gone with its answer";
    EXPECT_EQ(_analytics.Events, (std::vector<std::string>{"show", "no"}));
    _scene.StepSeconds(1.0f);
    EXPECT_EQ(_no, 1);
}

TEST_F(RevivePopupViewTest, AShowTimeOfZeroDeclinesOnTheFirstFrame) {
    RevivePopupView* popup = Open();
    popup->ShowTime = popup->CurrentTimerValue = 0.0f;
    EXPECT_EQ(_no, 0) << "not before a frame";
    _scene.Step();
    EXPECT_EQ(_no, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RevivePopupViewTest, APressInTheFrameTheTimeRanOutIsIgnored) {
    RevivePopupView* popup = Open();
    popup->ShowTime = popup->CurrentTimerValue = 0.5f;
    auto* presser = _scene.Scene.Canvas.Get()->GetGameObject()->AddComponent<PressYesAfterTimeOut>();
    presser->Watch(popup);
    _scene.StepSeconds(0.6f);
    EXPECT_EQ(presser->Presses, 1) << "the press came while the popup was still there";
    EXPECT_EQ(_no, 1);
    EXPECT_EQ(_yes, 0);
    EXPECT_EQ(_analytics.Events, (std::vector<std::string>{"show", "no"}));
}

// Every button answers, and only the first answer counts (a second press in the same frame).
struct AnswerCase {
    const char* Name;
    bool Yes; ///< the answer the first button gives
};

class RevivePopupAnswerTest : public RevivePopupViewTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RevivePopupAnswerTest, TheFirstPressAnswersOnce) {
    RevivePopupView* popup = Open();
    const std::string name = GetParam().Name;
    // Held as pointers: once answered, the popup's handles read as gone, though its
    // objects stay in memory to the frame's end.
    Engine::UI::Button* yes = popup->YesButton.Get();
    Engine::UI::Button* no = popup->NoButton.Get();
    Engine::UI::Button* first = name == "Yes" ? yes : name == "Video" ? popup->VideoButton.Get() : no;
    first->OnClick.Raise();
    no->OnClick.Raise();
    yes->OnClick.Raise();
    EXPECT_EQ(_yes, GetParam().Yes ? 1 : 0);
    EXPECT_EQ(_no, GetParam().Yes ? 0 : 1);
    _scene.StepSeconds(6.0f);
    EXPECT_EQ(_yes + _no, 1) << "no time-out after an answer";
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(_analytics.Events, (std::vector<std::string>{"show", GetParam().Yes ? "yes" : "no"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, RevivePopupAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", true}, AnswerCase{"Video", true}, AnswerCase{"No", false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.Name); });

} // namespace
