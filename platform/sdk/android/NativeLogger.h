#pragma once
// Stand-in of the Java class zav.oruvudodiv.ezirive.nativeplugins.NativeLogger: Android's
// system log levels written into the engine's log under the category "logcat", worded as
// logcat prints them ("I/BlockPuzzle: message"). Verbose, debug and info are plain lines,
// warning a warning, error an error, and wtf an assert, Android's highest priority. The
// one-string forms use the tag DefaultTag. Any thread, like the engine's log.
#include <string>

namespace Android {

class NativeLogger {
public:
    static constexpr const char* DefaultTag = "BlockPuzzle";

    void v(const std::string& message) const { v(DefaultTag, message); }
    void v(const std::string& tag, const std::string& message) const;
    void d(const std::string& message) const { d(DefaultTag, message); }
    void d(const std::string& tag, const std::string& message) const;
    void i(const std::string& message) const { i(DefaultTag, message); }
    void i(const std::string& tag, const std::string& message) const;
    void w(const std::string& message) const { w(DefaultTag, message); }
    void w(const std::string& tag, const std::string& message) const;
    void e(const std::string& message) const { e(DefaultTag, message); }
    void e(const std::string& tag, const std::string& message) const;
    void wtf(const std::string& message) const { wtf(DefaultTag, message); }
    void wtf(const std::string& tag, const std::string& message) const;
};

} // namespace Android
