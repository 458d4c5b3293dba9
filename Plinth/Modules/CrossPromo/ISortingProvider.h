#pragma once
// Chooses which cross-promotion entries show, and in which order.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"

#include <vector>

namespace Plinth::Modules::CrossPromo {

class ISortingProvider {
public:
    virtual ~ISortingProvider() = default;
    virtual std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const = 0;
};

} // namespace Plinth::Modules::CrossPromo
