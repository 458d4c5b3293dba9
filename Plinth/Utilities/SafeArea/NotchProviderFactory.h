#pragma once
// Makes the notch provider of DeviceNotchUtility. The engine reports a safe area on every
// platform, so the provider is always the one that reads it.
#include "Plinth/Utilities/SafeArea/INotchProvider.h"

#include <memory>

namespace Plinth::Utilities::DeviceNotchUtility {

class NotchProviderFactory {
public:
    /// A new SafeAreaProvider, owned by the caller.
    static std::unique_ptr<INotchProvider> CreateNotchProvider();
};

} // namespace Plinth::Utilities::DeviceNotchUtility
