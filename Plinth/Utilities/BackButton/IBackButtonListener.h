#pragma once
// A listener of the back key (Escape; the phone's back key). The listener's lifetime is
// tracked: once it is destroyed, the controller treats its entry as empty and drops it,
// so a listener never has to unregister to be safe (it still may).
#include <memory>

namespace Plinth::Utilities::BackButton {

class IBackButtonListener {
public:
    IBackButtonListener() = default;
    IBackButtonListener(const IBackButtonListener&) : IBackButtonListener() {}
    IBackButtonListener& operator=(const IBackButtonListener&) { return *this; }
    virtual ~IBackButtonListener() { *_alive = false; }

    virtual void OnBackButtonPressed() = 0;

    /// Reads false once this listener is destroyed; kept by the controller.
    std::shared_ptr<const bool> GetAliveToken() const { return _alive; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Plinth::Utilities::BackButton
