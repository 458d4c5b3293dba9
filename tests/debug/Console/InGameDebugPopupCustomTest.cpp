// The popup as testers meet it: hidden at start, shown by an error, a failed assertion or
// an exception but never by a warning or a plain line, kept away by a suppressed entry
// (its whole text), back after "Disclose Popup", quiet after the window was opened from
// it until the console shows it again; and a row's entry mailed to the testers.
#include "ConsoleTestSupport.h"

#include "Plinth/Debug.h"
#include "debug/Console/Internal/ConsoleScope.h"
#include "debug/Console/TestersAddress.h"
#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ConsoleTest::ConsoleFixture;
namespace Console = Plinth::Modules::InGameConsole;

// Name becomes the readable end of the test's name. Shows is the expected state both right after
// the log call and one frame later.
struct PopupCase {
    const char* Name;
    Engine::LogType Type;
    bool Shows;
};

class PopupByTypeTest : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupByTypeTest, OnlyErrorsAssertionsAndExceptionsShowThePopup) {
    ConsoleFixture console;
    ASSERT_FALSE(console.Popup().IsShown()) << "hidden when the console starts";
    // The popup is decided inside the log call, while the list waits for the frame. The second
    // check, after the step, makes sure that taking the line into the list neither shows nor hides
    // the popup.
    Engine::WriteLog(GetParam().Type, "something happened");
    EXPECT_EQ(console.Popup().IsShown(), GetParam().Shows) << "on the main thread the popup shows at once";
    console.Step();
    EXPECT_EQ(console.Popup().IsShown(), GetParam().Shows);
}

