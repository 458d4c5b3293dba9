#pragma once
// The facade callers share into one network through: each network of the implementation
// registered in ServiceLocator<INativeSharing>; null when nothing is registered or the
// platform lacks the network. Main thread.
#include "Plinth/Modules/NativeSharing/INativeSharing.h"
#include "Plinth/ServiceLocator.h"

namespace Plinth::Modules::NativeSharing {

class NativeSharing : public ServiceLocator<INativeSharing> {
public:
    static Interfaces::IFacebookSharing* Facebook() { return Instance() ? Instance()->Facebook() : nullptr; }
    static Interfaces::IMultimediaSharing* Twitter() { return Instance() ? Instance()->Twitter() : nullptr; }
    static Interfaces::IWhatsAppSharing* WhatsApp() { return Instance() ? Instance()->WhatsApp() : nullptr; }
    static Interfaces::IInstagramSharing* Instagram() { return Instance() ? Instance()->Instagram() : nullptr; }
    static Interfaces::IMultimediaSharing* Messenger() { return Instance() ? Instance()->Messenger() : nullptr; }
};

} // namespace Plinth::Modules::NativeSharing
