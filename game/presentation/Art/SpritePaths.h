#pragma once
// Where the game's painted pictures are registered (engine resources, no extension).
//
//   Textures/Phone/ and Textures/Tablet/ (the same pictures in both):
//     Blocks/<colour>_square      the configured square sprites (Palette.h names them)
//     BoardCells/<cell>           central, top_left, top_right, bottom_left, bottom_right,
//                                 and each with the prefix "tutorial_" (the hint's bright cells)
//   Textures/Common/:
//     Animation/ScoreBubbles/<score>   the animal of a line score (30, 60, 100, 150, 200)
//     Animation/ScoreBubbles/bubble    the clear bubble behind it
//     Skins/Wood/<field>, Skins/Bubbles/<field>   each skin pack picture by its field name
//                                 ("board", "boardCellPhone", "sfxOn", ...), plus "sign" (the
//                                 praise sign of the score objects) and, for Wood,
//                                 "woodBlockPhone" and "woodBlockTablet"
//     Particles/<name>            bubble, splinter0, splinter1, splinter2, chip, dust, sparkle
//     Tutorial/hand               the pointing hand (pivot on the fingertip)
//     Scenery/<name>              crab, ball, cloud, palmLeaf, seaWave
//     UI/<name>                   white, glow, newBestBadge, crown, trophy, messengerIcon,
//                                 chatIcon, videoIcon, timerBarFrame, timerBarFill,
//                                 splashPhone, splashTablet
//
// Every picture has 100 pixels per unit (Art::PixelsPerUnit); pictures drawn sliced carry
// their nine-slice borders.
#include <string>
#include <string_view>

namespace BlockPuzzle::Art::SpritePaths {

inline constexpr std::string_view Phone = "Textures/Phone/";
inline constexpr std::string_view Tablet = "Textures/Tablet/";
inline constexpr std::string_view Common = "Textures/Common/";

inline constexpr std::string_view WoodSkin = "Skins/Wood/";
inline constexpr std::string_view BubblesSkin = "Skins/Bubbles/";

/// "Textures/Common/" + `name`.
inline std::string CommonPath(std::string_view name) { return std::string(Common) + std::string(name); }

} // namespace BlockPuzzle::Art::SpritePaths
