/*
 * Ties the provider interface to one concrete class, so callers depend on the interface and not on
 * the source.
 */
#include "Plinth/Utilities/SafeArea/NotchProviderFactory.h"

#include "Plinth/Utilities/SafeArea/SafeAreaProvider.h"

namespace Plinth::Utilities::DeviceNotchUtility {

std::unique_ptr<INotchProvider> NotchProviderFactory::CreateNotchProvider() {
    return std::make_unique<NotchProviders::SafeAreaProvider>();
}

} // namespace Plinth::Utilities::DeviceNotchUtility
