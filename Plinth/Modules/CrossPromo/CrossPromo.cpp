#include "Plinth/Modules/CrossPromo/CrossPromo.h"

#include "Plinth/Debug.h"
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
    instance->Initialize(_resourceProvider, _sortingProvider);
    return instance;
}

void CrossPromo::Initialize(std::shared_ptr<IResourceProvider> resourceProvider,
                            std::shared_ptr<ISortingProvider> sortingProvider) {
    _resourceProvider = std::move(resourceProvider);
    _sortingProvider = std::move(sortingProvider);
    std::vector<GameEntry> entries = _resourceProvider ? _resourceProvider->GetEntries() : std::vector<GameEntry>();
    _entries = _sortingProvider ? _sortingProvider->Sort(std::move(entries)) : std::move(entries);
}

} // namespace Plinth::Modules::CrossPromo
