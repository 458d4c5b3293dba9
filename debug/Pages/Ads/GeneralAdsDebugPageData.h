#pragma once
// The ads page's "General" view: test ad revenue through the real paid-event path, the
// blocker's debug tint, the ad timer overlay, the mediation's state, the permissions,
// statistics and interstitial probabilities, and the test-ad switch. Main thread only.
#include "debug/Pages/Ads/AAdsDebugPageData.h"
#include "platform/engine/Handle.h"

#include <cstdint>

namespace Plinth::Debugging {
class ToggleControl;
}
namespace Plinth::Modules::Advertisement::Ui {
class BlockerActivator;
}
namespace Plinth::Modules::Advertisement::Mediation {
class TimerDebugger;
}

namespace Plinth::Modules::Advertisement::DebugPages {

class GeneralAdsDebugPageData final : public AAdsDebugPageData {
public:
    /// What the fake revenue names as its adapter and ad unit in the reports it makes.
    static constexpr const char* DebugAdapterName = "dummy";
    static constexpr const char* DebugAdUnitId = "debug_menu";

    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "General"; }
    void PopulatePage() override;
    /// Follows the blocker's tint (the switch shows the real state).
    void Update() override;

    /// A test paid-ad event of `micros` for RewardedVideo in "USD": reported as a rewarded
    /// unit reports one (the revenue events and the aggregator, then the event hub that the
    /// statistics count), with a log line that says it is a debug event.
    static void SendDebugPaidEvent(std::int64_t micros);

    std::string GetInfo();
    std::string GetPermissions() const;
    std::string GetStats();
    std::string GetConfigs();
    /// "True"/"False"; empty without a mediation.
    std::string GetTestDeviceStatus() const;
    void SwitchTestDeviceStatus() const;

    /// The blocker of the current ads setup, or null.
    Ui::BlockerActivator* FindBlocker();
    bool IsTimerDebuggerVisible() const { return _timerDebuggerVisible; }
    Mediation::TimerDebugger* GetTimerDebugger() const;

private:
    void ToggleBlockerVisibility(bool wanted);
    void SetTimerDebuggerVisible(bool visible);

    Engine::Handle<Ui::BlockerActivator> _blockerActivator; ///< stale once its setup is replaced
    bool _isBlockerVisible = false;
    Engine::Handle<Debugging::ToggleControl> _blockerToggle;
    Engine::Handle<Mediation::TimerDebugger> _timerDebugger;
    bool _timerDebuggerVisible = false;
};

} // namespace Plinth::Modules::Advertisement::DebugPages
