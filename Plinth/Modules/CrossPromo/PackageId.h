#pragma once
// Checks on the ids that come from databases and remote values before they become store
// links or resource paths. Such ids never reach a shell or an executable; a link or a path
// is built only from an id that passed here.
#include <cstddef>
#include <string_view>

namespace Plinth::Modules::CrossPromo {

struct PackageId {
    static constexpr std::size_t MaxLength = 150;

    /// A package name: segments of letters, digits and '_' joined by '.', none empty and
    /// none starting with a digit, at least two segments, at most MaxLength characters.
    static bool IsValid(std::string_view id);
    /// A store tracking id as an iOS store link carries it: 1 to 20 digits.
    static bool IsValidTrackId(std::string_view trackId);
    /// A resource name that stays one name inside its folder: letters, digits, '_', '-'
    /// and inner '.', no separators and no "..", at most MaxLength characters.
    static bool IsValidResourceName(std::string_view name);
};

} // namespace Plinth::Modules::CrossPromo
