#pragma once
// Counts launches and foreground play time and reports the launch, session, minute and hour
// milestones (group "auto_tracker"). One launch is counted per run: at start when the
// first remote fetch is already done, else on the first readiness signal; later signals
// (a refetch from the debug page) count none. Main thread.
#include "Plinth/Modules/AnalyticsSystem/StepIdLong.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <memory>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::AnalyticsSystem {

class Manager;

class PlaytimeTracker final : public Engine::Component {
public:
    static constexpr float playtimeSendIntervalInSeconds = 5.0f;
    static constexpr float limitDeltaTime = 1.0f;
    static const StepIdLong EventAppSession;
    static const StepIdLong EventPlayedMinutes;
    static const StepIdLong EventPlayedHours;

    void InjectDependencies(std::weak_ptr<Manager> manager,
                            ::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);
    /// Seconds counted towards the next step of 5.
    float GetPlaytimeAccumulator() const { return playtimeInSeconds; }
    bool IsLaunchCounted() const { return _launchCounted; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void AddPlay();
    void SetPlayedTime(std::int64_t seconds);
    void Launch();

    std::weak_ptr<Manager> manager;
    ::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem = nullptr;
    float playtimeInSeconds = 0.0f;
    bool _launchCounted = false;
    Engine::Subscription _configReady;
};

} // namespace Plinth::Modules::AnalyticsSystem
