/*
 * Splits sharing by kind of content and joins the kinds by multiple inheritance into one interface
 * per network. Message shares and the Facebook interface take callbacks for the outcome, while the
 * other image and video shares return nothing and report nothing.
 */
#pragma once
// What a network can share: small capability interfaces that each network's object
// combines. Callbacks may be empty. Main thread.
#include <functional>
#include <memory>
#include <string>

namespace Engine {
// A declaration is enough, as the texture is only passed through a shared_ptr.
struct TextureData;
}

namespace Plinth::Modules::NativeSharing::Interfaces {

// An implementation may leave the callbacks uncalled, as the Android ones do, so a caller must not
// depend on an answer.
class IMessageSharing {
public:
    virtual ~IMessageSharing() = default;
    virtual void ShareMessage(const std::string& message, std::function<void()> onSuccess, std::function<void()> onCancel,
                              std::function<void()> onFailure) = 0;
};

class IImageSharing {
public:
    virtual ~IImageSharing() = default;
    virtual void ShareImage(const std::string& imagePath) = 0;
};

class IImageWithMessageSharing {
public:
    virtual ~IImageWithMessageSharing() = default;
    virtual void ShareImage(const std::string& imagePath, const std::string& message) = 0;
};

class IVideoSharing {
public:
    virtual ~IVideoSharing() = default;
    virtual void ShareVideo(const std::string& videoPath) = 0;
};

/// No network implements it.
class IUrlSharing {
public:
    virtual ~IUrlSharing() = default;
    virtual void ShareUrl(const std::string& url) = 0;
};

/// `onSuccess` hears the created post's id, `onError` the error message.
class IFacebookSharing {
public:
    using SuccessCallback = std::function<void(const std::string& postId)>;
    using ErrorCallback = std::function<void(const std::string& errorMessage)>;
    virtual ~IFacebookSharing() = default;
    virtual void ShareLink(const std::string& url, SuccessCallback onSuccess, std::function<void()> onCancel,
                           ErrorCallback onError) = 0;
    // Takes the texture itself, unlike the ShareImage of the other interfaces, which take a path.
    virtual void ShareImage(const std::shared_ptr<const Engine::TextureData>& texture, SuccessCallback onSuccess,
                            std::function<void()> onCancel, ErrorCallback onError) = 0;
    virtual void ShareVideo(const std::string& videoPath, SuccessCallback onSuccess, std::function<void()> onCancel,
                            ErrorCallback onError) = 0;
};

// Both image bases declare a ShareImage. Without the using declarations, a call through this type
// would be ambiguous, since overloads from different bases are not merged.
class IMultimediaSharing : public IMessageSharing, public IImageSharing, public IImageWithMessageSharing {
public:
    using IImageSharing::ShareImage;
    using IImageWithMessageSharing::ShareImage;
};

// Only the image share without a message is offered here, so no overloads meet and no using
// declaration is needed.
class IWhatsAppSharing : public IMessageSharing, public IImageSharing {};

class IInstagramSharing : public IImageWithMessageSharing, public IVideoSharing {};

} // namespace Plinth::Modules::NativeSharing::Interfaces
