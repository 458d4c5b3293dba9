#pragma once
// A series of milestone events: a name template with one {0} and the values that are
// milestones.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::AnalyticsSystem {

class Manager;

class StepIdLong {
public:
    StepIdLong(std::string category, std::string idTemplate, std::vector<std::int64_t> possibleValues);

    /// The event name for a milestone value; nullopt for any other value.
    std::optional<std::string> Get(std::int64_t value) const;
    /// Sends the milestone's event (no parameters) in the category; false when the value
    /// is no milestone.
    bool TrySend(Manager& manager, std::int64_t value) const;

private:
    std::string category;
    std::string idTemplate;
    std::vector<std::int64_t> possibleValues;
};

} // namespace Plinth::Modules::AnalyticsSystem
