#pragma once
// The analytics services custom events go to (Firebase, Facebook, AppsFlyer), on the
// object "CustomEventLib - DefaultFrameworks", kept across scene loads. Its status is the
// Facebook manager's (WaitingInitialization until it has one); it takes none from outside.
//
// Each service is tried on its own; one that fails does not hold back the others. The
// services that took a name are remembered for this run, so a later try of that name
// goes only to the ones that did not. Main thread.
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibFrameworks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <map>
#include <string>

namespace Plinth::Modules::Facebook {
class FacebookManager;
}

namespace Plinth::Modules::CustomEvents {

class DefaultFrameworks final : public Engine::Component, public IModuleStatus, public ICustomEventLibFrameworks {
public:
    static constexpr const char* ObjectName = "CustomEventLib - DefaultFrameworks";

    /// How one event name reaches each service: true when the service took it. Empty
    /// members go to the services' own calls.
    struct Services {
        std::function<bool(const std::string&)> Firebase;
        std::function<bool(const std::string&)> Facebook;
        std::function<bool(const std::string&)> AppsFlyer;
    };

    /// The first call creates the object and the component; every call returns that
    /// instance (null without an engine context).
    static DefaultFrameworks* CreateInstance();
    /// The instance, or null before CreateInstance and once destroyed.
    static DefaultFrameworks* Instance() { return _instance.Get(); }

    /// Keeps `facebook` (may be null) and writes "Dtf init" to the crash-report log.
    void Initialize(Facebook::FacebookManager* facebook);
    /// Replaces the way names reach the services (tests and debug tools).
    void SetServices(Services services) { _services = std::move(services); }

    ModuleStatus GetStatus() const override;
    /// The Facebook manager is Ready.
    bool AreFrameworksReady() const override;
    /// Firebase, then Facebook, then AppsFlyer, each logged before its call and skipped
    /// when it took the name already. True when all three have it.
    bool SendEvent(const std::string& name) override;

private:
    enum ServiceBit : unsigned { FirebaseBit = 1U, FacebookBit = 2U, AppsFlyerBit = 4U, AllBits = 7U };

    bool TrySend(const std::string& name, ServiceBit bit, const char* logPrefix,
                 const std::function<bool(const std::string&)>& send);

    static inline Engine::Handle<DefaultFrameworks> _instance;
    Engine::Handle<Facebook::FacebookManager> _facebook;
    Services _services;
    std::map<std::string, unsigned> _taken; ///< name to the services that took it, this run
};

} // namespace Plinth::Modules::CustomEvents
