#pragma once
// Helpers the rules and the views share: shape codes of the configuration, picture and
// text resources by path and device kind, the praise of a line score and the Bubbles
// skin's particle colours. No state; main thread (resources and localization are).
#include "game/rules/Shape.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BlockPuzzle {

/// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Color32&) const = default;
};

class Utils {
public:
    /// The shape of a configuration code: a Shape name ("DDD") or a numeric alias ("4.2").
    /// Compared exactly (case-sensitive); any other text, the empty one included, is Invalid.
    static Shape GetShapeFromString(std::string_view shapeIdString);
    /// The name of a shape ("DDD"), "Invalid" for any other value; for log lines.
    static std::string_view GetShapeName(Shape shape);

    /// "Textures/Phone/" on a phone, else "Textures/Tablet/".
    static std::string GetDeviceSpecificTexturesFolderPathInResources();
    /// "Textures/Common/".
    static std::string GetCommonTexturesFolderPath();

    /// The sprite resource `path` (e.g. "Blocks/blue_square.png"; every ".png" is removed)
    /// from the device's folder, "Textures/Phone/" or "Textures/Tablet/", else from
    /// "Textures/Common/". Paths come from saves and remote values, so only segments of
    /// letters, digits, '_' and '-' joined by '/' are accepted; others are refused with a log
    /// line. Null when refused or missing.
    static Engine::Sprite LoadDeviceSpecificSpriteResource(std::string_view path);
    /// True when `spriteName`, without its ".png", is one name of letters, digits, '_' and
    /// '-' (no folder): the form a configured square sprite name must have.
    static bool IsValidSpriteName(std::string_view spriteName);

    /// The score-bubble animal of a line score: "Textures/Common/Animation/ScoreBubbles/<score>".
    /// Null (logged by the resources) when there is none.
    static Engine::Sprite LoadAnimalSpriteByLineCompletionScore(int score);

    /// The localized praise of a line score (30 good, 60 cool, 100 excellent, 150 awesome,
    /// 200 brilliant); the empty text for any other score.
    static std::string GetRatePhraseByScore(int score);

    /// The Bubbles skin's particle colour of a square sprite name (compared exactly);
    /// opaque white for any other name.
    static Color32 GetBubblesColorBySpriteName(std::string_view spriteName);

    /// The text resource at `path` with every ".json" removed; none (logged) when missing.
    static std::optional<std::string> LoadJsonResource(std::string_view path);
};

} // namespace BlockPuzzle
