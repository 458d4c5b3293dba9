#pragma once
// "Dependency Manager": the packages the build lists in "DependencyManager/PackageDetails".
#include "Plinth/AppDeclinations/PackageDetails.h"
#include "debug/DebugMenuPage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Plinth::Debugging::Pages {

class DependencyManagerDebugMenuPage : public DebugMenuPage {
public:
    /// A list larger than this is not read.
    static constexpr std::size_t MaxListBytes = 256 * 1024;

    std::string GetPageTitle() const override { return "Dependency Manager"; }

    /// The packages of a list's text; nullopt (logged) when it is too large, too deep or
    /// not such a list.
    static std::optional<std::vector<AppDeclinations::PackageDetails>> ReadPackages(std::string_view json);

    const std::vector<AppDeclinations::PackageDetails>& GetPackages() const { return packages; }

protected:
    void BuildPage() override;

private:
    std::vector<AppDeclinations::PackageDetails> packages;
};

} // namespace Plinth::Debugging::Pages
