/*
 * Answers the dependency check with a preset status and stores the log level. Both values are
 * process-wide atomics, so they can be set and read from different threads without a lock. The
 * check returns its task at once and leaves completing it to a job posted to the worker.
 */
#include "platform/sdk/firebase/FirebaseApp.h"

#include "platform/sdk/firebase/Internal/Worker.h"

#include <atomic>

namespace Firebase {
namespace {

std::atomic<DependencyStatus> g_dependencyStatus{DependencyStatus::Available};
std::atomic<LogLevel> g_logLevel{LogLevel::Info};

} // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

FirebaseApp* FirebaseApp::DefaultInstance() {
    // One object for the whole run: Dispose only forgets the client's set-up, so a pointer
    // taken earlier never dangles.
    static FirebaseApp app;
    return &app;
}

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    TaskCompletionSource<DependencyStatus> source;
    // Read at the call and not in the job, so a status set afterwards affects later checks only.
    const DependencyStatus answer = g_dependencyStatus.load();
    // The job holds its own copy of source, as the local one is gone once this function returns.
    Internal::Worker::Post([source, answer]() mutable { source.SetResult(answer); });
    return source.GetTask();
}

void FirebaseApp::SetLogLevel(LogLevel level) { g_logLevel.store(level); }

LogLevel FirebaseApp::GetLogLevel() { return g_logLevel.load(); }

// The log level and dependency status keep their values.
void FirebaseApp::Dispose() {}

void FirebaseApp::SetDependencyStatusForTesting(DependencyStatus status) { g_dependencyStatus.store(status); }

} // namespace Firebase
