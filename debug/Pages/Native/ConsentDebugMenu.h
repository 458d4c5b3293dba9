#pragma once
// The consent manager: the terms and targeted-ads answers, given or withdrawn by hand,
// and the country rules.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::NativePages {

class ConsentDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Consent"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::NativePages