INSTANTIATE_TEST_SUITE_P(Types, PopupByTypeTest,
                         ::testing::Values(PopupCase{"log", Engine::LogType::Log, false},
                                           PopupCase{"warning", Engine::LogType::Warning, false},
                                           PopupCase{"error", Engine::LogType::Error, true},
                                           PopupCase{"assert", Engine::LogType::Assert, true},
                                           PopupCase{"exception", Engine::LogType::Exception, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

class PopupTest : public ::testing::Test {
protected:
    /// Logs the error, opens the window on it and returns its row.
    Console::InGameDebugLogItemCustom* RowForError(const std::string& message, const char* category = "ads") {
        Engine::WriteLog(Engine::LogType::Error, message, category);
        _console.Step();
        // Opening the window also hides the popup, so a test that wants to see the popup again has
        // to close the window first.
        _console.Manager().ShowLogWindow();
        _console.Step();
        return _console.RowOf(message);
    }
    // The order matters: closing the window shows the popup again, so Hide has to come last. The
    // other way round the popup would still be up, and the checks that a suppressed error leaves
    // it hidden would fail.
    void CloseWindowAndHidePopup() {
        _console.Manager().HideLogWindow();
        _console.Popup().Hide();
    }
    ConsoleFixture _console;
};

TEST_F(PopupTest, ASuppressedEntryNoLongerShowsThePopupAndDiscloseBringsItBack) {
    auto* row = RowForError("Interstitial failed");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetSuppressLabel(), "Suppress Popup");
    // The same button works both ways: it adds the entry's text to the suppressed list or takes it
    // out again, and its label names what the next press will do.
    row->PressSuppressButton();
    EXPECT_EQ(row->GetSuppressLabel(), "Disclose Popup");
    // The key is the message together with its source, which is why the same message from "net"
    // still shows the popup further down.
    EXPECT_EQ(_console.Manager().GetSuppressedLogs(), (std::vector<std::string>{"Interstitial failed\n[ads]"}));

    CloseWindowAndHidePopup();
    Engine::WriteLog(Engine::LogType::Error, "Interstitial failed", "ads");
    _console.Step();
    EXPECT_FALSE(_console.Popup().IsShown()) << "the same entry is suppressed";

    // The same message from elsewhere is another entry.
    Engine::WriteLog(Engine::LogType::Error, "Interstitial failed", "net");
    _console.Step();
    EXPECT_TRUE(_console.Popup().IsShown());

    _console.Manager().ShowLogWindow();
    _console.Step();
    row = _console.RowOf("Interstitial failed");
    ASSERT_NE(row, nullptr);
    // The newest row is the "net" one; find the "ads" entry's row among the visible ones.
    for (auto* item : _console.Manager().GetItems()) {
        // A row may have no entry, so that is checked before its text is read. Two "ads" entries
        // are listed by now, since suppressed ones are still kept; either row will do, because
        // suppression goes by text and both carry the same label.
        if (item->GetEntry() != nullptr && item->GetEntry()->GetText() == "Interstitial failed\n[ads]") {
            // GetItems hands out the base row type, while the suppress label and button belong to
            // the custom one.
            row = dynamic_cast<Console::InGameDebugLogItemCustom*>(item);
        }
    }
    EXPECT_EQ(row->GetSuppressLabel(), "Disclose Popup");
    row->PressSuppressButton();
    EXPECT_EQ(row->GetSuppressLabel(), "Suppress Popup");
    EXPECT_TRUE(_console.Manager().GetSuppressedLogs().empty());

    CloseWindowAndHidePopup();
    Engine::WriteLog(Engine::LogType::Error, "Interstitial failed", "ads");
    _console.Step();
    EXPECT_TRUE(_console.Popup().IsShown());
}

TEST_F(PopupTest, TheSuppressButtonOfAReusedRowActsOnTheEntryItShowsNow) {
    auto* row = RowForError("First failure");
    ASSERT_NE(row, nullptr);
    // The window shows other entries in the same rows after a filter change.
    _console.Manager().SetSearchTerm("Second");
    Engine::WriteLog(Engine::LogType::Error, "Second failure", "ads");
    _console.Step();
    auto* reused = _console.RowOf("Second failure");
    ASSERT_NE(reused, nullptr);
    Engine::UI::Button* button = nullptr;
    // Goes through the real button and not PressSuppressButton, because the test is about the
    // handlers attached to it. One left over from the earlier entry would fire too and put "First
    // failure\n[ads]" in the list as well.
    for (auto* candidate : reused->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>()) {
        if (candidate->GetName() == "SuppressPopupButton") {
            button = candidate;
        }
    }
    ASSERT_NE(button, nullptr);
    button->OnClick.Raise();
    EXPECT_EQ(_console.Manager().GetSuppressedLogs(), (std::vector<std::string>{"Second failure\n[ads]"}))
        << "one handler, for the entry shown now";
}

TEST_F(PopupTest, AfterTheWindowWasOpenedFromThePopupErrorsLeaveItHiddenUntilTheWindowCloses) {
    Plinth::Debug::LogError("first");
    ASSERT_TRUE(_console.Popup().IsShown());
    // Opening the window this way sets IsActive, and while that holds, new errors leave the popup
    // hidden.
    _console.Popup().PressedButton();
    EXPECT_TRUE(_console.Manager().IsLogWindowShown());
    EXPECT_TRUE(_console.Popup().IsActive());
    EXPECT_FALSE(_console.Popup().IsShown()) << "the window hides the popup";

    Plinth::Debug::LogError("second");
    _console.Step();
    EXPECT_FALSE(_console.Popup().IsShown());

    // Closing the window does two things: it shows the popup and clears IsActive, so errors may
    // bring the popup up again.
    _console.Manager().HideLogWindow();
    EXPECT_TRUE(_console.Popup().IsShown()) << "the console shows the popup when its window closes";
    EXPECT_FALSE(_console.Popup().IsActive());
    // Hidden by hand, or the check after "third" would pass just because the popup was already up.
    _console.Popup().Hide();
    // No step follows: on the main thread the popup appears within the log call.
    Plinth::Debug::LogError("third");
    EXPECT_TRUE(_console.Popup().IsShown());
}

TEST_F(PopupTest, ThePopupsCloseButtonHidesItAndClearResetsItsCounts) {
    Plinth::Debug::LogError("broken");
    // A warning beside the error, so that "1" in the error count shows the two levels are counted
    // apart.
    Plinth::Debug::LogWarning("slow");
    _console.Step();
    ASSERT_TRUE(_console.Popup().IsShown());
    Engine::UI::Button* close = nullptr;
    Engine::UI::Text* errors = nullptr;
    for (auto* button : _console.Popup().GetGameObject()->GetComponentsInChildren<Engine::UI::Button>()) {
        if (button->GetName() == "CloseButton") {
            close = button;
        }
    }
    for (auto* text : _console.Popup().GetGameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        // "Count2" is the popup's text for the number of errors; the lookup depends on this object
        // name, as the one above does on "CloseButton".
        if (text->GetName() == "Count2") {
            errors = text;
        }
    }
    ASSERT_NE(close, nullptr);
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->GetText(), "1");
    close->OnClick.Raise();
    EXPECT_FALSE(_console.Popup().IsShown());
    EXPECT_FALSE(_console.Popup().GetCanvasGroup()->GetBlocksRaycasts()) << "a hidden popup lets presses through";

    // The counts are reset although the popup is hidden, so it doesn't come back later with old
    // numbers.
    _console.Manager().ClearLogs();
    EXPECT_EQ(errors->GetText(), "0");
}

TEST_F(PopupTest, AnErrorTheConsolesOwnCodeLogsNeitherListsNorShowsThePopup) {
    {
        // The scope ends before the frame that fills the list, so the line has to be recognised as
        // the console's own when it is written; by the time of the step nothing on the thread
        // marks it any more.
        Console::Internal::ConsoleScope scope;
        Plinth::Debug::LogError("written by the console itself");
    }
    _console.Step();
    EXPECT_FALSE(_console.Popup().IsShown());
    EXPECT_TRUE(_console.Manager().GetEntries().empty());
}

TEST(PopupMailTest, AnEntryIsMailedToTheTestersWithTheAppsNameCompanyAndVersion) {
    BpTest::LinkRecordingDevice* device = nullptr;
    ConsoleFixture console([&](Engine::EngineContextDef& def) {
        device = BpTest::UseLinkRecordingDevice(def);
        // The subject is product name, company name and version, joined by single spaces; three
        // distinct values make a swapped order visible.
        def.Application.ProductName = "Block Puzzle";
        def.Application.CompanyName = "Zelk";
        def.Application.Version = "2.4.1";
    });
    EXPECT_EQ(Console::InGameDebugLogItemCustom::GetEmailSubject(), "Block Puzzle Zelk 2.4.1");
    Engine::WriteLog(Engine::LogType::Error, "Save failed", "prefs");
    console.Step();
    console.Manager().ShowLogWindow();
    auto* row = console.RowOf("Save failed");
    ASSERT_NE(row, nullptr);
    row->EmailTo();
    ASSERT_EQ(device->Opened.size(), 1u);
    // Subject and body are percent-encoded: a space becomes %20, the line break before the source
    // %0A, and its brackets %5B and %5D. Unescaped, they could break the link or cut the text
    // short.
    EXPECT_EQ(device->Opened[0], "mailto:" + Engine::ExternalUrl::EscapeForMailLink(Console::TestersEmail) +
                                     "?subject=Block%20Puzzle%20Zelk%202.4.1&body=Save%20failed%0A%5Bprefs%5D");
}

TEST(PopupMailTest, ARowWithoutAnEntrySendsNothing) {
    BpTest::LinkRecordingDevice* device = nullptr;
    ConsoleFixture console([&](Engine::EngineContextDef& def) { device = BpTest::UseLinkRecordingDevice(def); });
    // A row built straight from the template, with no parent and no entry given to it; EmailTo has
    // to return without opening a link.
    auto* row = Console::DebugConsoleTemplate::BuildItem(nullptr)->GetComponent<Console::InGameDebugLogItemCustom>();
    ASSERT_NE(row, nullptr);
    row->EmailTo();
    EXPECT_TRUE(device->Opened.empty());
}

} // namespace

