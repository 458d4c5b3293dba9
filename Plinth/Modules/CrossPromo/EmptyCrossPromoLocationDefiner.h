#pragma once
// The opening location of a panel opened without one.
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"

namespace Plinth::Modules::CrossPromo {

class EmptyCrossPromoLocationDefiner final : public ICrossPromoLocationDefiner {
public:
    std::string LocationName() const override { return "internal"; }
};

} // namespace Plinth::Modules::CrossPromo
