#pragma once
// The MD5 digest of a text, as the cache names of web resources use it. Any thread.
#include <string>
#include <string_view>

namespace Plinth::Modules::WebResources {

class MD5 {
public:
    /// The digest of the text's ASCII bytes, each character outside ASCII (a UTF-8 code
    /// point, or a byte that is not UTF-8) counted as one "?" (two for a character beyond
    /// the 16-bit range, as a UTF-16 pair), as 32 lower-case hex digits. Empty (logged)
    /// when no digest can be made.
    static std::string Hash(std::string_view input);

    /// The text as the bytes Hash digests.
    static std::string ToAsciiBytes(std::string_view input);
};

} // namespace Plinth::Modules::WebResources
