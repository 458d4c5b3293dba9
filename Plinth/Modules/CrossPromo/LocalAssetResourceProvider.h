#pragma once
// The entries of the framework configuration's cross-promotion database for the running
// platform (the iOS one on iOS, the Android one elsewhere). Without a configuration or a
// database there are no entries. Main thread.
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"

#include <memory>

namespace Plinth {
class PlinthConfig;
}

namespace Plinth::Modules::CrossPromo {

class LocalAssetResourceProvider final : public IResourceProvider {
public:
    /// `config` may be null; the database is chosen now and kept.
    explicit LocalAssetResourceProvider(const PlinthConfig* config);

    std::vector<GameEntry> GetEntries() const override;

private:
    std::shared_ptr<const CrossPromoAssetDatabase> _assetDatabase; ///< may be null
};

} // namespace Plinth::Modules::CrossPromo
