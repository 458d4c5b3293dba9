/*
 * Holds one icon name under a mutex and hands out copies, so a later switch never changes a string
 * a caller already has; it starts empty, meaning the default icon.
 */
#include "platform/sdk/ios/AlternateIconFunctions.h"

#include <mutex>

namespace Ios {
namespace {
std::mutex gMutex;
std::string gAlternateName;
} // namespace

bool natSupportsAlternateIcons() { return true; }

std::string natAlternateIconName() {
    std::lock_guard lock(gMutex);
    return gAlternateName;
}

std::string natGetAppIconName() {
    std::lock_guard lock(gMutex);
    return gAlternateName.empty() ? "AppIcon" : gAlternateName;
}

void natSetAlternateIconName(const std::string& iconName) {
    std::lock_guard lock(gMutex);
    gAlternateName = iconName;
}

} // namespace Ios
