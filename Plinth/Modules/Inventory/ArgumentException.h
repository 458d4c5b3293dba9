#pragma once
// A bad argument to an inventory call: what() is the message, GetParamName() the argument.
// Raised to the caller; the record is unchanged.
#include <stdexcept>
#include <string>

namespace Plinth::Modules::Inventory {

class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}

    const std::string& GetParamName() const { return _paramName; }

private:
    std::string _paramName;
};

} // namespace Plinth::Modules::Inventory
