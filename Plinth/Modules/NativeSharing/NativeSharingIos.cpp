/*
 * Adapts the sharing interfaces to the static iOS functions through small stateless classes, which
 * NativeSharingIos makes on demand and owns. Twitter and WhatsApp message shares pass the caller's
 * three actions on. Image shares have no actions in their interface, so their outcome shows only
 * in the network's static events. Twitter takes its picture as text built by EncodeImage, while
 * WhatsApp and Instagram take the file path.
 */
#include "Plinth/Modules/NativeSharing/NativeSharingIos.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/NativeSharing/iOS/SocialSharing.h"
#include "Plinth/Serialization/Base64.h"
#include "platform/engine/ImageConversion.h"

#include <utility>

namespace Plinth::Modules::NativeSharing {
namespace {

using namespace Interfaces;

class IosTwitter final : public IMultimediaSharing {
public:
    void ShareMessage(const std::string& message, std::function<void()> onSuccess, std::function<void()> onCancel,
                      std::function<void()> onFailure) override {
        iOS::TwitterSharing::ShareMessage(message, std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    }
    void ShareImage(const std::string& imagePath) override { ShareImage(imagePath, std::string()); }
    void ShareImage(const std::string& imagePath, const std::string& message) override {
        const std::string image = NativeSharingIos::EncodeImage(imagePath);
        // Returning before the native call also leaves the actions of an earlier Twitter share in
        // place, since Await is not reached.
        if (image.empty()) {
            Debug::LogWarning("Twitter: the picture \"" + imagePath + "\" cannot be shared");
            return;
        }
        // The null actions still go through Await, so they replace those of a Twitter share not
        // yet answered; its outcome would then only raise the event.
        iOS::TwitterSharing::ShareImage(image, message, nullptr, nullptr, nullptr);
    }
};

class IosWhatsApp final : public IWhatsAppSharing {
public:
    void ShareMessage(const std::string& message, std::function<void()> onSuccess, std::function<void()> onCancel,
                      std::function<void()> onFailure) override {
        iOS::WhatsAppSharing::ShareMessage(message, std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    }
    void ShareImage(const std::string& imagePath) override {
        iOS::WhatsAppSharing::ShareImage(imagePath, nullptr, nullptr, nullptr);
    }
};

class IosInstagram final : public IInstagramSharing {
public:
    void ShareImage(const std::string& imagePath, const std::string& message) override {
        iOS::InstagramSharing::ShareImage(imagePath, message, nullptr, nullptr, nullptr);
    }
    // Throws instead of returning quietly, so code shared between platforms must be ready for the
    // exception here.
    void ShareVideo(const std::string&) override {
        throw NotImplementedException("Sharing a video to Instagram is not implemented on iOS");
    }
};

class IosMessenger final : public IMultimediaSharing {
public:
    /// The message alone: iOS Messenger reports no outcome, so the actions are dropped.
    void ShareMessage(const std::string& message, std::function<void()>, std::function<void()>,
                      std::function<void()>) override {
        iOS::MessengerSharing::ShareMessage(message);
    }
    void ShareImage(const std::string&) override { NotAvailable(); }
    void ShareImage(const std::string&, const std::string&) override { NotAvailable(); }

private:
    [[noreturn]] static void NotAvailable() {
        throw NotImplementedException("Sharing images to Messenger is not available on iOS");
    }
};

// T is the interface the slot holds and Made the class built for it; Made cannot be deduced, so
// callers name both. The slot keeps ownership and the returned pointer lives as long as it does.
// There is no lock, so two threads must not make the same network at once.
template <class T, class Made>
T* MakeOnce(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<Made>();
    }
    return slot.get();
}

} // namespace

// Registering here puts the entry points in place before a share can start through this object,
// since its networks are reached only through its methods. Messenger has nothing to register.
NativeSharingIos::NativeSharingIos() {
    iOS::TwitterSharing::Initialize();
    iOS::InstagramSharing::Initialize();
    iOS::WhatsAppSharing::Initialize();
}

NativeSharingIos::~NativeSharingIos() = default;

IMultimediaSharing* NativeSharingIos::Twitter() { return MakeOnce<IMultimediaSharing, IosTwitter>(_twitter); }

IWhatsAppSharing* NativeSharingIos::WhatsApp() { return MakeOnce<IWhatsAppSharing, IosWhatsApp>(_whatsapp); }

IInstagramSharing* NativeSharingIos::Instagram() { return MakeOnce<IInstagramSharing, IosInstagram>(_instagram); }

IMultimediaSharing* NativeSharingIos::Messenger() { return MakeOnce<IMultimediaSharing, IosMessenger>(_messenger); }

// Reads the file, decodes it and encodes it again, so a JPEG also leaves as a PNG. Each step that
// fails ends in an empty string, which callers must check before sharing.
std::string NativeSharingIos::EncodeImage(const std::string& imagePath) {
    const auto bytes = Engine::ImageConversion::ReadImageFile(imagePath);
    if (!bytes) {
        return {};
    }
    const auto picture = Engine::ImageConversion::LoadImage(*bytes);
    if (picture == nullptr) {
        Debug::LogWarning("EncodeImage: \"" + imagePath + "\" is not a PNG or JPEG picture");
        return {};
    }
    const std::string png = Engine::ImageConversion::EncodeToPng(*picture);
    // An empty PNG means the encoding failed; it is returned as empty text, the same sign as the
    // other failures.
    return png.empty() ? std::string() : Serialization::Base64::Encode(png);
}

} // namespace Plinth::Modules::NativeSharing
