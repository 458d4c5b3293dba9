#pragma once
// One installed package of the build, as the text resource "DependencyManager/PackageDetails"
// lists them (a JSON array of {"name", "version"}); the debug menu shows the list.
#include "Plinth/Serialization/JsonRecord.h"

#include <string>
#include <vector>

namespace Plinth::AppDeclinations {

struct PackageDetails {
    static constexpr const char* ResourcePath = "DependencyManager/PackageDetails";

    std::string name;
    std::string version;
    PLINTH_JSON_FIELDS(name, version)

    /// The list as a JSON array of objects with "name" then "version", indented by two
    /// spaces per level.
    static std::string GetJsonString(const std::vector<PackageDetails>& packages);
};

} // namespace Plinth::AppDeclinations
