#pragma once
// The cross-promotion module: the publisher's other apps to promote, in display order,
// built once at start-up from a resource provider and a sorting provider. Its status is
// set from outside (by the start-up). Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"

#include <memory>
#include <vector>

namespace Plinth::Modules::CrossPromo {

class IResourceProvider;
class ISortingProvider;

class CrossPromo : public Module<CrossPromo> {
public:
    /// Collects the two providers, then builds the module's instance with them.
    class Builder {
    public:
        Builder() = default;
        Builder& SetResourceProvider(std::shared_ptr<IResourceProvider> resourceProvider);
        Builder& SetSortingProvider(std::shared_ptr<ISortingProvider> sortingProvider);
        /// Initialize on the module's instance with the two providers; returns that
        /// instance (null, logged, when the module has none).
        CrossPromo* Initialize();

    private:
        std::shared_ptr<IResourceProvider> _resourceProvider;
        std::shared_ptr<ISortingProvider> _sortingProvider;
    };

    /// Keeps the providers; the entries become the resource provider's, sorted by the
    /// sorting provider (either may be null: no entries, or the local order).
    void Initialize(std::shared_ptr<IResourceProvider> resourceProvider,
                    std::shared_ptr<ISortingProvider> sortingProvider);

    /// Empty until the module is built.
    const std::vector<GameEntry>& GetEntries() const { return _entries; }

private:
    std::shared_ptr<IResourceProvider> _resourceProvider;
    std::shared_ptr<ISortingProvider> _sortingProvider;
    std::vector<GameEntry> _entries;
};

} // namespace Plinth::Modules::CrossPromo
