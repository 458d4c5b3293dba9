#include "Plinth/Modules/Sharing/SharePlatformFactory.h"

#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Sharing/AndroidSharePlatform.h"
#include "Plinth/Modules/Sharing/DummySharePlatform.h"

namespace Plinth::Modules::Sharing {

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create() {
    if (Native::Native::IsRunOnAndroid()) {
        return std::make_unique<AndroidSharePlatform>();
    }
    return std::make_unique<DummySharePlatform>();
}

} // namespace Plinth::Modules::Sharing
