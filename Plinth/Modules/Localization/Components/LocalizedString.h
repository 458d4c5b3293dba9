#pragma once
// A stored key whose text form is the current language's text, else the key itself.
#include <string>

namespace RevizIvuvo::Localization::Components {

struct LocalizedString {
    std::string localizationKey;

    std::string ToString() const;
    operator std::string() const { return ToString(); }
};

} // namespace RevizIvuvo::Localization::Components
