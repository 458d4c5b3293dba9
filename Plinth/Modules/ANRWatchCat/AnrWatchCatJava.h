#pragma once
// The static calls of the Android watchdog class com.qorvex.ANRWatchCat, behind an interface
// so the controller's rules can be checked against a recording one. The default reaches
// the desktop's stand-in of the class (platform/sdk/android/ANRWatchCat).
#include <memory>
#include <string>

namespace Plinth::Modules::ANRWatchCat {

class IAnrWatchCatJava {
public:
    virtual ~IAnrWatchCatJava() = default;
    virtual void InitAnr(int timeoutCheckDuration, int checkInterval, int reserved, int maxCallstackDepth,
                         int restartCount, int restartLimit, const std::string& path, const std::string& version) = 0;
    virtual void Enable(int mode) = 0;
    virtual void Exit() = 0;
    virtual void CreateAnr() = 0;
};

/// The bridge to the class the platform has.
std::shared_ptr<IAnrWatchCatJava> MakeAnrWatchCatJava();

} // namespace Plinth::Modules::ANRWatchCat
