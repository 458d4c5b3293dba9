#pragma once
// Shows the entries in the order they come, all of them.
#include "Plinth/Modules/CrossPromo/ISortingProvider.h"

namespace Plinth::Modules::CrossPromo {

class AsIsSortingProvider final : public ISortingProvider {
public:
    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override { return entries; }
};

} // namespace Plinth::Modules::CrossPromo
