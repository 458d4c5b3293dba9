/*
 * Keeps the promoted games in list order beside an index from id to position. The constructor and
 * OnEnable share one pass that rebuilds both, and the lookups then read them. The index holds
 * positions, so it fits only the list made in the same pass.
 */
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"

#include "Plinth/Debug.h"

#include <stdexcept>
#include <utility>

namespace Plinth::Modules::CrossPromo {

std::string GameEntry::ToString() const {
    return AppName + " (" + Id + ")\n - IconName: " + IconName + "\n - TrackId: " + TrackId +
           "\n - AppAction: " + AppAction;
}

CrossPromoAssetDatabase::CrossPromoAssetDatabase(std::vector<GameEntry> entries) : _register(std::move(entries)) {
    OnEnable();
}

void CrossPromoAssetDatabase::OnEnable() {
    // Without this, a repeated call would find each id already mapped and drop the whole list as
    // duplicates.
    _map.clear();
    std::vector<GameEntry> kept;
    kept.reserve(_register.size());
    for (std::size_t i = 0; i < _register.size(); ++i) {
        GameEntry& entry = _register[i];
        if (_map.contains(entry.Id)) {
            // One bad line of the asset must not hide the games after it, nor show a game twice.
            Debug::LogWarning("[CrossPromo] duplicate app id \"" + entry.Id + "\" in the database at position " +
                              std::to_string(i) + "; the entry is skipped");
            continue;
        }
        // The position is the one in the filtered list, not i: ids A, B, A, C map to A 0, B 1, C
        // 2. Mapping comes before the move, which may leave entry.Id empty.
        _map.emplace(entry.Id, kept.size());
        kept.push_back(std::move(entry));
    }
    _register = std::move(kept);
}

const GameEntry& CrossPromoAssetDatabase::operator[](std::size_t index) const { return _register.at(index); }

const GameEntry& CrossPromoAssetDatabase::operator[](const std::string& id) const {
    const auto found = _map.find(id);
    if (found == _map.end()) {
        throw std::out_of_range("CrossPromoAssetDatabase: no entry with the id \"" + id + "\"");
    }
    return _register[found->second];
}

} // namespace Plinth::Modules::CrossPromo
