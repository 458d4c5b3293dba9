#pragma once
// Leaves out the running app and entries without an id, and moves the apps already
// installed on the device to the end; both groups keep their order. Main thread.
#include "Plinth/Modules/CrossPromo/ISortingProvider.h"

namespace Plinth::Modules::CrossPromo {

class InstalledAppsSortingProvider : public ISortingProvider {
public:
    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override;
};

} // namespace Plinth::Modules::CrossPromo
