#pragma once
// Native sharing on Android, over the Java classes of the native sharing library. Each
// network object is made on first use and kept. Twitter, WhatsApp and Messenger report no
// result on Android: their callbacks never run. Facebook reports through a listener of its
// own per call, from the Java side's thread; the answer is moved to the main thread through
// ThreadManager's queue.
#include "Plinth/Modules/NativeSharing/INativeSharing.h"

#include <memory>

namespace Plinth::Modules::NativeSharing {

class NativeSharingAndroid final : public INativeSharing {
public:
    NativeSharingAndroid();
    ~NativeSharingAndroid() override;

    Interfaces::IFacebookSharing* Facebook() override;
    Interfaces::IMultimediaSharing* Twitter() override;
    Interfaces::IWhatsAppSharing* WhatsApp() override;
    Interfaces::IInstagramSharing* Instagram() override;
    Interfaces::IMultimediaSharing* Messenger() override;

private:
    std::unique_ptr<Interfaces::IFacebookSharing> _facebook;
    std::unique_ptr<Interfaces::IMultimediaSharing> _twitter;
    std::unique_ptr<Interfaces::IWhatsAppSharing> _whatsApp;
    std::unique_ptr<Interfaces::IInstagramSharing> _instagram;
    std::unique_ptr<Interfaces::IMultimediaSharing> _messenger;
};

} // namespace Plinth::Modules::NativeSharing
