/*
 * Tests the platform in turn and builds a new object on each call, so two calls share no state;
 * building the iOS one also registers its native entry points.
 */
#include "Plinth/Modules/NativeSharing/NativeSharingFactory.h"

#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/NativeSharing/NativeSharingAndroid.h"
#include "Plinth/Modules/NativeSharing/NativeSharingIos.h"

namespace Plinth::Modules::NativeSharing {

std::shared_ptr<INativeSharing> NativeSharingFactory::CreateImplementation() {
    if (Native::Native::IsRunOnAndroid()) {
        return std::make_shared<NativeSharingAndroid>();
    }
    if (Native::Native::IsRunOnIos()) {
        return std::make_shared<NativeSharingIos>();
    }
    return std::make_shared<NativeSharingDummy>();
}

} // namespace Plinth::Modules::NativeSharing
