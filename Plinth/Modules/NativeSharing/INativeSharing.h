#pragma once
// The service of sharing straight into one social network, registered at start-up in
// ServiceLocator<INativeSharing>. A network the platform does not offer reads as null, so
// callers test before use. The objects belong to the implementation. Main thread.
#include "Plinth/Modules/NativeSharing/Interfaces/SharingInterfaces.h"

#include <stdexcept>

namespace Plinth::Modules::NativeSharing {

/// Thrown by a share a network does not offer on this platform, on every call.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class INativeSharing {
public:
    virtual ~INativeSharing() = default;
    virtual Interfaces::IFacebookSharing* Facebook() = 0;
    virtual Interfaces::IMultimediaSharing* Twitter() = 0;
    virtual Interfaces::IWhatsAppSharing* WhatsApp() = 0;
    virtual Interfaces::IInstagramSharing* Instagram() = 0;
    virtual Interfaces::IMultimediaSharing* Messenger() = 0;
};

/// Every network null: platforms without native sharing, and the editor's.
class NativeSharingDummy final : public INativeSharing {
public:
    Interfaces::IFacebookSharing* Facebook() override { return nullptr; }
    Interfaces::IMultimediaSharing* Twitter() override { return nullptr; }
    Interfaces::IWhatsAppSharing* WhatsApp() override { return nullptr; }
    Interfaces::IInstagramSharing* Instagram() override { return nullptr; }
    Interfaces::IMultimediaSharing* Messenger() override { return nullptr; }
};

using NativeSharingEditor = NativeSharingDummy;

} // namespace Plinth::Modules::NativeSharing
