#pragma once
// Where the cross-promotion entries come from, in local order.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"

#include <vector>

namespace Plinth::Modules::CrossPromo {

class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;
    virtual std::vector<GameEntry> GetEntries() const = 0;
};

} // namespace Plinth::Modules::CrossPromo
