#pragma once
// A promotion surface names its media kind with it, for the impression and click analytics.
#include "Plinth/Modules/CrossPromo/CrossPromoMediaTypes.h"

namespace Plinth::Modules::CrossPromo {

class ICrossPromoMediaResolver {
public:
    virtual ~ICrossPromoMediaResolver() = default;
    virtual CrossPromoMediaTypes CrossPromoMedia() const = 0;
};

} // namespace Plinth::Modules::CrossPromo
