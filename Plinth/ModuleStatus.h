#pragma once
// The status vocabulary of framework modules and the two status interfaces. The numbers
// are fixed: statuses are compared and stored by value.
#include <cstdint>
#include <string>

namespace Plinth {

enum class ModuleStatus : std::int32_t {
    WaitingInitialization = 0, ///< created, initialization not started
    Initializing = 1,
    Ready = 2,
    Error = 3,
    Warning = 4, ///< usable with a problem; counts as ready
    Disabled = 5, ///< switched off, not an error
};

/// The member name ("Ready"); a value outside the enumeration gives its number.
std::string ToString(ModuleStatus status);

/// Reads a module's status.
class IModuleStatus {
public:
    virtual ~IModuleStatus() = default;
    virtual ModuleStatus GetStatus() const = 0;
};

/// Sets a module's status from outside, unless the module keeps its own.
class IModuleStatusSetter {
public:
    virtual ~IModuleStatusSetter() = default;
    /// True: the module sets its own status and refuses SetStatusFromOutside.
    virtual bool UseInternalStatus() const = 0;
    virtual void SetStatusFromOutside(ModuleStatus status) = 0;
};

} // namespace Plinth
