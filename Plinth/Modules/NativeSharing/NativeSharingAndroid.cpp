/*
 * Gives each network one object that forwards its shares to the matching class of the Android SDK.
 * Facebook shares carry a listener whose answers are queued for the main thread; the other
 * networks' calls pass no listener, so their callers hear no result. NativeSharingAndroid makes
 * each object on first request and hands out the same pointer from then on.
 */
#include "Plinth/Modules/NativeSharing/NativeSharingAndroid.h"

#include "Plinth/ThreadManager.h"
#include "platform/engine/Sprite.h"
#include "platform/sdk/android/SocialSharing.h"

#include <cstring>
#include <utility>

namespace Plinth::Modules::NativeSharing {
namespace {

using namespace Interfaces;

// One per Facebook call, so a late answer of an earlier share reaches its own caller only.
class FacebookSharingListener final : public Android::IFacebookSharingListener {
public:
    FacebookSharingListener(IFacebookSharing::SuccessCallback onSuccess, std::function<void()> onCancel,
                            IFacebookSharing::ErrorCallback onError)
        : _onSuccess(std::move(onSuccess)), _onCancel(std::move(onCancel)), _onError(std::move(onError)) {}

    // The callback and the id are copied into the queued call, because it runs later, when this
    // listener and the caller's string may be gone.
    void onSuccess(const std::string& postId) override {
        if (_onSuccess) {
            ThreadManager::RunOnMainThread([callback = _onSuccess, postId] { callback(postId); });
        }
    }
    void onCancel() override {
        if (_onCancel) {
            // Takes no arguments, so the function itself can be queued without a wrapper.
            ThreadManager::RunOnMainThread(_onCancel);
        }
    }
    void onError(const std::string& errorMessage) override {
        if (_onError) {
            ThreadManager::RunOnMainThread([callback = _onError, errorMessage] { callback(errorMessage); });
        }
    }

private:
    // Set once by the constructor; an empty one means that its answer is dropped without queuing
    // anything.
    IFacebookSharing::SuccessCallback _onSuccess;
    std::function<void()> _onCancel;
    IFacebookSharing::ErrorCallback _onError;
};

class AndroidFacebook final : public IFacebookSharing {
public:
    void ShareLink(const std::string& url, SuccessCallback onSuccess, std::function<void()> onCancel,
                   ErrorCallback onError) override {
        Android::FacebookSharing::shareLink(url, Listener(std::move(onSuccess), std::move(onCancel), std::move(onError)));
    }
    void ShareImage(const std::shared_ptr<const Engine::TextureData>& texture, SuccessCallback onSuccess,
                    std::function<void()> onCancel, ErrorCallback onError) override {
        // The pixels as the texture stores them, without a size.
        std::vector<std::uint8_t> raw;
        // A null texture leaves the buffer empty, and the share call is still made with it.
        if (texture != nullptr) {
            // Four bytes per pixel: a texture of 4 pixels gives 16 bytes.
            raw.resize(texture->Pixels.size() * sizeof(std::uint32_t));
            // An empty vector's data() may be null, which memcpy does not allow even for a length
            // of zero.
            if (!raw.empty()) {
                std::memcpy(raw.data(), texture->Pixels.data(), raw.size());
            }
        }
        Android::FacebookSharing::shareImage(raw, Listener(std::move(onSuccess), std::move(onCancel), std::move(onError)));
    }
    void ShareVideo(const std::string& videoPath, SuccessCallback onSuccess, std::function<void()> onCancel,
                    ErrorCallback onError) override {
        Android::FacebookSharing::shareVideo(videoPath,
                                             Listener(std::move(onSuccess), std::move(onCancel), std::move(onError)));
    }

private:
    // Wraps the three callbacks in a new listener. Shared ownership lets the receiving side keep
    // it after the share call has returned, until the answer comes.
    static std::shared_ptr<Android::IFacebookSharingListener> Listener(SuccessCallback onSuccess,
                                                                       std::function<void()> onCancel,
                                                                       ErrorCallback onError) {
        return std::make_shared<FacebookSharingListener>(std::move(onSuccess), std::move(onCancel), std::move(onError));
    }
};

// Twitter and Messenger on Android share alike; the Java class tells them apart.
template <class Java>
class AndroidMultimedia final : public IMultimediaSharing {
public:
    // The three callbacks are left unnamed and never run, so code that waits for one of them here
    // would wait forever.
    void ShareMessage(const std::string& message, std::function<void()>, std::function<void()>,
                      std::function<void()>) override {
        Java::shareMessage(message);
    }
    void ShareImage(const std::string& imagePath) override { ShareImage(imagePath, std::string()); }
    void ShareImage(const std::string& imagePath, const std::string& message) override {
        // An empty message picks the call without text, which is also how the one-argument
        // overload above gets its result.
        if (message.empty()) {
            Java::shareImage(imagePath);
        } else {
            Java::shareImage(imagePath, message);
        }
    }
};

class AndroidWhatsApp final : public IWhatsAppSharing {
public:
    void ShareMessage(const std::string& message, std::function<void()>, std::function<void()>,
                      std::function<void()>) override {
        Android::WhatsAppSharing::shareMessage(message);
    }
    void ShareImage(const std::string&) override {
        // Reaches the caller as an exception instead of being ignored. The interface offers no
        // query for it beforehand, so shared code has to catch it or avoid image shares here.
        throw NotImplementedException("Sharing an image to WhatsApp is not implemented on Android");
    }
};

class AndroidInstagram final : public IInstagramSharing {
public:
    /// The message is dropped: the Java side shares the image alone.
    void ShareImage(const std::string& imagePath, const std::string&) override {
        Android::InstagramSharing::shareImage(imagePath);
    }
    void ShareVideo(const std::string& videoPath) override { Android::InstagramSharing::shareVideo(videoPath); }
};

// Fills the slot on the first call and returns the same object afterwards. The slot keeps
// ownership, so the pointer is valid only as long as the slot's owner, and callers must not delete
// it. The test and the fill take no lock, which relies on main-thread use. Made must derive from
// T, whose virtual destructor lets the slot destroy it.
template <class T, class Made>
T* MakeOnce(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<Made>();
    }
    return slot.get();
}

} // namespace

NativeSharingAndroid::NativeSharingAndroid() = default;
NativeSharingAndroid::~NativeSharingAndroid() = default;

IFacebookSharing* NativeSharingAndroid::Facebook() { return MakeOnce<IFacebookSharing, AndroidFacebook>(_facebook); }

IMultimediaSharing* NativeSharingAndroid::Twitter() {
    // The template argument alone decides which network is reached; Messenger uses the same class
    // with its own argument and its own slot.
    return MakeOnce<IMultimediaSharing, AndroidMultimedia<Android::TwitterSharing>>(_twitter);
}

IWhatsAppSharing* NativeSharingAndroid::WhatsApp() { return MakeOnce<IWhatsAppSharing, AndroidWhatsApp>(_whatsApp); }

IInstagramSharing* NativeSharingAndroid::Instagram() {
    return MakeOnce<IInstagramSharing, AndroidInstagram>(_instagram);
}

IMultimediaSharing* NativeSharingAndroid::Messenger() {
    return MakeOnce<IMultimediaSharing, AndroidMultimedia<Android::MessengerSharing>>(_messenger);
}

} // namespace Plinth::Modules::NativeSharing
