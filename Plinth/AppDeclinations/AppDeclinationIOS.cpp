/*
 * Answers the icon queries from the configured fields; an icon the asset omits still takes its
 * slot in the list.
 */
#include "Plinth/AppDeclinations/AppDeclinationIOS.h"

namespace Plinth::AppDeclinations {

GuidPropertyTexture AppDeclinationIOS::GetDefaultIcon() const {
    return IconDefault;
}

std::vector<GuidPropertyTexture> AppDeclinationIOS::GetIcons() const {
    return {Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57};
}

} // namespace Plinth::AppDeclinations
