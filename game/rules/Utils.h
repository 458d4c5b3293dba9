#pragma once
// Helpers the rules and the views share.
#include "platform/engine/Sprite.h"

#include <string_view>

namespace BlockPuzzle {

class Utils {
public:
    /// The sprite resource `path` (e.g. "Blocks/blue_square.png"; every ".png" is removed)
    /// from the device's folder, "Textures/Phone/" or "Textures/Tablet/", else from
    /// "Textures/Common/". Paths come from saves and remote values, so only segments of
    /// letters, digits, '_' and '-' joined by '/' are accepted; others are refused with a log
    /// line. Null when refused or missing.
    static Engine::Sprite LoadDeviceSpecificSpriteResource(std::string_view path);
};

} // namespace BlockPuzzle
