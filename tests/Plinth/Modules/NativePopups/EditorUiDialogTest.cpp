// The engine-drawn dialog of the editor substitute: what it shows, in which order, and
// what a press runs.
#include "Plinth/Modules/NativePopups/EditorUiDialog.h"

#include "Plinth/Modules/NativePopups/NativePopupsEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ModalDialogs.h"
#include "platform/engine/ui/ModalDialogView.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiEvents.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::UI::ModalDialogView;
using Plinth::Modules::NativePopups::EditorUiDialog;

class EditorUiDialogTest : public ::testing::Test {
protected:
    // Builds a button action that notes its word, so _ran shows which actions ran and in which
    // order. It captures the fixture and the bare pointer, so pass a literal.
    std::function<void()> Action(const char* what) {
        return [this, what] { _ran.push_back(what); };
    }
    // Dereferences the dialog without a check, so use it only after an alert has created one.
    ModalDialogView& View() { return *EditorUiDialog::Instance()->GetView(); }
    // The index is the entry's position in the alert's list, not its place on screen. An ASSERT
    // cannot be used in a function that returns a value, so a missing button is recorded as a
    // failure and an empty rectangle is returned instead of crashing.
    Engine::Rect ButtonRect(int index) {
        Engine::GameObject* button = View().GetButton(index);
        EXPECT_NE(button, nullptr);
        return button != nullptr ? Engine::UI::GetRectTransform(button)->GetWorldRect() : Engine::Rect{};
    }
    std::string ButtonLabel(int index) {
        Engine::GameObject* button = View().GetButton(index);
        auto* label = button != nullptr ? button->GetComponentInChildren<Engine::UI::Text>() : nullptr;
        return label != nullptr ? label->GetText() : "";
    }
    // Press and release are each followed by a step, so they are handled in two separate frames as
    // a real click would be.
    void Click(Engine::Vector2 at) {
        _engine.Device().QueuePointer(Engine::PointerPhase::Down, at);
        _engine.Step();
        _engine.Device().QueuePointer(Engine::PointerPhase::Up, at);
        _engine.Step();
    }
    static Engine::Vector2 Centre(Engine::Rect rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

    BpTest::EngineTestContext _engine{[](Engine::EngineContextDef& def) {
        def.DeviceSettings.Width = 1080;
        def.DeviceSettings.Height = 1920;
    }};
    std::vector<std::string> _ran;
};

// Goes through the popup interface. Press takes the index in entry order, so 1 is "no" although
// that button is drawn first. Closing only deactivates the object, which is why the next alert
// finds the same instance.
TEST_F(EditorUiDialogTest, TheDialogIsOneObjectWithItsBackgroundShownOnAlertAndClosedByAPress) {
    Plinth::Modules::NativePopups::NativePopupsEditor popups;
    popups.Question("Exit", "Leave?", "yes", Action("yes"), "no", Action("no"));
    EditorUiDialog* dialog = EditorUiDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject()->GetName(), "BraskLibGUIDialog");
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetFontSize(), 32); // 1080 × 0.03, cut
    EXPECT_EQ(dialog->GetWindowWidth(), 1080.0f);
    EXPECT_EQ(View().GetContent().Title, "Exit");
    EXPECT_EQ(View().GetContent().Buttons, (std::vector<std::string>{"yes", "no"}));

    ASSERT_TRUE(View().Press(1));
    EXPECT_EQ(_ran, (std::vector<std::string>{"no"})); // at once, on the main thread
    EXPECT_FALSE(dialog->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(Engine::ModalDialogs::IsOpen());

    // The same object serves the next alert; the back key presses its last entry.
    popups.Notify("Sent", "", "ok", Action("ok"));
    EXPECT_EQ(EditorUiDialog::Instance(), dialog);
    _engine.Device().QueueKeyDown(Engine::Key::Escape);
    _engine.Step();
    EXPECT_EQ(_ran, (std::vector<std::string>{"no", "ok"}));
}

// Two ways of having no action: the list of actions is shorter than the list of buttons, as for
// index 2 here, or it holds an empty function, as for index 0 of the second alert. Both must close
// the dialog without calling anything.
TEST_F(EditorUiDialogTest, AButtonWithoutAnActionOnlyCloses) {
    EditorUiDialog::Alert("T", "M", {"one", "two", "three"}, {Action("one")});
    ASSERT_TRUE(View().Press(2));
    EXPECT_TRUE(_ran.empty());
    EXPECT_FALSE(EditorUiDialog::Instance()->IsOpen());
    EditorUiDialog::Alert("T", "M", {"one", "two"}, {{}, Action("two")});
    ASSERT_TRUE(View().Press(0));
    EXPECT_TRUE(_ran.empty());
}

