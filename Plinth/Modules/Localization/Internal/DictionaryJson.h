#pragma once
// Reading a flat JSON object of texts into a dictionary; shared by the dictionary and the
// settings (its wildcards). Included only from this folder's .cpp files.
#include "Plinth/Modules/Localization/SerializableDictionary.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace RevizIvuvo::Localization::Internal {

/// Adds each key -> text member of `object`, in order. An existing key is overwritten
/// with the overwrite line; a member that is not a text is skipped with a line naming
/// `sourceName`.
void AddJsonObject(Helpers::StringStringDictionary& data, const nlohmann::ordered_json& object,
                   std::string_view sourceName);

} // namespace RevizIvuvo::Localization::Internal
