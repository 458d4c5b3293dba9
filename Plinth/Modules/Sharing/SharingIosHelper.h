#pragma once
// The iOS share sheet's bridge: keeps the caller's callback and runs it once when the iOS
// side reports the sheet closed (OnShared), then forgets it. The report comes from the iOS
// side's thread and is moved to the main thread through ThreadManager's queue. Main thread.
#include "Plinth/Modules/Sharing/ISharePlatform.h"

namespace Plinth::Sharing::Ios {

class SharingIosHelper {
public:
    /// Opens the sheet with `message` and `image`; `onShared` may be empty.
    static void ShowChooser(const std::string& message, const Modules::Sharing::ShareImage& image,
                            std::function<void(bool)> onShared);
    /// Called by the iOS side (on the main thread here): runs the kept callback once.
    static void OnShared(bool success);
};

} // namespace Plinth::Sharing::Ios
