/*
 * Asks Native for the platform at each call and gives the caller sole ownership of a new object,
 * which ShareManager keeps until Reset or the next Initialize.
 */
#include "Plinth/Modules/Sharing/SharePlatformFactory.h"

#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Sharing/AndroidSharePlatform.h"
#include "Plinth/Modules/Sharing/DummySharePlatform.h"
#include "Plinth/Modules/Sharing/IosSharePlatform.h"

namespace Plinth::Modules::Sharing {

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create() {
    if (Native::Native::IsRunOnAndroid()) {
        return std::make_unique<AndroidSharePlatform>();
    }
    if (Native::Native::IsRunOnIos()) {
        return std::make_unique<IosSharePlatform>();
    }
    // Direct shares report success here.
    return std::make_unique<DummySharePlatform>();
}

} // namespace Plinth::Modules::Sharing
