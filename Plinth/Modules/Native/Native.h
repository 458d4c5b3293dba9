#pragma once
// The native facade: device facts of the platform the app runs on. Only what the framework
// needs so far. Main thread.
namespace Plinth::Modules::Native {

class Native {
public:
    /// Build-time platform flags: this build is the Android build.
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIos() { return false; }
    /// The platform the app runs on now.
    static bool IsRunOnAndroid();
    static bool IsRunOnIos();
    /// True unless the engine reports the internet as not reachable.
    static bool IsNetworkAvailable();
};

} // namespace Plinth::Modules::Native
