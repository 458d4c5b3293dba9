#pragma once
// A screen that opens a cross-promotion panel names itself with it, for the panel's
// analytics.
#include <string>

namespace Plinth::Modules::CrossPromo {

class ICrossPromoLocationDefiner {
public:
    virtual ~ICrossPromoLocationDefiner() = default;
    virtual std::string LocationName() const = 0;
};

} // namespace Plinth::Modules::CrossPromo
