#pragma once
// A provider that always has a prompt and answers it during ShowAttPopup with the static
// AcceptAttOnShow, for exercising the module's whole flow. The factory never picks it.
#include "Plinth/Modules/Att/IAttProvider.h"

namespace Plinth::Modules::Att {

class TestAttProvider final : public IAttProvider {
public:
    static inline bool IsProviderEnabled = true;
    static inline bool AcceptAttOnShow = false;

    Engine::Event<bool>& OnAttPopupClosed() override { return _onAttPopupClosed; }
    bool DoesHandleAtt() const override { return IsProviderEnabled; }
    bool IsAttAccepted() const override { return _attAccepted; }
    std::string Version() const override { return "TestAttProvider"; }
    void Initialize(bool, bool) override {}
    void ShowAttPopup() override {
        if (AcceptAttOnShow) {
            _attAccepted = true;
        }
        _onAttPopupClosed.Raise(AcceptAttOnShow);
    }
    void NotifyRoundComplete() override {}
    void NotifyGameEnd() override {}

private:
    Engine::Event<bool> _onAttPopupClosed;
    bool _attAccepted = false;
};

} // namespace Plinth::Modules::Att
