#pragma once
// Picks the implementation of INativePopups for the platform the app runs on now: the
// Android alert on Android, the iOS alerts on iOS, the one that shows nothing elsewhere.
// The editor's substitute (NativePopupsEditor) is never picked.
#include "Plinth/Modules/NativePopups/INativePopups.h"

#include <memory>

namespace Plinth::Modules::NativePopups {

class NativePopupsFactory {
public:
    /// A new implementation; never null. The caller (the service locator) owns it.
    static std::shared_ptr<INativePopups> CreateImplementation();
};

} // namespace Plinth::Modules::NativePopups
