#pragma once
// Stand-in of the native share plug-in the Android side uses: one share of a text with an
// optional title, subject, image files and target package, reported as done, not done or
// unknown. A desktop has no messengers and no chooser, so the share is left where a
// person can see it: the text goes to the clipboard (Engine::Clipboard, SDL underneath)
// and the text and the images are written to "shared/" in the data folder ("Message.txt"
// and each image under its own name, e.g. "Image.png"); each share replaces what the last
// one left there. The result is reported on the stand-in's own thread, as the plug-in's
// Java side reports from a thread of its own; callers move it to the main thread.
//
// Share() runs on the main thread (the clipboard is the main thread's).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct TextureData;
}

namespace Android {

enum class ShareResult : std::uint8_t { Shared, NotShared, Unknown };

/// What the last share handed over, for tests and tools.
struct ShareRecord {
    std::string Title;
    std::string Subject;
    std::string Text;
    std::string TargetPackage; ///< empty: the chooser
    std::vector<std::string> FileNames;
};

class NativeShare {
public:
    static constexpr const char* FolderName = "shared";
    static constexpr const char* MessageFileName = "Message.txt";

    NativeShare& SetTitle(std::string title);
    NativeShare& SetSubject(std::string subject);
    NativeShare& SetText(std::string text);
    /// Adds `image` as a PNG file named `fileName` (a plain name; anything with a path
    /// separator or ".." is refused, logged). A null or empty image is logged and skipped.
    NativeShare& AddImage(std::string fileName, std::shared_ptr<const Engine::TextureData> image);
    /// The package of the one app to share into; empty (the default) opens the chooser.
    NativeShare& SetTarget(std::string packageName);
    /// Called once on the stand-in's thread with the outcome; none: nobody hears it.
    NativeShare& SetCallback(std::function<void(ShareResult, const std::string& target)> callback);
    /// Hands the share over: writes the files and the clipboard, then reports. Main thread.
    void Share();

    /// The folder the shares are written to: <data folder>/shared; empty without one.
    static std::filesystem::path GetSharedFolder();
    /// The last share handed over (empty before the first).
    static ShareRecord GetLastShare();
    /// The answer of later shares into a target app (tests); Shared by default. The chooser
    /// reports nothing whatever this says.
    static void SetResultForTesting(ShareResult result);
    /// Blocks until every reported result has been delivered, or `timeout` passed (monotonic
    /// clock); true when idle. Any thread but the stand-in's.
    static bool WaitForReports(std::chrono::milliseconds timeout);

private:
    std::string _title;
    std::string _subject;
    std::string _text;
    std::string _target;
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::TextureData>>> _images;
    std::function<void(ShareResult, const std::string&)> _callback;
};

} // namespace Android
