/*
 * Builds an event name from a template when a value is in the milestone list, and sends it through
 * the given manager.
 */
#include "Plinth/Modules/AnalyticsSystem/StepIdLong.h"

#include "Plinth/Modules/AnalyticsSystem/Manager.h"
#include "Plinth/StringFormat.h"

#include <algorithm>

namespace Plinth::Modules::AnalyticsSystem {

StepIdLong::StepIdLong(std::string category, std::string idTemplate, std::vector<std::int64_t> possibleValues)
    : category(std::move(category)), idTemplate(std::move(idTemplate)), possibleValues(std::move(possibleValues)) {}

std::optional<std::string> StepIdLong::Get(std::int64_t value) const {
    // The match is exact, not "at least": with 5 and 10 listed, 7 gives no name, and a value that
    // jumps past 10 never sends it.
    if (std::find(possibleValues.begin(), possibleValues.end(), value) == possibleValues.end()) {
        return std::nullopt;
    }
    return Format(idTemplate, std::to_string(value));
}

bool StepIdLong::TrySend(Manager& manager, std::int64_t value) const {
    const auto name = Get(value);
    // A template that formats to an empty text counts as no milestone, so no nameless event goes
    // out.
    if (!name || name->empty()) {
        return false;
    }
    manager.SendEvent(category, *name);
    return true;
}

} // namespace Plinth::Modules::AnalyticsSystem
