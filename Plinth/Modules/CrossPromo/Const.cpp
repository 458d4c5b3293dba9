/*
 * Chooses between two fixed identifiers by asking Native on each call; a platform that is not
 * Android gets the iOS one.
 */
#include "Plinth/Modules/CrossPromo/Const.h"

#include "Plinth/Modules/Native/Native.h"

namespace Plinth::Modules::CrossPromo {

std::string Const::TestAppId() {
    return Native::Native::IsAndroid() ? "com.plinth.android.testapp" : "com.plinth.ios.testapp";
}

} // namespace Plinth::Modules::CrossPromo
