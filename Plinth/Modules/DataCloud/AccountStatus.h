#pragma once
// The player's account at a cloud provider, as the provider reports it.
#include <cstdint>

namespace Plinth::Modules::DataCloud {

enum class AccountStatus : std::int32_t {
    Unknown = 0,
    LoggedIn = 1,
    LoggedOut = 2,
    LoggedInAnotherAccount = 3,
    LoggedOutFromCurrentAccount = 4,
};

} // namespace Plinth::Modules::DataCloud
