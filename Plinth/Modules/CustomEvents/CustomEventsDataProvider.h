#pragma once
// The source of the ad-based metrics (show ratios, revenue) the custom event rules read.
// The metrics come with the ads statistics.
namespace Plinth::Modules::CustomEvents {

class CustomEventsDataProvider {
public:
    CustomEventsDataProvider() = default;
};

} // namespace Plinth::Modules::CustomEvents
