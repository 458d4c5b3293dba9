#pragma once
// A per-platform list of the publisher's other apps, in the local promotion order, with a
// map from id to entry made when the asset is loaded. Main thread.
#include "platform/engine/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Plinth::Modules::CrossPromo {

class CrossPromoAssetDatabase {
public:
    /// One promoted app.
    struct GameEntry {
        std::string Id;       ///< package identifier; empty: no entry
        std::string IconName; ///< icon resource name; read only when Icon is unset
        Engine::Sprite Icon;  ///< may be null
        std::string TrackId;  ///< store tracking id; stands for Id towards the store on iOS
        std::string AppName;
        std::string AppAction; ///< free text for the debug page

        bool IsEmpty() const { return Id.empty(); }
        /// "AppName (Id)" with the icon name, track id and action on lines of their own.
        std::string ToString() const;
    };

    CrossPromoAssetDatabase() = default;
    /// Keeps `entries` as the local order and maps them at once, as a loaded asset does.
    explicit CrossPromoAssetDatabase(std::vector<GameEntry> entries);

    /// Maps every entry under its id, in list order. A second entry with an id already
    /// mapped is logged and dropped; the entries after it still map.
    void OnEnable();

    /// Throws std::out_of_range outside the list.
    const GameEntry& operator[](std::size_t index) const;
    /// Throws std::out_of_range for an id that is not mapped.
    const GameEntry& operator[](const std::string& id) const;
    bool Contains(const std::string& id) const { return _map.contains(id); }

    /// The list itself, in local order.
    const std::vector<GameEntry>& GetEntries() const { return _register; }

private:
    std::vector<GameEntry> _register;
    std::map<std::string, std::size_t> _map; ///< id to position in _register
};

using GameEntry = CrossPromoAssetDatabase::GameEntry;

} // namespace Plinth::Modules::CrossPromo
