#pragma once
// The tracking-permission manager. The prompt exists on iOS only: run as Android the page
// shows that it has none.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::NativePages {

class AttDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "ATT"; }

    /// The report shown when run as iOS (grey): provider and version, status, the cached record,
    /// whether the prompt is needed and whether the player is new.
    static std::string AttReport();

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::NativePages
