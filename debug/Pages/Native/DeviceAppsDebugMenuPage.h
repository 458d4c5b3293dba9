#pragma once
// Which of the publisher's apps are installed: the QA test app, then each entry of this
// build's cross-promotion database.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::NativePages {

class DeviceAppsDebugMenuPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Device Apps"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::NativePages
