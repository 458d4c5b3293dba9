#pragma once
// Where a tap on a promoted game leads: an installed game runs (through the device's apps,
// no analytics), any other opens its store page through attribution ("brask_cp_click"),
// which opens it as a web link. Ids from databases and remote values are checked first: a
// store link or a launch is made only from a valid package id (and, on iOS, a numeric
// track id). Main thread.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"

#include <cstdint>

namespace Plinth::Modules::CrossPromo {

class ICrossPromoMediaResolver;

enum class CrossPromoClickResult : std::uint8_t {
    Ignored,     ///< an empty entry: nothing happens
    Refused,     ///< an id that is no package id: logged, nothing opens
    RanApp,      ///< the installed game was started
    OpenedStore, ///< the store page was asked for, with the click recorded
};

class CrossPromoClickRouting {
public:
    static CrossPromoClickResult Click(const ICrossPromoMediaResolver& mediaResolver, const GameEntry& entry);
};

} // namespace Plinth::Modules::CrossPromo
