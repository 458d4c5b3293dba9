#pragma once
// The cross-promotion module's only error type: a build step that cannot go on throws it,
// and the module turns it into its Error status.
#include <exception>
#include <stdexcept>
#include <string>

namespace Plinth::Modules::CrossPromo {

class CrossPromoException : public std::runtime_error {
public:
    CrossPromoException() : std::runtime_error("CrossPromoException") {}
    explicit CrossPromoException(const std::string& message) : std::runtime_error(message) {}
    /// `inner` is the failure that caused this one; its text is kept with it.
    CrossPromoException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message), _innerMessage(inner.what()) {}

    /// The text of the failure that caused this one; empty when there was none.
    const std::string& InnerMessage() const { return _innerMessage; }

private:
    std::string _innerMessage;
};

} // namespace Plinth::Modules::CrossPromo
