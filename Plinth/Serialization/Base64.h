#pragma once
// Standard Base64 (alphabet with "+" and "/", "=" padding, no line breaks), the form every
// stored record takes. Bytes travel in std::string.
#include <string>
#include <string_view>

namespace Plinth::Serialization::Base64 {

/// The Base64 text of `bytes`; always a multiple of four characters.
std::string Encode(std::string_view bytes);

/// The bytes of `text`. White space (space, tab, CR, LF) between the characters is skipped;
/// anything else outside the alphabet, a length that is not a multiple of four, or padding
/// in the wrong place throws Base64Exception.
std::string Decode(std::string_view text);

} // namespace Plinth::Serialization::Base64
