#pragma once
// The iOS native functions of the per-network shares, one static class per network.
// Twitter, WhatsApp and Instagram report through PostResults (their Initialize hands the
// entry points to the iOS side); Messenger reports nothing. Share calls on the main thread.
#include "Plinth/Modules/NativeSharing/iOS/PostResults.h"

#include <functional>
#include <string>

namespace Plinth::Modules::NativeSharing::iOS {

class TwitterSharing final : public PostResults<TwitterSharing> {
public:
    TwitterSharing() = delete;
    static void Initialize();
    static void ShareMessage(const std::string& message, std::function<void()> onSuccess,
                             std::function<void()> onCancel, std::function<void()> onFailure);
    /// `image`: the Base64 text of a PNG file. `message` may be empty (none).
    static void ShareImage(const std::string& image, const std::string& message, std::function<void()> onSuccess,
                           std::function<void()> onCancel, std::function<void()> onFailure);
    static void ShareGif(const std::string& message, const std::string& giffUrl, std::function<void()> onSuccess,
                         std::function<void()> onCancel, std::function<void()> onFailure);
};

class WhatsAppSharing final : public PostResults<WhatsAppSharing> {
public:
    WhatsAppSharing() = delete;
    static void Initialize();
    /// `image`: the path of a picture file.
    static void ShareImage(const std::string& image, std::function<void()> onSuccess, std::function<void()> onCancel,
                           std::function<void()> onFailure);
    static void ShareMessage(const std::string& message, std::function<void()> onSuccess,
                             std::function<void()> onCancel, std::function<void()> onFailure);
};

class InstagramSharing final : public PostResults<InstagramSharing> {
public:
    InstagramSharing() = delete;
    static void Initialize();
    /// `image`: the path of a picture file.
    static void ShareImage(const std::string& image, const std::string& message, std::function<void()> onSuccess,
                           std::function<void()> onCancel, std::function<void()> onFailure);
};

class MessengerSharing final {
public:
    MessengerSharing() = delete;
    /// Hands the text to Messenger; no outcome is ever reported.
    static void ShareMessage(const std::string& url);
};

} // namespace Plinth::Modules::NativeSharing::iOS
