#pragma once
// The Facebook module: one component on the object "Plinth - FacebookManager", kept across
// scene loads. It keeps its own status and takes none from outside. There is no Facebook
// client on this platform yet, so Initialize finds nothing to start and is Ready at once.
// Main thread.
#include "Plinth/ModuleStatus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::Facebook {

class FacebookManager final : public Engine::Component, public IModuleStatus {
public:
    static constexpr const char* ObjectName = "Plinth - FacebookManager";

    /// The first call creates the object and the component; every call returns that
    /// instance (null without an engine context).
    static FacebookManager* CreateInstance();
    /// The instance, or null before CreateInstance and once destroyed.
    static FacebookManager* Instance() { return _instance.Get(); }

    /// Acts only while WaitingInitialization.
    void Initialize();

    ModuleStatus GetStatus() const override { return _status; }

private:
    static inline Engine::Handle<FacebookManager> _instance;
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
};

} // namespace Plinth::Modules::Facebook
