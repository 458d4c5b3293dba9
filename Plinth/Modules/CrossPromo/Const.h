#pragma once
// Constants of the cross-promotion module.
#include <string>

namespace Plinth::Modules::CrossPromo {

struct Const {
    /// The package identifier of the framework's QA test app on this build's platform.
    static std::string TestAppId();
};

} // namespace Plinth::Modules::CrossPromo
