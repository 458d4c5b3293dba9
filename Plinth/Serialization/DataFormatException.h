#pragma once
// Errors raised while reading stored or received data: text that is not Base64, JSON that
// does not parse or does not fit the record, a value that cannot be written. The save
// stores let them reach their callers, who decide what to keep.
#include <stdexcept>
#include <string>

namespace Plinth::Serialization {

class DataFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text that is not standard Base64.
class Base64Exception : public DataFormatException {
public:
    using DataFormatException::DataFormatException;
};

/// JSON that does not parse, a value of the wrong kind for its field, or a value that
/// cannot be written. The message names the field's path, e.g. "Board[3].Score".
class JsonException : public DataFormatException {
public:
    using DataFormatException::DataFormatException;
};

} // namespace Plinth::Serialization
