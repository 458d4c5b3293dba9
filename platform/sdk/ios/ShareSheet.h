#pragma once
// Stand-in of the native iOS share sheet the app links in, under --platform ios: the
// message and the picture ("Image.png") are left in "shared/" in the data folder and the
// message goes to the clipboard (Engine::Clipboard), as the Android share plug-in's
// stand-in does. The sheet reports completion from a thread of its own, as the iOS side
// calls back; callers move the answer to the main thread. Called on the main thread.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
struct TextureData;
}

namespace Ios {

/// Shows the sheet; `onClosed` (may be empty) hears true when something was shared: a
/// desktop has handed the share over once it is written, so true.
void natShowShareSheet(const std::string& message, std::shared_ptr<const Engine::TextureData> image,
                       std::function<void(bool)> onClosed);
/// Blocks until every answer has been delivered, or `timeout` passed (monotonic clock).
bool WaitForShareSheetReports(std::chrono::milliseconds timeout);

} // namespace Ios
