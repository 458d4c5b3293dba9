#pragma once
// Shares through the share manager, or straight through its platform into one messenger
// or the chooser.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::NativePages {

class SharingDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Sharing"; }

    static constexpr const char* TestTitle = "Test title";
    static constexpr const char* TestText = "Test text to share";

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::NativePages
