#pragma once
// Pictures of the effects: burst particles of both skins, the score bubble and the
// ready-made score signs.
#include "game/presentation/Art/Raster.h"

namespace BlockPuzzle::Art {

/// A clear white bubble, tinted by the particle's colour.
Raster PaintBubbleParticle();
/// Wooden splinters, `variant` 0 to 2.
Raster PaintSplinter(int variant);
Raster PaintWoodChip();
/// A soft round puff.
Raster PaintDust();
/// A four-pointed glint.
Raster PaintSparkle();

/// The big clear bubble behind a score animal.
Raster PaintScoreBubble();
inline constexpr int ScoreBubbleSize = 256;

/// The sign that carries a praise word: a wooden board, or a sea-blue badge; sliced with
/// SignBorder.
Raster PaintWoodSign();
Raster PaintBubblesSign();
inline constexpr float SignBorder = 44.0f;

} // namespace BlockPuzzle::Art
