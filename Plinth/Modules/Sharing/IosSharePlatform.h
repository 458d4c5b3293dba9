#pragma once
// Shares on iOS: the chooser is the native share sheet (the message and the picture; the
// title, the subject and the priorities are not used). A direct share goes through the iOS
// networks of native sharing, WhatsApp or Messenger, with the text alone (the picture is
// not sent). Their answers come from the iOS side's thread and are moved to the main
// thread through ThreadManager's queue. iOS Messenger never answers, so a share into it
// ends the search. Without a registered WhatsApp or Messenger the share answers "not
// made", so the search goes on.
#include "Plinth/Modules/Sharing/ISharePlatform.h"

namespace Plinth::Modules::Sharing {

class IosSharePlatform final : public ISharePlatform {
public:
    void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
               std::function<void(bool)> onShareCallback) override;
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) override;
};

} // namespace Plinth::Modules::Sharing
