#pragma once
// Android has no tracking prompt: the provider declines to handle it, so the module
// finishes at once with Disabled.
#include "Plinth/Modules/Att/IAttProvider.h"

namespace Plinth::Modules::Att {

class AndroidAttProvider final : public IAttProvider {
public:
    Engine::Event<bool>& OnAttPopupClosed() override { return _onAttPopupClosed; }
    bool DoesHandleAtt() const override { return false; }
    bool IsAttAccepted() const override { return false; }
    std::string Version() const override { return "AndroidAttProvider"; }
    void Initialize(bool, bool) override {}
    void ShowAttPopup() override {}
    void NotifyRoundComplete() override {}
    void NotifyGameEnd() override {}

private:
    Engine::Event<bool> _onAttPopupClosed; ///< never raised
};

} // namespace Plinth::Modules::Att
