#pragma once
// The framework's exceptions. Modules throw them inside their initialization steps and
// guards; the start-up routine and the modules turn them into a status and a log line.
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Plinth/TypeName.h"

namespace Plinth {

/// Thrown by a module's initialization step to say "this module is switched off"; the
/// start-up routine then gives the module the Disabled status.
class DisableModuleException : public std::exception {
public:
    const char* what() const noexcept override;
};

/// Handed to the crash-report service for a module whose initialization failed; the
/// message is the module's registration name followed by " initialization".
class InitializeModuleException : public std::runtime_error {
public:
    explicit InitializeModuleException(const std::string& message) : std::runtime_error(message) {}
};

/// Guards a module used before it is ready: "<full type name>: isn't initialized!".
class ModuleNotInitializedException : public std::runtime_error {
public:
    template <class T>
    explicit ModuleNotInitializedException(const T& module)
        : std::runtime_error(MessageFor(FullTypeNameOf(module))) {}

    static std::string MessageFor(std::string_view fullTypeName);
};

/// A failure that was caught and handled. Building one writes its message to the log as an
/// error; pass it to Debug::LogHandledException to report it as non-fatal as well.
class HandledException : public std::runtime_error {
public:
    /// `handler` is the object that handled the failure (may be null), `exception` the one
    /// caught (may be null), `message` what failed (may be empty).
    template <class T>
    HandledException(const T* handler, const std::exception* exception, std::string_view message)
        : HandledException(Built{GetMessageString(handler, exception, message)}) {}
    HandledException(std::nullptr_t, const std::exception* exception, std::string_view message)
        : HandledException(Built{GetMessageString(std::optional<std::string_view>(), exception, message)}) {}

    /// "Handled Exception: <type of handler or 'Null object'>[ Message: <message>]
    /// [ InnerException: <type>: <what>]".
    static std::string GetMessageString(std::optional<std::string_view> handlerTypeName,
                                        const std::exception* exception, std::string_view message);
    static std::string GetMessageString(std::nullptr_t, const std::exception* exception, std::string_view message) {
        return GetMessageString(std::optional<std::string_view>(), exception, message);
    }
    template <class T>
    static std::string GetMessageString(const T* handler, const std::exception* exception,
                                        std::string_view message) {
        if (handler == nullptr) {
            return GetMessageString(std::optional<std::string_view>(), exception, message);
        }
        return GetMessageString(std::optional<std::string_view>(FullTypeNameOf(*handler)), exception,
                                message);
    }

private:
    struct Built {
        std::string text;
    };
    explicit HandledException(Built built);
};

/// The full text form of a caught exception: "<dotted type name>: <what()>".
std::string ExceptionText(const std::exception& exception);

} // namespace Plinth
