// Building a page out of controls, on bare widgets: grouped buttons pairing in rows, the
// polled texts and lamps, a getter that throws, toggles, buttons and their crash-report
// line, dropdowns, removal and clearing.
#include "DebugMenuTestSupport.h"

#include "debug/DebugMenuTemplates.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace DebugMenuTest;
using Engine::GameObject;

class DebugMenuPageTest : public ::testing::Test {
protected:
    DebugMenuPageTest() { _page = _menu.ShowProbe(); }

    /// What each control's row sits in: "page" directly in the content, or the index of its row.
    std::vector<std::string> Placement() const {
        std::vector<std::string> placed;
        // A control belongs to a row when its parent is that row's container; if no container
        // matches, it keeps "page".
        const auto rows = _page->GetDualButtonContainers();
        for (Control* control : _page->GetControls()) {
            GameObject* parent = control->GetGameObject()->GetParent();
            std::string where = "page";
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i] == parent) {
                    where = "row" + std::to_string(i);
                }
            }
            placed.push_back(where);
        }
        return placed;
    }

    MenuFixture _menu;
    ProbePage* _page = nullptr;
};

TEST_F(DebugMenuPageTest, ThePageIsBuiltOnItsFirstShownFrameAndShownAgainEachTimeItComesBack) {
    ASSERT_NE(_page, nullptr);
    EXPECT_TRUE(_page->IsBuilt());
    // The fixture has already run the frame that builds and shows the page, so the count starts at
    // 1, not 0.
    EXPECT_EQ(_page->Shown, 1);
    _menu.Menu().CloseMenu();
    _menu.Step(2);
    EXPECT_EQ(_page->Shown, 1) << "nothing runs while the menu is closed";
    _menu.Menu().OpenMenu();
    _menu.Step();
    EXPECT_EQ(_page->Shown, 2);
}

struct GroupingCase {
    const char* Name;
    std::vector<char> Adds; ///< 'g' grouped button, 'b' plain button, 't' text, 'd' dropdown, 'c' clear
    // One item per control still on the page, not per add: the case with the clear has five adds
    // and three placements.
    std::vector<std::string> Placement;
};

class DebugMenuGroupingTest : public DebugMenuPageTest, public ::testing::WithParamInterface<GroupingCase> {};

TEST_P(DebugMenuGroupingTest, GroupedButtonsPairUpTwoByTwo) {
    for (char add : GetParam().Adds) {
        switch (add) {
        // A grouped button first sits alone on the page; the next grouped one joins it in a new
        // row, and a third waits again. That gives row0, row0, page for three.
        case 'g': _page->AddButton("grouped", {}, true); break;
        case 'b': _page->AddButton("plain"); break;
        // A text or a plain button ends the wait, so the grouped buttons on either side of it stay
        // single; a dropdown doesn't.
        case 't': _page->AddText("text", "value"); break;
        case 'd': _page->AddDropdown({"one", "two"}, nullptr); break;
        case 'c': _page->ClearPage(); break;
        }
    }
    // Placement follows GetControls, which needn't be the order of the adds: with a dropdown
    // between two grouped buttons, "page" comes first and the pair after it.
    EXPECT_EQ(Placement(), GetParam().Placement);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DebugMenuGroupingTest,
    ::testing::Values(GroupingCase{"ThreeGrouped", {'g', 'g', 'g'}, {"row0", "row0", "page"}},
                      GroupingCase{"FourGrouped", {'g', 'g', 'g', 'g'}, {"row0", "row0", "row1", "row1"}},
                      GroupingCase{"TextInBetween", {'g', 't', 'g'}, {"page", "page", "page"}},
                      GroupingCase{"PlainInBetween", {'g', 'b', 'g'}, {"page", "page", "page"}},
                      GroupingCase{"DropdownInBetween", {'g', 'd', 'g'}, {"page", "row0", "row0"}},
                      // The waiting button went with the clear: the next one waits afresh.
                      GroupingCase{"AfterAClearedPage", {'g', 'c', 'g', 'g', 'g'}, {"row0", "row0", "page"}}),
    [](const ::testing::TestParamInfo<GroupingCase>& info) { return std::string(info.param.Name); });

