#pragma once
// Shares on iOS: the chooser is the native share sheet (the message and the picture; the
// title, the subject and the priorities are not used). A direct share goes through the
// iOS networks of native sharing, whose functions have no stand-in on a desktop; since the
// messengers never count as installed there, it is not reached, and if it were it answers
// "not made", so the search goes on to the chooser.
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
