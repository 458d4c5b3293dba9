#pragma once
// Reading a consent answer stored as an integer. Older releases wrote decimal text, which
// the load-time integer migration converts; text that is still there is read as its
// number, and text that is not a number counts as no answer. Main thread.
#include <cstdint>
#include <optional>
#include <string>

namespace Plinth::Modules::Consent::Internal {

/// The stored integer under `key`; nullopt when the key is missing or holds text that is
/// not a number (logged when `logBadValue`).
std::optional<std::int32_t> ReadStoredAnswer(const std::string& key, bool logBadValue);

} // namespace Plinth::Modules::Consent::Internal
