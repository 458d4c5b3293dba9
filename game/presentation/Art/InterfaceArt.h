#pragma once
// The screens' pictures in the two skins: backgrounds, header, panels, buttons and icons,
// badges, and the few shared pictures of the canvas (glow, sea wave, splash, bars).
#include "game/presentation/Art/Raster.h"

#include <functional>

namespace BlockPuzzle::Art {

enum class SkinStyle { Wood, Bubbles };

/// A shape builder for an icon in a square of `size` at `origin` (Icons.h).
using IconShape = std::function<Shape(Vector2 origin, float size)>;

/// An icon drawn in the skin's ink with a soft shadow, on a clear square picture.
Raster PaintIcon(SkinStyle style, const IconShape& icon, int size = 96);
/// An icon in a fixed colour (badges, the share icons).
Raster PaintColoredIcon(const IconShape& icon, Rgba color, int size = 96);

/// The full-screen background; stretched over the screen.
Raster PaintBackground(SkinStyle style);
/// The top bar behind the scores and buttons; sliced with HeaderBorder.
Raster PaintHeader(SkinStyle style);
inline constexpr float HeaderBorder = 36.0f;
/// The pill behind the current score; sliced with PillBorder.
Raster PaintScorePill(SkinStyle style);
inline constexpr float PillBorder = 30.0f;
/// The round background of the header's buttons.
Raster PaintRoundButton(SkinStyle style, Rgba color);
/// A pill-shaped button in `color`; sliced with ButtonBorder.
Raster PaintPillButton(SkinStyle style, Rgba color, bool large);
inline constexpr float ButtonBorder = 40.0f;
/// The close button: a round button with a cross.
Raster PaintCloseButton(SkinStyle style);
/// A screen panel (settings, result); sliced with PanelBorder.
Raster PaintPanel(SkinStyle style, bool result);
inline constexpr float PanelBorder = 56.0f;

/// Shared pictures of the canvas.
Raster PaintWhite();                 ///< a small white square for blockers and overlays
Raster PaintGlow();                  ///< rays of light behind the new-best badge
Raster PaintNewBestBadge();          ///< the new-best badge: a crowned golden medal
Raster PaintSeaWave();               ///< the wave that rises behind screens
Raster PaintTimerBar(bool fill);     ///< the revive countdown bar, frame or fill; sliced with PillBorder
Raster PaintSplash(bool tablet);     ///< the start-up picture
Raster PaintPalmLeaf();              ///< one swaying leaf of the header's palms

} // namespace BlockPuzzle::Art
