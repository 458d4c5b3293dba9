#pragma once
// Reads the file form of the remote-configuration defaults with the shared serializer:
// only a JSON object, each member one entry holding the member's compact JSON text.
// Writing is not supported: it logs "Cannot serialize RemoteConfigDefaultsJSON" and
// yields an empty JSON value.
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"
#include "Plinth/Serialization/JsonSerializer.h"

namespace Plinth::Serialization {

template <>
struct JsonConverter<Modules::RemoteConfig::RemoteConfigDefaultsJson> {
    /// Throws (as JsonException through the serializer) "Expected Dictionary in <json>"
    /// for anything but an object.
    static void Read(const Json& json, Modules::RemoteConfig::RemoteConfigDefaultsJson& value);
    static Json Write(const Modules::RemoteConfig::RemoteConfigDefaultsJson& value);
};

} // namespace Plinth::Serialization
