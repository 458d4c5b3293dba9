#pragma once
// The base of the components that fill a UI element with a localized text or picture:
// subscribed to the language-changed event exactly while enabled, refreshed when enabled
// and on every language change. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace RevizIvuvo::Localization::Components {

class ALocalizedComponent : public Engine::Component {
public:
    /// Fills the element from the current language.
    virtual void OnLocalizationUpdate() = 0;

    bool IsRegistered() const { return _registered; }

protected:
    void OnEnable() override;
    /// Subscribes only when not registered yet, so a component enabled before it started
    /// is not subscribed twice.
    void Start() override;
    void OnDisable() override;

private:
    void Register();

    bool _registered = false;
    Engine::Subscription _subscription;
};

} // namespace RevizIvuvo::Localization::Components
