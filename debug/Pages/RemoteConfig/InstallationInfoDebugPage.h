#pragma once
// The "Installation Info" page: this start's launch type, the version before it and the
// version history, read once when the page is first shown. Debug devices only.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::Pages {

class InstallationInfoDebugPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Installation Info"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::Pages
