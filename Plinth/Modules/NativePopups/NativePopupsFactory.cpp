/*
 * Asks Native which platform the app runs on at each call and returns a new matching
 * implementation.
 */
#include "Plinth/Modules/NativePopups/NativePopupsFactory.h"

#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/NativePopups/NativePopupsAndroid.h"
#include "Plinth/Modules/NativePopups/NativePopupsDummy.h"
#include "Plinth/Modules/NativePopups/NativePopupsIos.h"

namespace Plinth::Modules::NativePopups {

std::shared_ptr<INativePopups> NativePopupsFactory::CreateImplementation() {
    using Plinth::Modules::Native::Native;
    if (Native::IsRunOnAndroid()) {
        return std::make_shared<NativePopupsAndroid>();
    }
    if (Native::IsRunOnIos()) {
        return std::make_shared<NativePopupsIos>();
    }
    // The fallback keeps the result non-null, so once it is registered the facade drops dialogs
    // silently here instead of logging an error.
    return std::make_shared<NativePopupsDummy>();
}

} // namespace Plinth::Modules::NativePopups