// The second alert takes over the open dialog instead of stacking on it, so the open count stays
// at 1 and the first alert's action can no longer run.
TEST_F(EditorUiDialogTest, ANewAlertWhileOneIsOpenReplacesItsTextsAndActions) {
    EditorUiDialog::Alert("First", "", {"a"}, {Action("first")});
    EditorUiDialog::Alert("Second", "", {"b"}, {Action("second")});
    EXPECT_EQ(Engine::ModalDialogs::GetOpenCount(), 1u);
    EXPECT_EQ(View().GetContent().Title, "Second");
    ASSERT_TRUE(View().Press(0));
    EXPECT_EQ(_ran, (std::vector<std::string>{"second"}));
}

TEST_F(EditorUiDialogTest, TwoButtonsShareARowLastEntryFirstAndThreeAreStackedLastEntryOnTop) {
    EditorUiDialog::Alert("Exit", "Leave?", {"yes", "no"}, {Action("yes"), Action("no")});
    // The buttons' rectangles and labels are read after a step, once the view has been updated for
    // this alert.
    _engine.Step();
    // Upper case is applied only when drawing; the content keeps the caller's spelling.
    EXPECT_EQ(ButtonLabel(0), "YES");
    EXPECT_EQ(ButtonLabel(1), "NO");
    const Engine::Rect yes = ButtonRect(0);
    const Engine::Rect no = ButtonRect(1);
    EXPECT_FLOAT_EQ(yes.y, no.y);   // one row
    EXPECT_LT(no.x + no.width, yes.x); // "no" on the left, apart from "yes"

    // Replaces the alert above while it is still open. Going from two to three buttons must switch
    // the layout from a row to a column. No actions are needed, as nothing is pressed.
    EditorUiDialog::Alert("Pick", "", {"one", "two", "three"}, {});
    _engine.Step();
    const Engine::Rect one = ButtonRect(0);
    const Engine::Rect two = ButtonRect(1);
    const Engine::Rect three = ButtonRect(2);
    EXPECT_FLOAT_EQ(one.x, three.x); // one column
    EXPECT_GT(three.y, two.y + two.height); // the last entry on top (y grows upwards)
    EXPECT_GT(two.y, one.y + one.height);
    EXPECT_EQ(ButtonLabel(2), "THREE");
}

// Uses real pointer input instead of Press, so hit testing is covered too. A press beside the
// window lands on the background, which swallows it: no action runs and the dialog stays open.
// After closing, the background must be gone as well, or it would go on blocking the screen below.
TEST_F(EditorUiDialogTest, AClickOnAButtonRunsItsActionAndTheDimBackgroundTakesEveryOtherPress) {
    EditorUiDialog::Alert("Exit", "Leave?", {"yes", "no"}, {Action("yes"), Action("no")});
    _engine.Step();
    EXPECT_EQ(Engine::UI::UiPointer::HitTest({5.0f, 5.0f}), View().GetBackground()); // the corner: dimmed
    EXPECT_EQ(View().GetFontSizeInPixels(), 32);
    Click({5.0f, 5.0f});
    EXPECT_TRUE(_ran.empty());
    EXPECT_TRUE(EditorUiDialog::Instance()->IsOpen());
    Click(Centre(ButtonRect(0)));
    EXPECT_EQ(_ran, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(EditorUiDialog::Instance()->IsOpen());
    EXPECT_EQ(Engine::UI::UiPointer::HitTest({5.0f, 5.0f}), nullptr); // closed: nothing left on screen
}

// These rules are static functions, so no engine is started. Upper-casing covers Latin, Greek and
// Cyrillic letters, and "ß" stays because its usual capital form is two letters. Up to two buttons
// share a row, from three on they are stacked. The font size is rounded down: 540 x 0.03 is 16.2,
// which gives 16.
TEST(ModalDialogViewRules, ButtonsAreUpperCaseInARowUnderThreeAndDrawnLastFirst) {
    EXPECT_EQ(ModalDialogView::ToUpper("yes, no"), "YES, NO");
    EXPECT_EQ(ModalDialogView::ToUpper("Ещё ÿ ß déjà ω ł"), "ЕЩЁ Ÿ ß DÉJÀ Ω Ł");
    EXPECT_FALSE(ModalDialogView::IsStacked(2));
    EXPECT_TRUE(ModalDialogView::IsStacked(3));
    EXPECT_EQ(ModalDialogView::DrawingOrder(2), (std::vector<int>{1, 0}));
    EXPECT_EQ(ModalDialogView::DrawingOrder(3), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ModalDialogView::FontSizeForScreenWidth(1080), 32);
    EXPECT_EQ(ModalDialogView::FontSizeForScreenWidth(540), 16);
}

} // namespace
