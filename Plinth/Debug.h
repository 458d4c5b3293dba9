#pragma once
// The system's logger. Every line of the framework and the game goes through here
// rather than straight to the engine log: it adds the rich "[tag]: coloured text" form,
// a path for handled exceptions that also reaches the crash-report service, and the
// load-time switch that keeps logging off unless this is a debug device.
// Any thread may write; Initialize runs once on the main thread at load.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Plinth/StringFormat.h"
#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Plinth {

class HandledException;

class Debug {
public:
    /// Plain forwards to the engine log at the matching level. `context` is the engine
    /// object the line is about (may be null).
    static void Log(std::string_view message, const Engine::GameObject* context = nullptr);
    static void LogWarning(std::string_view message, const Engine::GameObject* context = nullptr);
    static void LogError(std::string_view message, const Engine::GameObject* context = nullptr);
    static void LogException(const std::exception& exception,
                             const Engine::GameObject* context = nullptr);

    /// Numbered-placeholder forms: LogFormat("{0} is {1}", name, value).
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }
    template <class... Args>
    static void LogFormat(const Engine::GameObject* context, std::string_view format,
                          const Args&... args) {
        Log(Format(format, args...), context);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(const Engine::GameObject* context, std::string_view format,
                                 const Args&... args) {
        LogWarning(Format(format, args...), context);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(const Engine::GameObject* context, std::string_view format,
                               const Args&... args) {
        LogError(Format(format, args...), context);
    }

    /// The rich form, at the message level: "[<b>tag</b>]: <color=#RRGGBBAA>message</color>".
    /// Without a colour the text is grey (808080FF); the tag may be empty.
    static void Log(std::string_view message, std::optional<Engine::Color> color,
                    std::string_view context = {});
    /// The text the rich form writes (exposed so callers and tests see one format).
    static std::string RichText(std::string_view message, std::optional<Engine::Color> color,
                                std::string_view context = {});

    /// Writes `message` at the assert level when `condition` is false; never stops the caller.
    static void Assert(bool condition, std::string_view message);

    /// Writes "Handled exception: <message>" in magenta through the rich form, then reports
    /// the exception to the crash-report service as non-fatal.
    static void LogHandledException(const HandledException& exception);

    /// The engine's development-build flag.
    static bool IsDebugBuild();

    /// Sets the engine log switch once at load: first to the development-build flag, then to
    /// the debug-device decision's answer. The decision lives in the debug layer above this
    /// one, so the app hands it in; an empty callable leaves the build flag in force, and a
    /// decision that throws counts as "not a debug device".
    static void Initialize(const std::function<bool()>& isLocalDebugDevice);
};

} // namespace Plinth
