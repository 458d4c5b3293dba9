#pragma once
// The app rating module: its mode, an event by hand, its record and the prompt itself.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::NativePages {

class AppRatingDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "App Rating"; }

    /// The record's report (polled); a yellow notice without the module.
    static std::string DataReport();

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::NativePages
