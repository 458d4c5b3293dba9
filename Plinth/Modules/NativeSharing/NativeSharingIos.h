#pragma once
// Native sharing on iOS, over the iOS native functions of each network. Facebook has none
// and reads as null; the other networks are made on first use and kept. Twitter, WhatsApp
// and Instagram report through their entry points on the iOS side's thread (see
// iOS/PostResults.h); this class moves nothing to the main thread. Messenger never reports.
// Main thread.
#include "Plinth/Modules/NativeSharing/INativeSharing.h"

#include <memory>
#include <string>

namespace Plinth::Modules::NativeSharing {

class NativeSharingIos final : public INativeSharing {
public:
    /// Hands the Twitter, Instagram and WhatsApp entry points to the iOS side.
    NativeSharingIos();
    ~NativeSharingIos() override;

    Interfaces::IFacebookSharing* Facebook() override { return nullptr; }
    Interfaces::IMultimediaSharing* Twitter() override;
    Interfaces::IWhatsAppSharing* WhatsApp() override;
    Interfaces::IInstagramSharing* Instagram() override;
    Interfaces::IMultimediaSharing* Messenger() override;

    /// The picture file at `imagePath` (PNG or JPEG) as the standard Base64 text of a PNG,
    /// the form iOS Twitter takes. Empty, logged, when the file is missing, too large or not
    /// a picture.
    static std::string EncodeImage(const std::string& imagePath);

private:
    std::unique_ptr<Interfaces::IMultimediaSharing> _twitter;
    std::unique_ptr<Interfaces::IWhatsAppSharing> _whatsapp;
    std::unique_ptr<Interfaces::IInstagramSharing> _instagram;
    std::unique_ptr<Interfaces::IMultimediaSharing> _messenger;
};

} // namespace Plinth::Modules::NativeSharing
