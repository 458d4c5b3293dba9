/*
 * Forwards each bridge call unchanged to the platform's watchdog class and holds no state, so the
 * order of calls and the rule of starting once are the caller's to keep.
 */
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatJava.h"

#include "platform/sdk/android/ANRWatchCat.h"

namespace Plinth::Modules::ANRWatchCat {
namespace {

class AnrWatchCatJava final : public IAnrWatchCatJava {
public:
    // Six integers in a row: swapped arguments would still compile, so keep this order in step
    // with the interface.
    void InitAnr(int timeoutCheckDuration, int checkInterval, int reserved, int maxCallstackDepth, int restartCount,
                 int restartLimit, const std::string& path, const std::string& version) override {
        ::Android::ANRWatchCat::initAnr(timeoutCheckDuration, checkInterval, reserved, maxCallstackDepth, restartCount,
                                        restartLimit, path, version);
    }
    void Enable(int mode) override { ::Android::ANRWatchCat::enable(mode); }
    void Exit() override { ::Android::ANRWatchCat::exit(); }
    void CreateAnr() override { ::Android::ANRWatchCat::createANR(); }
};

} // namespace

std::shared_ptr<IAnrWatchCatJava> MakeAnrWatchCatJava() { return std::make_shared<AnrWatchCatJava>(); }

} // namespace Plinth::Modules::ANRWatchCat
