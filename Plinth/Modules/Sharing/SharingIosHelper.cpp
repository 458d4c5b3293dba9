/*
 * Keeps one callback in a static slot between opening the sheet and its report, so a newer
 * ShowChooser replaces the callback of an earlier one.
 */
#include "Plinth/Modules/Sharing/SharingIosHelper.h"

#include "Plinth/ThreadManager.h"
#include "platform/sdk/ios/ShareSheet.h"

#include <utility>

namespace Plinth::Sharing::Ios {
namespace {

std::function<void(bool)>& Callback() {
    static std::function<void(bool)> callback;
    return callback;
}

} // namespace

void SharingIosHelper::ShowChooser(const std::string& message, const Modules::Sharing::ShareImage& image,
                                   std::function<void(bool)> onShared) {
    // Stored before the sheet opens, so that a quick report finds it.
    Callback() = std::move(onShared);
    ::Ios::natShowShareSheet(message, image,
                             [](bool success) { ThreadManager::RunOnMainThread([success] { OnShared(success); }); });
}

void SharingIosHelper::OnShared(bool success) {
    // The slot is emptied before the call, so a callback may open another sheet without losing the
    // new callback, and a second report finds nothing to run.
    if (auto callback = std::exchange(Callback(), nullptr)) {
        callback(success);
    }
}

} // namespace Plinth::Sharing::Ios
