#pragma once
// Drives the registered native dialogs: a notice, a question and five notices at once
// whose answers must each arrive exactly once.
#include "debug/DebugMenuPage.h"
#include <string>

namespace Plinth::Debugging::NativePages {

class NativePopupsDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Native Popups"; }

    /// The five-notice status the page polls.
    std::string GetNoticesStatus() const;

protected:
    void BuildPage() override;

private:
    void Notify();
    void Question();
    void TestFiveNotices();

    std::string _response;
    int _noticesResponseSum = -1; ///< -1 until the five-notice test starts
    int _noticesResponseCount = 0;
};

} // namespace Plinth::Debugging::NativePages
