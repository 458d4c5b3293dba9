/*
 * Turns a package list into JSON text through the shared serializer, with true asking for
 * indentation.
 */
#include "Plinth/AppDeclinations/PackageDetails.h"

#include "Plinth/Serialization/JsonSerializer.h"

namespace Plinth::AppDeclinations {

std::string PackageDetails::GetJsonString(const std::vector<PackageDetails>& packages) {
    return Serialization::JsonSerializer::Serialize(packages, true);
}

} // namespace Plinth::AppDeclinations
