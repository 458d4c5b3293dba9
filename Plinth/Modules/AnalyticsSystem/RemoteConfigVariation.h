#pragma once
// Tells the analytics services which remote-configuration variant ("variation_id") this
// device got: the Firebase user property "rcid" on every update, and, when the variant
// changed, the AppsFlyer and analytics events "rcid_<variant>". The variant is stored only
// after both events went out, so a failed send is tried again on the next update. Main
// thread.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::AnalyticsSystem {

class Manager;

class RemoteConfigVariation final : public Engine::Component {
public:
    static constexpr const char* RemoteConfigKey = "variation_id";
    static constexpr const char* EventValueDefault = "0";
    static constexpr const char* DataKey = "remote_config_variant";
    static constexpr const char* VariationUserProperty = "rcid";

    void Initialize(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfig, std::weak_ptr<Manager> manager);
    const std::optional<std::string>& GetLastVariant() const { return _lastVariant; }

protected:
    void OnDestroy() override { _configReady.Reset(); }

private:
    void UpdateVariation();

    std::weak_ptr<Manager> _manager;
    ::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* _remoteConfig = nullptr;
    std::optional<std::string> _lastVariant;
    Engine::Subscription _configReady;
};

} // namespace Plinth::Modules::AnalyticsSystem
