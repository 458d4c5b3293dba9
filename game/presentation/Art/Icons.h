#pragma once
// Outline-free icon shapes for buttons and badges, built on a square of side `size`
// placed at `origin` (top-left). Painting them is up to the caller (PaintIcon).
#include "game/presentation/Art/Raster.h"

namespace BlockPuzzle::Art::Icons {

Shape Gear(Vector2 origin, float size);
/// A circular arrow: restart.
Shape Replay(Vector2 origin, float size);
/// A loudspeaker with sound waves, or crossed out.
Shape Speaker(Vector2 origin, float size, bool on);
/// Two beamed notes, or struck through.
Shape Music(Vector2 origin, float size, bool on);
/// Three bars of a winners' podium.
Shape Podium(Vector2 origin, float size);
/// A painter's palette: the skin switch.
Shape Palette(Vector2 origin, float size);
Shape Play(Vector2 origin, float size);
/// A shield with a tick: privacy and terms.
Shape Shield(Vector2 origin, float size);
Shape Envelope(Vector2 origin, float size);
/// Four rounded squares: more games.
Shape Grid(Vector2 origin, float size);
Shape Cross(Vector2 origin, float size);
Shape Crown(Vector2 origin, float size);
/// A speech bubble with three dots, or with a handset.
Shape Chat(Vector2 origin, float size, bool handset);
/// A film camera: watch a video.
Shape Video(Vector2 origin, float size);
Shape Trophy(Vector2 origin, float size);

} // namespace BlockPuzzle::Art::Icons
