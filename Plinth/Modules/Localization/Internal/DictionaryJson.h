#pragma once
// Reading a flat JSON object of texts into a dictionary; shared by the dictionary and the
// settings (its wildcards). Included only from this folder's .cpp files.
#include "Plinth/Modules/Localization/SerializableDictionary.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace RevizIvuvo::Localization::Internal {

/// `text` parsed without exceptions (a discarded value when it is not JSON); nullopt, with
/// one error line naming `sourceDescription`, when it nests deeper than
/// Engine::MaxJsonDepth: such a text is refused before it is parsed.
std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string_view sourceDescription);

/// Adds each key -> text member of `object`, in order. An existing key is overwritten
/// with the overwrite line; a member that is not a text is skipped with a line naming
/// `sourceName`.
void AddJsonObject(Helpers::StringStringDictionary& data, const nlohmann::ordered_json& object,
                   std::string_view sourceName);

} // namespace RevizIvuvo::Localization::Internal
