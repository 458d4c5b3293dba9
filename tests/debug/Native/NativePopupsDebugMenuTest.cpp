// The Native Popups page over scripted dialogs: the answers of a notice and a question, and
// the five-notice test, whose status must count every notice answered exactly once.
#include "../DebugMenuTestSupport.h"

#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/Native/NativePopupsDebugMenu.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/ScriptedNativePopups.h"

#include <memory>

namespace {

using namespace DebugMenuTest;
using Plinth::Debugging::NativePages::NativePopupsDebugMenu;
using Plinth::Modules::NativePopups::NativePopups;

// Puts scripted dialogs behind the static popup service. A press on the page adds an entry to the
// script's Open list, the test answers that entry, and after a Step the page's texts show the
// outcome.
class NativePopupsDebugMenuTest : public ::testing::Test {
protected:
    // The scripted popups are installed before the page is shown, so no press can reach another
    // implementation.
    NativePopupsDebugMenuTest() {
        NativePopups::SetInstance(_popups);
        _page = _fixture.Show<NativePopupsDebugMenu>();
        _fixture.Step(); // the polled texts' first values
    }
    ~NativePopupsDebugMenuTest() override { NativePopups::SetInstance(nullptr); }

    /// Answers the notice that is `index`-th among those still open.
    void Answer(std::size_t index) {
        // The dialog is copied out because the erase below destroys the list's own entry. An index
        // past the end throws from at() instead of reading beyond the list.
        auto dialog = _popups->Open.at(index);
        _popups->Open.erase(_popups->Open.begin() + static_cast<std::ptrdiff_t>(index));
        // Called last, when the list no longer holds this dialog, so a callback that looks at the
        // list or opens another dialog finds it consistent.
        dialog.OnPositive();
    }

    MenuFixture _fixture;
    std::shared_ptr<BpTest::ScriptedNativePopups> _popups = std::make_shared<BpTest::ScriptedNativePopups>();
    NativePopupsDebugMenu* _page = nullptr;
};

TEST_F(NativePopupsDebugMenuTest, NoticeAndQuestionShowTheirAnswerAsTheLastResponse) {
    ASSERT_NE(_page, nullptr);
    EXPECT_EQ(ValueOf(*_page, "Test 5 Popups"), "Not Started");
    ::Firebase::Crashlytics::Clear();
    Press(*_page, "Notify");
    // Stops the test here on failure, because Open[0] is read next.
    ASSERT_EQ(_popups->Open.size(), 1u);
    EXPECT_EQ(_popups->Open[0].Title, "Notify Title");
    EXPECT_EQ(_popups->Open[0].Positive, "OK");
    const auto log = ::Firebase::Crashlytics::GetRecentEntries();
    ASSERT_FALSE(log.empty());
    // The entries were cleared just before the press, so this one cannot stem from earlier work.
    EXPECT_EQ(log.back().Text, "NativePopupsDebugMenu->[Notify] caller `Notify()`");
    _popups->Press(true);
    // The answer reaches the page through the dialog's callback, but the text is polled and needs
    // a frame to follow.
    _fixture.Step();
    EXPECT_EQ(ValueOf(*_page, "Last Response"), "Notify OK");

    Press(*_page, "Question");
    ASSERT_EQ(_popups->Open.size(), 1u);
    EXPECT_EQ(_popups->Open[0].Negative, "NO");
    // False chooses the negative button, which makes the response "NO" where the notice gave "OK".
    _popups->Press(false);
    _fixture.Step();
    EXPECT_EQ(ValueOf(*_page, "Last Response"), "Question NO");
}

struct FiveNoticesCase {
    const char* Name;
    std::vector<std::size_t> AnswerAt; ///< which open notice is answered, in turn
    std::string Status;
    std::string LastResponse;
};

// Joins the page setup with the case parameter, so every order of answers starts from a fresh page
// and an empty script.
class FiveNoticesTest : public NativePopupsDebugMenuTest, public ::testing::WithParamInterface<FiveNoticesCase> {};

TEST_P(FiveNoticesTest, TheStatusCountsEachNoticeAnsweredOnce) {
    Press(*_page, "Test 5 Notices");
    ASSERT_EQ(_popups->Open.size(), 5u);
    EXPECT_EQ(_popups->Open[2].Title, "Notify 3 Title");
    EXPECT_EQ(_popups->Open[2].Message, "Notify 3 Message");
    // Each index counts among the notices still open, because Answer removes the one it takes.
    // With {0, 1} the first step takes notice 1 and leaves 2, 3, 4, 5, where index 1 is notice 3.
    for (std::size_t index : GetParam().AnswerAt) {
        Answer(index);
    }
    _fixture.Step();
    EXPECT_EQ(ValueOf(*_page, "Test 5 Popups"), GetParam().Status);
    EXPECT_EQ(ValueOf(*_page, "Last Response"), GetParam().LastResponse);
}

using Plinth::UiUtility;
using Plinth::Debugging::DebugColorHelper;

// The sum gives each notice its own decimal digit: notice 1 adds 1, notice 2 adds 10, notice 3
// adds 100, and so on. Notices 1 and 3 make 101 with two responses. All five answered once make
// 11111, whatever the order.
INSTANTIATE_TEST_SUITE_P(
    Orders, FiveNoticesTest,
    ::testing::Values(
        // Answering the newest each time: 5, 4, 3, 2, 1.
        FiveNoticesCase{"LastToFirst", {4, 3, 2, 1, 0}, DebugColorHelper::Green(UiUtility::Bold("SUCCESS")), "Notify 1 OK"},
        // Notices 1 and 3 (notice 3 is second among the open ones once 1 is gone).
        FiveNoticesCase{"OneAndThree",
                        {0, 1},
                        DebugColorHelper::Gray("Responses " + DebugColorHelper::White(UiUtility::Bold("2")) + " / 5\nSum " +
                                               DebugColorHelper::White(UiUtility::Bold("101"))),
                        "Notify 3 OK"}),
    [](const ::testing::TestParamInfo<FiveNoticesCase>& info) { return std::string(info.param.Name); });

TEST_F(NativePopupsDebugMenuTest, ANoticeAnsweredTwiceFailsTheTest) {
    Press(*_page, "Test 5 Notices");
    // The callback is copied because Answer removes the entry it belongs to, and the copy can
    // still be called afterwards.
    const auto first = _popups->Open[0].OnPositive;
    // Index 0 four times answers notices 1, 2, 3 and 4, since the next one moves to the front
    // after each removal. The sum is then 1111.
    for (std::size_t i = 0; i < 4; ++i) {
        Answer(0);
    }
    first(); // notice 1 again, notice 5 never
    _fixture.Step();
    // The repeated answer is the fifth response, so a count alone would look complete. The sum
    // gives it away: 1111 + 1 = 1112, not 11111.
    EXPECT_EQ(ValueOf(*_page, "Test 5 Popups"),
              DebugColorHelper::Gray(DebugColorHelper::Red(UiUtility::Bold("FAIL")) + "\nSum " +
                                     DebugColorHelper::White(UiUtility::Bold("1112"))));
}

} // namespace
