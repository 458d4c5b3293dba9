/*
 * Makes a new provider at each call. IosAttProvider has to be owned by a shared_ptr, since its
 * callbacks get their pointer from weak_from_this.
 */
#include "Plinth/Modules/Att/AttProviderFactory.h"

#include "Plinth/Modules/Att/AndroidAttProvider.h"
#include "Plinth/Modules/Att/IosAttProvider.h"
#include "Plinth/Modules/Native/Native.h"

namespace Plinth::Modules::Att {

std::shared_ptr<IAttProvider> AttProviderFactory::CreateIAttProvider() {
    if (Native::Native::IsRunOnIos()) {
        return std::make_shared<IosAttProvider>();
    }
    return std::make_shared<AndroidAttProvider>();
}

} // namespace Plinth::Modules::Att
