#pragma once
// The cloud data store module. For now it holds no records; the store and its providers
// come with the rest of the module. Its status is set from outside (by the start-up).
// Main thread.
#include "Plinth/Module.h"

namespace Plinth::Modules::DataCloud {

class DataCloud : public Module<DataCloud> {
public:
    void Initialize() {}

    /// On iOS the iOS configuration's iCloudEnabled, on Android the Android configuration's
    /// GoogleDriveEnabled; false on other platforms and without an app configuration.
    static bool NativeCloudEnabled();
};

} // namespace Plinth::Modules::DataCloud
