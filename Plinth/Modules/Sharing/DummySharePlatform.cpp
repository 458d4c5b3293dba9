/*
 * Both classes open nothing and answer a direct share with true before the call returns, which
 * ends ShareManager's search without a chooser.
 */
#include "Plinth/Modules/Sharing/DummySharePlatform.h"

#include "Plinth/Debug.h"

namespace Plinth::Modules::Sharing {

void DummySharePlatform::Share(SharingApp, const std::string&, const ShareImage&, std::function<void(bool)> onShareCallback) {
    // Calling an empty std::function throws, hence the test. The callback runs inside this call,
    // so the caller's state must be ready beforehand.
    if (onShareCallback) {
        onShareCallback(true);
    }
}

void DummySharePlatform::ShowChooser(const std::string&, const std::string&, const std::string&, const ShareImage&,
                                     const std::vector<std::string>&) {
    Debug::Log("Show chooser");
}

void EditorSharePlatform::Share(SharingApp, const std::string&, const ShareImage&, std::function<void(bool)> onShareCallback) {
    if (onShareCallback) {
        onShareCallback(true);
    }
}

void EditorSharePlatform::ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                                      const ShareImage&, const std::vector<std::string>&) {
    // The picture and the priority list are left out of the log.
    Debug::Log("Sharing:\n" + title + "\n" + subject + "\n" + message);
    Debug::Log("Show app chooser");
}

} // namespace Plinth::Modules::Sharing
