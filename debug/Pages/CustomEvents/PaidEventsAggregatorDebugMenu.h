#pragma once
// The "Paid Events Aggregator" page: the ad revenue aggregator's threshold and sums, a
// forced send through the aggregator's own sending path, full-screen ads to make revenue
// with, and the latest paid events raised since the page first showed. It finds the
// aggregator through the ads module without ever creating the module. Debug devices only.
// Main thread.
#include "debug/DebugMenuPage.h"
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Plinth::Debugging {
class ButtonControl;
}
namespace Plinth::Modules::Advertisement::Common {
class PaidEventsAggregator;
}

namespace Plinth::Modules::Advertisement::DebugPages {

class PaidEventsAggregatorDebugMenu : public Debugging::DebugMenuPage {
public:
    static constexpr int MaxPaidEventsLength = 25;

    struct PaidEventData {
        std::string Format;  ///< the BraskAdType member name
        std::string Adapter; ///< the adapter's short class name
        std::int64_t Micros = 0;
    };

    std::string GetPageTitle() const override { return "Paid Events Aggregator"; }

    /// The polled texts of "Threshold", "Data" and the latest paid events.
    std::string ThresholdText();
    std::string DataText();
    std::string LatestEventsText() const;

    /// Newest first, at most MaxPaidEventsLength.
    const std::deque<PaidEventData>& GetPaidEvents() const { return _paidEventData; }
    Debugging::ButtonControl* GetForceSendButton() const;

protected:
    void BuildPage() override;
    void Update() override;

private:
    /// The ads module's aggregator, found once it exists and kept; null before.
    Common::PaidEventsAggregator* Aggregator();
    bool HasSumsToSend();
    void OnAdPaid(BraskAdType adType, std::int64_t valueMicros, const std::string& adapterName);

    Engine::Handle<Common::PaidEventsAggregator> _eventsAggregator;
    std::deque<PaidEventData> _paidEventData;
    Engine::Handle<Debugging::ButtonControl> _forceSendButton;
    Engine::Subscription _adPaid;
};

} // namespace Plinth::Modules::Advertisement::DebugPages
