#pragma once
// The cross-promotion module: the publisher's other apps to promote, in display order,
// built once at start-up from a resource provider and a sorting provider, and the
// featured-icon rotation over them. Its status is set from outside (by the start-up) and
// by its build. Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    /// sorting provider. Initializing, then Ready; Error (entries kept empty) when the build
    /// throws CrossPromoException. Other failures go to the caller. A missing provider is
    /// a programmer error: logged, status Error.
    void Initialize(std::shared_ptr<IResourceProvider> resourceProvider,
                    std::shared_ptr<ISortingProvider> sortingProvider);

    /// Empty until the module is built; never changed afterwards.
    const std::vector<GameEntry>& GetEntries() const { return _entries; }

    /// The next game of the featured-icon rotation: the entries in turn from the first,
    /// wrapping, shared by every caller; none (the rotation stays) when there are none.
    std::optional<GameEntry> NextEntry();

    /// Read by the debug page.
    const IResourceProvider* GetResourceProvider() const { return _resourceProvider.get(); }
    const ISortingProvider* GetSortingProvider() const { return _sortingProvider.get(); }
    std::int32_t GetCounter() const { return _counter; }

private:
    std::shared_ptr<IResourceProvider> _resourceProvider;
    std::shared_ptr<ISortingProvider> _sortingProvider;
    std::vector<GameEntry> _entries;
    std::int32_t _counter = 0; ///< position of the rotation; not kept between runs
};

} // namespace Plinth::Modules::CrossPromo
