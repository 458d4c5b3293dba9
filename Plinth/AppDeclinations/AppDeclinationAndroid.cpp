/*
 * Answers the icon queries from the configured fields; the sized list leaves out the round and
 * adaptive icons.
 */
#include "Plinth/AppDeclinations/AppDeclinationAndroid.h"

namespace Plinth::AppDeclinations {

GuidPropertyTexture AppDeclinationAndroid::GetDefaultIcon() const {
    return IconDefault;
}

std::vector<GuidPropertyTexture> AppDeclinationAndroid::GetIcons() const {
    return {Icon192};
}

} // namespace Plinth::AppDeclinations