TEST_F(DebugMenuPageTest, APolledTextTakesItsValueFromTheNextFrameAndFollowsIt) {
    int calls = 0;
    std::string source = "first";
    // Captures by reference, so changing source later stands for a value that changes in the
    // running app.
    TextControl* text = _page->AddText("Polled", [&] {
        ++calls;
        return source;
    });
    ASSERT_NE(text, nullptr);
    // Adding the text must not call the getter.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ValueOf(text), "") << "no value while the page builds";
    EXPECT_EQ(text->LabelText.Get()->GetText(), "Polled");
    _menu.Step();
    EXPECT_EQ(ValueOf(text), "first");
    source = "second";
    _menu.Step();
    EXPECT_EQ(ValueOf(text), "second");

    _menu.Menu().CloseMenu();
    // Compared as a difference, since the number of reads before the menu closed doesn't matter
    // here.
    const int before = calls;
    _menu.Step(3);
    EXPECT_EQ(calls, before) << "a hidden page polls nothing";
}

// The menu's own one-line row: a value of several lines makes it taller, one line again
// gives it back its height.
TEST_F(DebugMenuPageTest, AOneLineRowGrowsWithAPolledValueOfSeveralLinesAndShrinksBack) {
    // Builds the row straight from the menu's own template and not through AddText, so this test
    // covers the height of that particular row.
    GameObject* row = DebugMenuTemplates::Default().TextItemTemplate(_page->GetGameObject());
    Engine::UI::GetRectTransform(row)->SetSizeDelta({1000.0f, 84.0f}); // as the page's layout makes it
    ASSERT_NE(row, nullptr);
    auto* text = row->GetComponent<TextControl>();
    auto* element = row->GetComponent<Engine::UI::LayoutElement>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(element, nullptr);
    // The height before any value is set; the row has to come back to exactly this, not just to
    // something smaller.
    const float oneLine = element->GetMinHeight();
    std::string source = "Events 3";
    text->Setup("Status", [&] { return source; });
    _menu.Step();
    EXPECT_EQ(element->GetMinHeight(), oneLine);
    source = "Events 3\nRules 2\nSent 1";
    _menu.Step(2); // the new value, then the row's fit to it
    EXPECT_GT(element->GetMinHeight(), oneLine);
    // Being taller isn't enough: the row must have room for the whole text.
    EXPECT_GE(element->GetMinHeight(), text->ValueText.Get()->GetPreferredHeight());
    source = "Events 4";
    _menu.Step(2);
    EXPECT_EQ(element->GetMinHeight(), oneLine);
}

