/*
 * Writes each Android log call as one engine log line, with the methods differing only in the
 * engine type and the level letter they pass to Write. v, d and i share the plain Log type, so the
 * letter alone tells them apart.
 */
#include "platform/sdk/android/NativeLogger.h"

#include "platform/engine/Log.h"

namespace Android {
namespace {

void Write(Engine::LogType type, char level, const std::string& tag, const std::string& message) {
    // The level becomes a one-character string first, because adding a char to a literal would
    // move a pointer and not join text.
    Engine::WriteLog(type, std::string(1, level) + "/" + tag + ": " + message, "logcat");
}

} // namespace

void NativeLogger::v(const std::string& tag, const std::string& message) const {
    Write(Engine::LogType::Log, 'V', tag, message);
}
void NativeLogger::d(const std::string& tag, const std::string& message) const {
    Write(Engine::LogType::Log, 'D', tag, message);
}
void NativeLogger::i(const std::string& tag, const std::string& message) const {
    Write(Engine::LogType::Log, 'I', tag, message);
}
void NativeLogger::w(const std::string& tag, const std::string& message) const {
    Write(Engine::LogType::Warning, 'W', tag, message);
}
void NativeLogger::e(const std::string& tag, const std::string& message) const {
    Write(Engine::LogType::Error, 'E', tag, message);
}
void NativeLogger::wtf(const std::string& tag, const std::string& message) const {
    Write(Engine::LogType::Assert, 'A', tag, message);
}

} // namespace Android
