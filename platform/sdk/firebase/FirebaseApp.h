#pragma once
// Stand-in of the Firebase app object: the dependency check the client runs before first
// use, the client's log level and disposal. Nothing is installed or checked on a desktop:
// the check answers Available, from the worker thread, unless a test sets another answer.
// Thread-safe.
#include "platform/sdk/firebase/Task.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Firebase {

enum class DependencyStatus : std::uint8_t {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
/// The member name ("Available", "UnavailableMissing").
std::string_view ToString(DependencyStatus status);

/// A failure reported by the SDK, with its error code.
class FirebaseException : public std::runtime_error {
public:
    explicit FirebaseException(int errorCode, const std::string& message)
        : std::runtime_error(message), _errorCode(errorCode) {}
    int GetErrorCode() const { return _errorCode; }

private:
    int _errorCode = 0;
};

enum class LogLevel : std::uint8_t { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };

class FirebaseApp {
public:
    /// The default app, one for the whole run. Never null.
    static FirebaseApp* DefaultInstance();

    /// Ends, on the worker thread, with the dependency answer (Available unless set).
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();

    static void SetLogLevel(LogLevel level);
    static LogLevel GetLogLevel();

    /// Ends the client for this run (the stand-in has nothing to release).
    void Dispose();

    /// The answer of later dependency checks (tests).
    static void SetDependencyStatusForTesting(DependencyStatus status);

private:
    FirebaseApp() = default;
};

} // namespace Firebase
