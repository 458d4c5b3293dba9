/*
 * Builds the list of promoted games and hands them out in rotation. The builder passes its two
 * providers to the live module instance, whose Initialize fetches the entries, sorts them and
 * moves the status on from Initializing. NextEntry then walks that list with a counter, so it
 * gives nothing until a build has filled the list.
 */
#include "Plinth/Modules/CrossPromo/CrossPromo.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromoException.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/ISortingProvider.h"

namespace Plinth::Modules::CrossPromo {

CrossPromo::Builder& CrossPromo::Builder::SetResourceProvider(std::shared_ptr<IResourceProvider> resourceProvider) {
    _resourceProvider = std::move(resourceProvider);
    return *this;
}

CrossPromo::Builder& CrossPromo::Builder::SetSortingProvider(std::shared_ptr<ISortingProvider> sortingProvider) {
    _sortingProvider = std::move(sortingProvider);
    return *this;
}

CrossPromo* CrossPromo::Builder::Initialize() {
    CrossPromo* instance = CrossPromo::Instance();
    if (instance == nullptr) {
        Debug::LogError("CrossPromo: the module has no instance to build; create it first");
        return nullptr;
    }
    // The pointers are copied, so the builder and the instance share ownership of both providers.
    instance->Initialize(_resourceProvider, _sortingProvider);
    return instance;
}

void CrossPromo::Initialize(std::shared_ptr<IResourceProvider> resourceProvider,
                            std::shared_ptr<ISortingProvider> sortingProvider) {
    SetStatus(ModuleStatus::Initializing);
    _resourceProvider = std::move(resourceProvider);
    _sortingProvider = std::move(sortingProvider);
    // The members are tested, not the parameters, which were just moved from and are null by now.
    if (!_resourceProvider || !_sortingProvider) {
        Debug::LogError("[CrossPromo] built without a resource or a sorting provider; set both on the builder");
        SetStatus(ModuleStatus::Error);
        return;
    }
    try {
        // The list is replaced only after both calls return, so a throw from either leaves
        // _entries as it was.
        _entries = _sortingProvider->Sort(_resourceProvider->GetEntries());
    } catch (const CrossPromoException& error) {
        Debug::LogError(std::string("[CrossPromo] build failed: ") + error.what());
        SetStatus(ModuleStatus::Error);
        return;
    }
    SetStatus(ModuleStatus::Ready);
}

std::optional<GameEntry> CrossPromo::NextEntry() {
    if (_entries.empty()) {
        return std::nullopt;
    }
    const std::int32_t taken = _counter;
    // Wraps at the top of the range instead of overflowing; the list is far shorter.
    _counter = _counter == INT32_MAX ? 0 : _counter + 1;
    // The counter before its step picks the entry, so the first call gives position 0; with 3
    // entries, counters 0, 1, 2, 3 give positions 0, 1, 2, 0.
    return _entries[static_cast<std::size_t>(taken) % _entries.size()];
}

} // namespace Plinth::Modules::CrossPromo
