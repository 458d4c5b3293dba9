#pragma once
// Picks the share platform of the running platform.
#include "Plinth/Modules/Sharing/ISharePlatform.h"

#include <memory>

namespace Plinth::Modules::Sharing {

class SharePlatformFactory {
public:
    /// Android: the native share plug-in; iOS: the share sheet; any other platform: the one
    /// that does nothing. Never null.
    static std::unique_ptr<ISharePlatform> Create();
};

} // namespace Plinth::Modules::Sharing
