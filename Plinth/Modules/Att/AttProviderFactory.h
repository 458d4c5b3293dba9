#pragma once
// Picks the platform's tracking provider: the iOS prompt under --platform ios, else
// Android's, which has none.
#include "Plinth/Modules/Att/IAttProvider.h"

#include <memory>

namespace Plinth::Modules::Att {

class AttProviderFactory {
public:
    static std::shared_ptr<IAttProvider> CreateIAttProvider();
};

} // namespace Plinth::Modules::Att
