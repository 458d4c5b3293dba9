/*
 * Turns configuration and save texts into shapes, sprites, phrases and colours through fixed
 * tables and resource lookups. Sprite paths pass through two stages: the extension is stripped,
 * then the rest is checked segment by segment before a folder is put in front. The helpers in the
 * unnamed namespace do the stripping and checking. GetShapeName and GetShapeFromString read the
 * same table, one by position and the other by search, so its order matters.
 */
#include "game/rules/Utils.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/StringIds.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <array>
#include <string>
#include <utility>

namespace BlockPuzzle {

namespace {

using RevizIvuvo::Localization::Core::LocalizationController;
using RevizIvuvo::Localization::Core::StringIds;

constexpr std::string_view PhoneTexturesFolder = "Textures/Phone/";
constexpr std::string_view TabletTexturesFolder = "Textures/Tablet/";
constexpr std::string_view CommonTexturesFolder = "Textures/Common/";
constexpr std::string_view ScoreBubblesFolder = "Animation/ScoreBubbles/";

// GetShapeName uses a shape's value as an index here, so the 31 names must come first and in enum
// order, with the 13 aliases after them. A size larger than the list would add entries with an
// empty code, which empty text would then match.
constexpr std::array<std::pair<std::string_view, Shape>, 44> ShapeCodes{{
    {"A", Shape::A},      {"B", Shape::B},       {"BB", Shape::BB},   {"C", Shape::C},    {"CC", Shape::CC},
    {"CCC", Shape::CCC},  {"CCCC", Shape::CCCC}, {"C5", Shape::C5},   {"D", Shape::D},    {"DD", Shape::DD},
    {"DDD", Shape::DDD},  {"DDDD", Shape::DDDD}, {"D5", Shape::D5},   {"D6", Shape::D6},  {"D7", Shape::D7},
    {"D8", Shape::D8},    {"D9", Shape::D9},     {"D10", Shape::D10}, {"E", Shape::E},    {"EE", Shape::EE},
    {"EEE", Shape::EEE},  {"EEEE", Shape::EEEE}, {"E5", Shape::E5},   {"F", Shape::F},    {"G", Shape::G},
    {"V", Shape::V},      {"X", Shape::X},       {"XX", Shape::XX},   {"Y", Shape::Y},    {"Z", Shape::Z},
    {"ZZ", Shape::ZZ},    {"1", Shape::A},       {"2", Shape::B},     {"2.2", Shape::BB}, {"3", Shape::C},
    {"3.1", Shape::CC},   {"3.2", Shape::CCC},   {"4", Shape::D},     {"4.1", Shape::DD}, {"4.2", Shape::DDD},
    {"4.3", Shape::DDDD}, {"5", Shape::E},       {"5.1", Shape::EE},  {"9", Shape::G},
}};

constexpr std::array<std::pair<std::string_view, Color32>, 8> BubblesColors{{
    {"pink_square", {208, 56, 87, 255}},
    {"green_square", {89, 140, 52, 255}},
    {"orange_square", {242, 129, 52, 255}},
    {"blue_square", {33, 90, 188, 255}},
    {"turquoise_square", {38, 152, 134, 255}},
    {"purple_square", {144, 78, 170, 255}},
    {"yellow_square", {202, 168, 36, 255}},
    {"dark_green_square", {4, 110, 44, 255}},
}};

// Compares ASCII ranges directly, so the result does not depend on the locale; '.', spaces and the
// bytes of non-ASCII letters fail.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsAcceptedName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        if (!IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

// "Blocks/blue_square" is checked as "Blocks", then "blue_square". A leading, trailing or doubled
// '/' gives an empty segment, which IsAcceptedName refuses, and ".." fails because '.' is not a
// name character.
bool IsAcceptedPath(std::string_view path) {
    // Segments of name characters joined by single '/'.
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        if (!IsAcceptedName(path.substr(start, slash == std::string_view::npos ? slash : slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

// Cuts matches wherever they stand, so "a.pngb" without ".png" is "ab". `part` must not be empty:
// an empty one is found at the same place again and the loop would not end.
std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string result(text);
    for (std::size_t at = result.find(part); at != std::string::npos; at = result.find(part, at)) {
        result.erase(at, part.size());
    }
    return result;
}

// The refused text goes into the log, so keep it short and printable.
std::string Printable(std::string_view text) {
    constexpr std::size_t MaxShown = 64;
    std::string shown;
    for (char c : text.substr(0, MaxShown)) {
        shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    if (text.size() > MaxShown) {
        shown += "...";
    }
    return shown;
}

} // namespace

Shape Utils::GetShapeFromString(std::string_view shapeIdString) {
    for (const auto& [code, shape] : ShapeCodes) {
        if (code == shapeIdString) {
            return shape;
        }
    }
    return Shape::Invalid;
}

std::string_view Utils::GetShapeName(Shape shape) {
    // The first 31 codes are the names, in value order.
    const auto value = static_cast<int>(shape);
    // Stops at ZZ, the last name, so an alias such as "4.2" is not returned; negative values must
    // be caught before the cast to an unsigned index.
    if (value < 0 || value > static_cast<int>(Shape::ZZ)) {
        return "Invalid";
    }
    return ShapeCodes[static_cast<std::size_t>(value)].first;
}

std::string Utils::GetDeviceSpecificTexturesFolderPathInResources() {
    return std::string(Engine::Application::GetDeviceClass() == Engine::DeviceClass::Phone
                           ? PhoneTexturesFolder
                           : TabletTexturesFolder);
}

std::string Utils::GetCommonTexturesFolderPath() {
    return std::string(CommonTexturesFolder);
}

Engine::Sprite Utils::LoadDeviceSpecificSpriteResource(std::string_view path) {
    const std::string name = RemoveAll(path, ".png");
    // Must follow the removal of ".png", since the '.' would be refused. The log line shows the
    // path as it was passed in.
    if (!IsAcceptedPath(name)) {
        Plinth::Debug::LogError("Utils.LoadDeviceSpecificSpriteResource: refused sprite path \"" +
                                Printable(path) +
                                "\"; use names of letters, digits, '_' and '-' joined by '/'");
        return nullptr;
    }
    const std::string devicePath = GetDeviceSpecificTexturesFolderPathInResources() + name;
    // Asked before loading, so a picture kept only in the common folder is reached without first
    // trying a load that must fail.
    if (Engine::Resources::HasSprite(devicePath)) {
        return Engine::Resources::LoadSprite(devicePath);
    }
    return Engine::Resources::LoadSprite(GetCommonTexturesFolderPath() + name);
}

bool Utils::IsValidSpriteName(std::string_view spriteName) {
    return IsAcceptedName(RemoveAll(spriteName, ".png"));
}

Engine::Sprite Utils::LoadAnimalSpriteByLineCompletionScore(int score) {
    return Engine::Resources::LoadSprite(GetCommonTexturesFolderPath() + std::string(ScoreBubblesFolder) +
                                         std::to_string(score));
}

std::string Utils::GetRatePhraseByScore(int score) {
    // Matches exact scores, not ranges: 60 has a phrase, 90 has none.
    switch (score) {
    case 30:
        return LocalizationController::Get(StringIds::good);
    case 60:
        return LocalizationController::Get(StringIds::cool);
    case 100:
        return LocalizationController::Get(StringIds::excellent);
    case 150:
        return LocalizationController::Get(StringIds::awesome);
    case 200:
        return LocalizationController::Get(StringIds::brilliant);
    default:
        return {};
    }
}

Color32 Utils::GetBubblesColorBySpriteName(std::string_view spriteName) {
    // Names are listed without folder or extension, so "pink_square.png" gets the white fallback.
    for (const auto& [name, color] : BubblesColors) {
        if (name == spriteName) {
            return color;
        }
    }
    return {255, 255, 255, 255};
}

std::optional<std::string> Utils::LoadJsonResource(std::string_view path) {
    return Engine::Resources::LoadText(RemoveAll(path, ".json"));
}

} // namespace BlockPuzzle
