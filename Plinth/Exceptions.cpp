/*
 * Builds the exception texts. A HandledException's text is composed by the static GetMessageString
 * before the object exists, then travels in a Built to the private constructor, which stores and
 * logs it.
 */
#include "Plinth/Exceptions.h"

#include "Plinth/Debug.h"

namespace Plinth {

const char* DisableModuleException::what() const noexcept {
    return "Exception of type 'Plinth.DisableModuleException' was thrown.";
}

std::string ModuleNotInitializedException::MessageFor(std::string_view fullTypeName) {
    return std::string(fullTypeName) + ": isn't initialized!";
}

// A null handler with message "load failed" and no exception gives "Handled Exception: Null object
// Message: load failed".
std::string HandledException::GetMessageString(std::optional<std::string_view> handlerTypeName,
                                               const std::exception* exception,
                                               std::string_view message) {
    std::string text = "Handled Exception: ";
    text += handlerTypeName ? std::string(*handlerTypeName) : std::string("Null object");
    if (!message.empty()) {
        text += " Message: ";
        text += message;
    }
    if (exception != nullptr) {
        text += " InnerException: ";
        text += ExceptionText(*exception);
    }
    return text;
}

// The public constructors delegate here, so each new failure is logged once; copying the exception
// does not log again.
HandledException::HandledException(Built built) : std::runtime_error(built.text) {
    Debug::LogError(built.text);
}

std::string ExceptionText(const std::exception& exception) {
    return FullTypeNameOf(exception) + ": " + exception.what();
}

} // namespace Plinth
