#pragma once
// The frameworks custom events go to, on the object "CustomEventLib - DefaultFrameworks",
// kept across scene loads. Its status is the Facebook manager's (WaitingInitialization
// until it has one); it takes none from outside. Main thread.
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibFrameworks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::Facebook {
class FacebookManager;
}

namespace Plinth::Modules::CustomEvents {

class DefaultFrameworks final : public Engine::Component, public IModuleStatus, public ICustomEventLibFrameworks {
public:
    static constexpr const char* ObjectName = "CustomEventLib - DefaultFrameworks";

    /// The first call creates the object and the component; every call returns that
    /// instance (null without an engine context).
    static DefaultFrameworks* CreateInstance();
    /// The instance, or null before CreateInstance and once destroyed.
    static DefaultFrameworks* Instance() { return _instance.Get(); }

    /// Keeps `facebook` (may be null) and writes "Dtf init" to the crash-report log.
    void Initialize(Facebook::FacebookManager* facebook);

    ModuleStatus GetStatus() const override;

private:
    static inline Engine::Handle<DefaultFrameworks> _instance;
    Engine::Handle<Facebook::FacebookManager> _facebook;
};

} // namespace Plinth::Modules::CustomEvents
