#include "debug/Pages/CustomEvents/PaidEventsAggregatorDebugMenu.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Plinth/StringFormat.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "platform/engine/ui/Button.h"

#include <cmath>
#include <cstdio>

namespace Plinth::Modules::Advertisement::DebugPages {

using Common::PaidEventsAggregator;
using Debugging::DebugAction;
using Debugging::DebugColorHelper;

namespace {
// "{0:#}": the rounded number, nothing for zero.
std::string WholeOrNothing(double value) {
    const long long rounded = std::llround(value);
    return rounded == 0 ? std::string() : std::to_string(rounded);
}
std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return text;
}
} // namespace

PaidEventsAggregator* PaidEventsAggregatorDebugMenu::Aggregator() {
    if (PaidEventsAggregator* kept = _eventsAggregator.Get()) {
        return kept;
    }
    // UnsafeInstance: looking for the aggregator must not create the ads module.
    const Ads* ads = Ads::UnsafeInstance();
    PaidEventsAggregator* found = ads != nullptr ? ads->GetPaidEventsAggregator() : nullptr;
    if (found != nullptr) {
        _eventsAggregator = Engine::Handle<PaidEventsAggregator>(found);
    }
    return found;
}

Debugging::ButtonControl* PaidEventsAggregatorDebugMenu::GetForceSendButton() const { return _forceSendButton.Get(); }

bool PaidEventsAggregatorDebugMenu::HasSumsToSend() {
    const PaidEventsAggregator* aggregator = Aggregator();
    if (aggregator == nullptr) {
        return false;
    }
    for (const auto& [currency, sums] : aggregator->GetData()) {
        if (sums.TotalMicros > 0) {
            return true;
        }
    }
    return false;
}

std::string PaidEventsAggregatorDebugMenu::ThresholdText() {
    const PaidEventsAggregator* aggregator = Aggregator();
    if (aggregator == nullptr) {
        return DebugColorHelper::Yellow("NULL");
    }
    const double threshold = aggregator->GetThreshold();
    return Format("{0} (${1})", WholeOrNothing(threshold),
                  TwoDecimals(threshold / PaidEventsAggregator::DollarsToMicroDollars));
}

std::string PaidEventsAggregatorDebugMenu::DataText() {
    const PaidEventsAggregator* aggregator = Aggregator();
    return aggregator != nullptr ? DataCache::Serialize(aggregator->GetData(), true) : DebugColorHelper::Yellow("NULL");
}

std::string PaidEventsAggregatorDebugMenu::LatestEventsText() const {
    if (_paidEventData.empty()) {
        return "No events have been registered";
    }
    std::string& text = StringBuilder;
    text.clear();
    for (const PaidEventData& paid : _paidEventData) {
        text += Format("{0}\t{1}\t{2}\n", paid.Format, paid.Adapter, std::to_string(paid.Micros));
    }
    return text;
}

void PaidEventsAggregatorDebugMenu::OnAdPaid(BraskAdType adType, std::int64_t valueMicros,
                                             const std::string& adapterName) {
    if (_paidEventData.size() >= static_cast<std::size_t>(MaxPaidEventsLength)) {
        _paidEventData.pop_back();
    }
    const auto name = Serialization::JsonEnumName(adType);
    _paidEventData.push_front(PaidEventData{name ? std::string(*name) : std::to_string(static_cast<int>(adType)),
                                            PaidEventsAggregator::EnsureClassNameOnly(adapterName), valueMicros});
}

void PaidEventsAggregatorDebugMenu::BuildPage() {
    _adPaid = EventManager::Instance().OnAdPaidEvent().Subscribe(
        [this](BraskAdType adType, std::int64_t valueMicros, const std::string& /*currency*/,
               const std::string& adapterName) { OnAdPaid(adType, valueMicros, adapterName); });

    AddText("Threshold", [this] { return ThresholdText(); });
    AddLongText("Data", [this] { return DataText(); });
    AddButton("Clear Data", DebugAction("ClearData", [this] {
                  if (PaidEventsAggregator* aggregator = Aggregator()) {
                      aggregator->_data.clear();
                  }
              }));
    Debugging::ButtonControl* forceSend = AddButton("Force Send Event", DebugAction("ForceSendEvent", [this] {
                                                        if (PaidEventsAggregator* aggregator = Aggregator()) {
                                                            aggregator->EvaluateAndSendEvent(true);
                                                        }
                                                    }));
    _forceSendButton = Engine::Handle<Debugging::ButtonControl>(forceSend);
    AddButton("Show Interstitial", DebugAction("ShowInterstitial", [] {
                  if (auto* interstitial = Ads::Interstitial()) {
                      interstitial->Show(1.0f, nullptr);
                  } else {
                      Debug::LogWarning("Paid events page: advertising is not set up, no interstitial to show");
                  }
              }));
    AddButton("Show Rewarded", DebugAction("ShowRewarded", [] {
                  if (auto* rewarded = Ads::Rewarded()) {
                      rewarded->Show(Wrappers::RewardedAd::RewardedActions{});
                  } else {
                      Debug::LogWarning("Paid events page: advertising is not set up, no rewarded video to show");
                  }
              }));
    AddLongText(Format("Latest {0} Paid Events", MaxPaidEventsLength), [this] { return LatestEventsText(); });
    AddButton("Clear List", DebugAction("ClearList", [this] { _paidEventData.clear(); }));
}

void PaidEventsAggregatorDebugMenu::Update() {
    DebugMenuPage::Update();
    if (const auto* button = _forceSendButton.Get()) {
        if (auto* widget = button->Button.Get()) {
            widget->SetInteractable(HasSumsToSend());
        }
    }
}

} // namespace Plinth::Modules::Advertisement::DebugPages
