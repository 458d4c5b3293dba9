#pragma once
// A per-platform list of the publisher's other apps, in the local promotion order.
#include <string>
#include <vector>

namespace Plinth::Modules::CrossPromo {

class CrossPromoAssetDatabase {
public:
    /// One promoted app.
    struct GameEntry {
        std::string Id;        ///< package identifier; empty: no entry
        std::string IconName;
        std::string TrackId;   ///< store tracking id
        std::string AppName;
        std::string AppAction;

        bool IsEmpty() const { return Id.empty(); }
    };

    std::vector<GameEntry> Entries;
};

using GameEntry = CrossPromoAssetDatabase::GameEntry;

} // namespace Plinth::Modules::CrossPromo
