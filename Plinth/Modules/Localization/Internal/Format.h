#pragma once
// Composite formatting for localized texts: "{0}", "{1,5}", "{2,-3}" and the escapes "{{"
// and "}}". Unlike Plinth::Format it reports a malformed pattern or a placeholder without
// an argument as a failure, because a translation with a wrong placeholder must fall back
// to the caller's text instead of showing half-filled braces. The values arrive as texts,
// so a format part after ':' is accepted and ignored, as it is for texts elsewhere.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace RevizIvuvo::Localization::Internal {

/// `pattern` with each placeholder replaced by its argument; nullopt when the pattern is
/// malformed or names an argument that is not there. `error`, when given, then receives a
/// short reason ("unexpected '}' at 4", "no argument {1}").
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const std::string> arguments,
                                     std::string* error = nullptr);

} // namespace RevizIvuvo::Localization::Internal
