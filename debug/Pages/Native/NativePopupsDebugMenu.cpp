/*
 * Opens native popups and shows how they were answered. The popup calls pass callbacks that write
 * the answer into the page's fields, and the two text rows read those fields when polled. The
 * five-notice test also keeps a count and a weighted sum, from which the status row tells whether
 * each notice was answered exactly once.
 */
#include "debug/Pages/Native/NativePopupsDebugMenu.h"

#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

namespace Plinth::Debugging::NativePages {

using Modules::NativePopups::NativePopups;

void NativePopupsDebugMenu::BuildPage() {
    AddText("Last Response", [this] { return _response; });
    AddText("Test 5 Popups", [this] { return GetNoticesStatus(); });
    AddButton("Notify", {"Notify", [this] { Notify(); }});
    AddButton("Question", {"Question", [this] { Question(); }});
    AddButton("Test 5 Notices", {"TestFiveNotices", [this] { TestFiveNotices(); }});
}

void NativePopupsDebugMenu::Notify() {
    NativePopups::Notify("Notify Title", "Notify Message Notify Message Notify Message Notify Message", "OK",
                         [this] { _response = "Notify OK"; });
}

void NativePopupsDebugMenu::Question() {
    NativePopups::Question(
        "Question Title", "Question Message Question Message Question Message Question Message", "YES",
        [this] { _response = "Question YES"; }, "NO", [this] { _response = "Question NO"; });
}

void NativePopupsDebugMenu::TestFiveNotices() {
    // Both counters restart together. Zero also takes the sum off its -1 "Not Started" mark, so
    // the status row turns to "Responses 0 / 5" before any answer arrives.
    _noticesResponseSum = 0;
    _noticesResponseCount = 0;
    int weight = 1;
    // Each notice owns one decimal digit: notice 1 adds 1, notice 2 adds 10, up to 10000 for
    // notice 5. One answer from each gives 11111.
    for (int n = 1; n <= 5; ++n, weight *= 10) {
        const std::string number = std::to_string(n);
        // Number and weight are captured by value, since the answers can come after the loop has
        // moved on.
        NativePopups::Notify("Notify " + number + " Title", "Notify " + number + " Message", "OK",
                             [this, number, weight] {
                                 _response = "Notify " + number + " OK";
                                 ++_noticesResponseCount;
                                 _noticesResponseSum += weight;
                             });
    }
}

std::string NativePopupsDebugMenu::GetNoticesStatus() const {
    if (_noticesResponseSum == -1) {
        return "Not Started";
    }
    const std::string sum = DebugColorHelper::White(UiUtility::Bold(std::to_string(_noticesResponseSum)));
    // The count alone cannot tell a repeated answer from a full set. If notice 2 answered twice
    // and notice 3 never, the count would still be 5 but the sum 11021, which shows as FAIL with
    // that sum.
    if (_noticesResponseCount >= 5) {
        if (_noticesResponseSum == 11111) {
            return DebugColorHelper::Green(UiUtility::Bold("SUCCESS"));
        }
        return DebugColorHelper::Gray(DebugColorHelper::Red(UiUtility::Bold("FAIL")) + "\nSum " + sum);
    }
    return DebugColorHelper::Gray("Responses " +
                                  DebugColorHelper::White(UiUtility::Bold(std::to_string(_noticesResponseCount))) +
                                  " / 5\nSum " + sum);
}

} // namespace Plinth::Debugging::NativePages
