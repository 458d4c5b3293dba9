#pragma once
// The game's two skin packs, built from the painted pictures (Art/SpriteLibrary): Wood, the
// default, with wooden boards, bevelled blocks and splinter bursts; Bubbles, a sunny sea
// with glossy bubbles and bubble bursts. Their praise objects are ScoreSignView signs.
#include "game/presentation/Skins/SkinPack.h"

#include <vector>

namespace BlockPuzzle::SkinPacks {

SkinPack MakeWood();
SkinPack MakeBubbles();
/// Both packs numbered by their skins: [Bubbles, Wood].
std::vector<SkinPack> MakeAll();

} // namespace BlockPuzzle::SkinPacks
