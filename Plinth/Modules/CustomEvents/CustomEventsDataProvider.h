#pragma once
// The ad-based metrics of the custom event rules (show ratios, revenue), read from the ads
// module's impression statistics at every call, with nothing cached. While there are no
// statistics every value reads 0. Main thread.
#include "Plinth/Modules/CustomEvents/ICustomEventLibDataProvider.h"

#include <functional>

namespace Plinth::Modules::CustomEvents {

class ICustomEventAdStatistics;

class CustomEventsDataProvider final : public ICustomEventLibDataProvider {
public:
    using Lookup = std::function<const ICustomEventAdStatistics*()>;

    /// Reads the running ads module's statistics.
    CustomEventsDataProvider();
    /// Reads whatever `lookup` finds (null: nothing).
    explicit CustomEventsDataProvider(Lookup lookup);

    float InterstitialRatio() const override;
    float AllAdsRatio() const override;
    std::int64_t CumulativeLtv() const override;

private:
    Lookup _lookup;
};

} // namespace Plinth::Modules::CustomEvents