namespace {

// Presses through the null device's input, as a tester's finger reaches the popup.
class PopupTouchTest : public ::testing::Test {
protected:
    // Each of the three helpers runs a frame of its own, so press, move and release are handled
    // one after another, as with a real finger, and the popup's state can be checked in between.
    void Press(Engine::Vector2 at) {
        _console.Engine().Device().QueuePointer(Engine::PointerPhase::Down, at);
        _console.Step();
    }
    void Move(Engine::Vector2 to) {
        _console.Engine().Device().QueuePointer(Engine::PointerPhase::Move, to);
        _console.Step();
    }
    void Release(Engine::Vector2 at) {
        _console.Engine().Device().QueuePointer(Engine::PointerPhase::Up, at);
        _console.Step();
    }
    // Read afresh on each call, since the popup moves; the rectangle is in the same pixels as the
    // pointer positions, so points for a press can be worked out from it.
    Engine::Rect PopupRect() { return Engine::UI::GetRectTransform(_console.Popup().GetGameObject())->GetWorldRect(); }

    ConsoleTest::ConsoleFixture _console;
};

TEST_F(PopupTouchTest, ATapOnThePopupOpensTheWindowAndADragMovesItToTheNearerEdge) {
    Plinth::Debug::LogError("broken");
    _console.Step();
    ASSERT_TRUE(_console.Popup().IsShown());
    const Engine::Rect start = PopupRect();
    EXPECT_LT(start.x, 20.0f) << "at the left edge";

    // Dragged over the middle towards the right, it goes to the right edge at that height.
    const Engine::Vector2 grab{start.x + 20.0f, start.y + 20.0f};
    Press(grab);
    Move({grab.x + 150.0f, grab.y - 100.0f});
    EXPECT_NEAR(PopupRect().x, start.x + 150.0f, 1.0f) << "follows the finger";
    // Starting within 20 pixels of the left edge, 300 to the right takes the popup past the middle
    // of the 540-pixel-wide screen, so the right edge is the nearer one on release.
    Move({grab.x + 300.0f, grab.y - 200.0f});
    EXPECT_TRUE(_console.Popup().IsDragging());
    Release({grab.x + 300.0f, grab.y - 200.0f});
    EXPECT_FALSE(_console.Popup().IsDragging());
    EXPECT_FALSE(_console.Manager().IsLogWindowShown()) << "a drag is no press";
    const Engine::Rect moved = PopupRect();
    EXPECT_GT(moved.x + moved.width, 520.0f) << "at the right edge";
    // Only x jumps to the edge; the height stays where the finger left it, 200 pixels below the
    // start.
    EXPECT_NEAR(moved.y, start.y - 200.0f, 2.0f);

    // Worked out from the rectangle after the move to the edge, because the old grab point no
    // longer lies on the popup.
    const Engine::Vector2 middle{moved.x + moved.width * 0.3f, moved.y + moved.height * 0.3f};
    Press(middle);
    // Released where it was pressed, with no move in between, which is what makes it a tap and
    // opens the window.
    Release(middle);
    EXPECT_TRUE(_console.Manager().IsLogWindowShown());
    EXPECT_TRUE(_console.Popup().IsActive());
}

} // namespace
