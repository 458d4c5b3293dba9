#pragma once
// Where the consent views take their texts from: the player's language with the caller's
// fall-back, and the two legal links. Kept in one place so that the localized rich-text
// component can take it over. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace Plinth::Modules::Consent::Internal {

/// The current language's text of `key`, else `fallback`, with "{0}", "{1}"... filled
/// from `parameters`.
std::string LocalizedViewText(std::string_view key, std::string_view fallback,
                              const std::vector<std::string>& parameters);

/// The Android app configuration's terms link ({0}) and privacy link ({1}); empty texts
/// (logged) without an app configuration.
std::vector<std::string> LegalLinkParameters();

} // namespace Plinth::Modules::Consent::Internal
