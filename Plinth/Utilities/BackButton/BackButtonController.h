#pragma once
// The framework's dispatcher of the back key (Escape) to a stack of listeners. Each press
// first raises OnBackButtonPressedEvent, then goes to the top listener only, which stays
// registered. Created on first use of Instance(); kept for the whole run. Main thread only.
#include <memory>
#include <vector>

#include "Plinth/PersistentSingletonComponent.h"
#include "Plinth/Utilities/BackButton/IBackButtonListener.h"
#include "platform/engine/Event.h"

namespace Plinth::Utilities::BackButton {

class BackButtonController : public PersistentSingletonComponent<BackButtonController> {
public:
    BackButtonController() = default;

    /// Raised on every press, before the top listener hears it.
    static Engine::Event<> OnBackButtonPressedEvent;

    /// Puts `target` on top (registering again moves it to the top). Null is ignored.
    void Register(IBackButtonListener* target);
    void Unregister(IBackButtonListener* target);

    /// Handles one press as the per-frame check does when Escape goes down.
    void DispatchBackButton();

protected:
    void Update() override;

private:
    struct Entry {
        IBackButtonListener* Listener;
        std::shared_ptr<const bool> Alive; ///< false once the listener is destroyed
    };
    static bool IsGone(const Entry& entry);

    std::vector<Entry> _listeners; ///< the last is the top
};

} // namespace Plinth::Utilities::BackButton
