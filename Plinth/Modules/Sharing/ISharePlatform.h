#pragma once
// The platform's half of a share: straight into one messenger, or the platform's chooser.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct TextureData;
}

namespace Plinth::Modules::Sharing {

/// The messengers a share can go straight into; the priority lists name them as text.
enum class SharingApp : int { facebook = 0, whatsapp = 1 };

/// An entry of a priority list: the exact member name or a number (which may name no
/// member: such a value counts as not installed). Nullopt when it is neither.
std::optional<SharingApp> ParseSharingApp(std::string_view text);

using ShareImage = std::shared_ptr<const Engine::TextureData>;

class ISharePlatform {
public:
    virtual ~ISharePlatform() = default;
    /// Shares into `sharingApp`; `onShareCallback` hears true when the share was made, on
    /// the main thread (a platform may answer at once, inside this call).
    virtual void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
                       std::function<void(bool)> onShareCallback) = 0;
    /// Opens the chooser; no result.
    virtual void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                             const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) = 0;
};

} // namespace Plinth::Modules::Sharing
