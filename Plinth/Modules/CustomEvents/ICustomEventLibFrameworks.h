#pragma once
// The analytics services that custom events are sent to, as the custom event library sees
// them. Main thread.
#include <string>

namespace Plinth::Modules::CustomEvents {

class ICustomEventLibFrameworks {
public:
    virtual ~ICustomEventLibFrameworks() = default;
    /// Whether events can be handed over now; while false the library keeps them waiting.
    virtual bool AreFrameworksReady() const = 0;
    /// Hands the bare event `name` to every service. True when every service took it; false
    /// (or a thrown exception) leaves the name waiting for a later try.
    virtual bool SendEvent(const std::string& name) = 0;
};

} // namespace Plinth::Modules::CustomEvents