TEST_F(DebugMenuPageTest, AThrowingGetterShowsAnErrorAndLogsOnceUntilItAnswersAgain) {
    // Keeps the expected errors out of the test output; the sink below still receives them, or the
    // count of 2 could not be reached.
    Engine::ScopedLogMute mute;
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be removed before the test ends.
    const int sink = Engine::AddLogSink([&](const Engine::LogEntry& entry) { lines.push_back(entry.Message); });
    bool failing = true;
    TextControl* text = _page->AddLongText("Broken", [&]() -> std::string {
        if (failing) {
            throw std::runtime_error("module gone");
        }
        return "back";
    });
    StateControl* lamp = _page->AddState("Lamp", [&]() -> Engine::Color {
        if (failing) {
            throw std::runtime_error("lamp gone");
        }
        return Engine::Color::White();
    });
    // Both getters throw on each of the five frames, at least ten times in all, yet only two lines
    // may be logged.
    _menu.Step(5);
    EXPECT_NE(ValueOf(text).find("module gone"), std::string::npos) << ValueOf(text);
    EXPECT_EQ(lamp->state.Get()->GetColor(), StateControl::ErrorColour());
    int errors = 0;
    // Removed before the getters recover, so the count covers just the failing frames.
    Engine::RemoveLogSink(sink);
    for (const auto& line : lines) {
        if (line.find("could not be read") != std::string::npos) {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 2) << "one line per control, not one per frame";

    // The same controls recover on the next frame: a failed read doesn't stop the polling.
    failing = false;
    _menu.Step();
    EXPECT_EQ(ValueOf(text), "back");
    EXPECT_EQ(lamp->state.Get()->GetColor(), Engine::Color::White());
}

TEST_F(DebugMenuPageTest, APolledLampIsLitAtOnceAndEveryShownFrame) {
    Engine::Color colour = Engine::Color::White();
    StateControl* lamp = _page->AddState("Lamp", [&] { return colour; });
    // No step before this check: unlike a polled text, a lamp reads its getter while it is being
    // added.
    EXPECT_EQ(lamp->state.Get()->GetColor(), Engine::Color::White());
    colour = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    _menu.Step();
    EXPECT_EQ(lamp->state.Get()->GetColor(), colour);
}

TEST_F(DebugMenuPageTest, AToggleStartsAtItsValueWithoutCallingItsCallback) {
    std::vector<bool> changes;
    ToggleControl* toggle = _page->AddToggle("Switch", true, [&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(toggle->Toggle.Get()->IsOn());
    // Setting the initial value is silent; only the later change, made through the toggle itself,
    // reaches the callback, and exactly once.
    EXPECT_TRUE(changes.empty());
    toggle->Toggle.Get()->SetIsOn(false);
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(DebugMenuPageTest, AClickWritesTheCrashReportLineBeforeTheAction) {
    ::Firebase::Crashlytics::Clear();
    // Filled from inside the action with a copy of the crash log at that moment. Had the line been
    // written after the action, the copy would be empty; written first, it is there even if the
    // action crashes.
    std::vector<std::string> logAtAction;
    ButtonControl* named = _page->AddButton("Print Id in logs", DebugAction("PrintId", [&] {
        for (const auto& entry : ::Firebase::Crashlytics::GetRecentEntries()) {
            logAtAction.push_back(entry.Text);
        }
    }));
    ButtonControl* bare = _page->AddButton("Nothing");
    named->Button.Get()->OnClick.Raise();
    // The line is made of the page's name, the button's label in brackets and the action's name.
    EXPECT_EQ(logAtAction, std::vector<std::string>{"ProbePage->[Print Id in logs] caller `PrintId()`"});
    bare->Button.Get()->OnClick.Raise();
    const auto entries = ::Firebase::Crashlytics::GetRecentEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().Text, "ProbePage->[Nothing] caller `()`") << "a button without an action only logs";
}

TEST_F(DebugMenuPageTest, ADropdownReportsTheChosenIndexButNotASilentSelection) {
    std::vector<int> chosen;
    DropdownControl* dropdown = _page->AddDropdown({"English", "French", "German"}, [&](int i) { chosen.push_back(i); });
    ASSERT_NE(dropdown->GetDropdown(), nullptr);
    dropdown->SelectOptionWithoutNotifying(1);
    EXPECT_EQ(dropdown->GetDropdown()->GetValue(), 1);
    // Chosen through the dropdown, so it reports; the earlier silent selection of 1 must be
    // missing from the list.
    dropdown->GetDropdown()->SetValue(2);
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(DebugMenuPageTest, ARepeatButtonActsOnEveryFrameWhileHeld) {
    int presses = 0;
    RepeatButtonControl* button = _page->AddRepeatButton("Hold", [&] { ++presses; });
    // The press itself doesn't act: three frames held give three calls, not four, and the two
    // frames after the release add none.
    button->OnPointerDown({});
    _menu.Step(3);
    button->OnPointerUp({});
    _menu.Step(2);
    EXPECT_EQ(presses, 3);
}

TEST_F(DebugMenuPageTest, RemovingAndClearingDestroyOnlyThePagesOwnControls) {
    TextControl* kept = _page->AddText("kept", "1");
    TextControl* removed = _page->AddText("removed", "2");
    _page->RemoveItem(removed);
    // A null item is ignored.
    _page->RemoveItem(nullptr);
    _menu.Step();
    EXPECT_EQ(_page->GetControls(), std::vector<Control*>{kept});

    ProbePage* other = _menu.ShowProbe("OtherPage");
    TextControl* foreign = other->AddText("foreign", "3");
    // The control belongs to the other page, so this page must neither destroy it nor take it out
    // of that page's list.
    _page->RemoveItem(foreign);
    _menu.Step();
    EXPECT_EQ(other->GetControls().size(), 1u) << "another page's control is left alone";

    // Two grouped buttons create a row container, so the clear has something to remove besides
    // controls.
    _page->AddButton("a", {}, true);
    _page->AddButton("b", {}, true);
    _page->ClearPage();
    _menu.Step();
    EXPECT_TRUE(_page->GetControls().empty());
    // The row containers must go with their buttons, or empty rows would stay behind in the
    // layout.
    EXPECT_TRUE(_page->GetDualButtonContainers().empty());
}

} // namespace
