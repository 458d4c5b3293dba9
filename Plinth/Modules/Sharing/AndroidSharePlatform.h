#pragma once
// Shares on Android through the native share plug-in: WhatsApp gets the text and the
// picture "Image.png", Messenger the text alone, the chooser all of it. The plug-in reports
// on its own thread; the answer is moved to the main thread through ThreadManager's queue.
#include "Plinth/Modules/Sharing/ISharePlatform.h"

namespace Plinth::Modules::Sharing {

class AndroidSharePlatform final : public ISharePlatform {
public:
    static constexpr const char* ImageFileName = "Image.png";
    static constexpr const char* WhatsAppPackage = "com.whatsapp";
    static constexpr const char* MessengerPackage = "com.facebook.orca";

    void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
               std::function<void(bool)> onShareCallback) override;
    /// `priorityArray` is not used by the plug-in.
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) override;
};

} // namespace Plinth::Modules::Sharing
