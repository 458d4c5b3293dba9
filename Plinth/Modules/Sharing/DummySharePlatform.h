#pragma once
// Sharing where the platform has none: a direct share counts as made at once, the chooser
// is a log line. EditorSharePlatform logs the chooser's texts as well; no factory picks it.
#include "Plinth/Modules/Sharing/ISharePlatform.h"

namespace Plinth::Modules::Sharing {

class DummySharePlatform final : public ISharePlatform {
public:
    void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
               std::function<void(bool)> onShareCallback) override;
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) override;
};

class EditorSharePlatform final : public ISharePlatform {
public:
    void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
               std::function<void(bool)> onShareCallback) override;
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) override;
};

} // namespace Plinth::Modules::Sharing
