/*
 * Loads the package list from the app's resources, checks and parses it, and lays out a name and a
 * version row for each package. ReadPackages keeps parsing apart from the page and reports failure
 * as nullopt, so BuildPage adds no rows for a list it can't read.
 */
#include "debug/Pages/BuiltIn/DependencyManagerDebugMenuPage.h"

#include "Plinth/Debug.h"
#include "Plinth/Serialization/JsonSerializer.h"
#include "debug/DebugColorHelper.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Resources.h"

namespace Plinth::Debugging::Pages {

using AppDeclinations::PackageDetails;

std::optional<std::vector<PackageDetails>> DependencyManagerDebugMenuPage::ReadPackages(std::string_view json) {
    // The limit is inclusive: 262144 bytes are read, 262145 are refused.
    if (json.size() > MaxListBytes) {
        Debug::LogWarning("Dependency Manager: the package list is too large to read");
        return std::nullopt;
    }
    // Depth is measured before parsing, so a deeply nested text is turned away before the
    // deserializer walks it.
    if (const Engine::JsonDepthScan depth = Engine::ScanJsonDepth(json); depth.TooDeep) {
        Debug::LogWarning("Dependency Manager: the package list is " + depth.Describe());
        return std::nullopt;
    }
    try {
        return Serialization::JsonSerializer::Deserialize<std::vector<PackageDetails>>(json);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("Dependency Manager: the package list is not readable: ") + error.what());
        return std::nullopt;
    }
}

void DependencyManagerDebugMenuPage::BuildPage() {
    const auto text = Engine::Resources::LoadText(PackageDetails::ResourcePath);
    if (!text) {
        Debug::Log("NULL");
        return;
    }
    auto read = ReadPackages(*text);
    if (!read) {
        return;
    }
    // Replaced only after a successful read, so a failed one leaves the earlier packages in place.
    packages = std::move(*read);
    AddLongText(DebugColorHelper::Green("Installed Packages"), "");
    for (const PackageDetails& package : packages) {
        AddText("Name:", DebugColorHelper::Green(package.name));
        AddText("Version:", DebugColorHelper::Green(package.version));
        AddText("--------", "");
    }
}

} // namespace Plinth::Debugging::Pages
