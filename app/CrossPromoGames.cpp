/*
 * Paints an icon for each row of a fixed table and turns the rows into the two game lists that the
 * framework configuration takes. Fill drives it: its first call runs PaintIcon over the table,
 * which draws a background and then the shape from Glyph, and the sprites stay in a static for
 * later calls. A row's index links the table, its glyph and its icon, so the order of the rows
 * matters.
 */
#include "app/CrossPromoGames.h"

#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "game/presentation/Art/Raster.h"
#include "game/presentation/Art/Shape.h"

#include <memory>
#include <vector>

namespace App::CrossPromoGames {
namespace {

using namespace BlockPuzzle::Art;
using Plinth::Modules::CrossPromo::CrossPromoAssetDatabase;
using Plinth::Modules::CrossPromo::GameEntry;

constexpr int IconSize = 128;

struct SisterGame {
    const char* AndroidId;
    const char* IosId;
    const char* TrackId;
    const char* Name;
    const char* IconName;
    const char* Action;
    std::uint32_t Top;    ///< background colour at the top
    std::uint32_t Bottom; ///< and at the bottom
};

// Made-up games of our own publisher; none of them is the running app.
const SisterGame Games[] = {
    {"com.zelk.gemcascade", "com.zelk.gemcascade.ios", "1650000101", "Gem Cascade", "gem_cascade", "Match three gems",
     0x7B4FE0, 0x3A1F8F},
    {"com.zelk.wordorchard", "com.zelk.wordorchard.ios", "1650000102", "Word Orchard", "word_orchard",
     "Grow words from letters", 0x6FCF5A, 0x2E7D32},
    {"com.zelk.tilevoyage", "com.zelk.tilevoyage.ios", "1650000103", "Tile Voyage", "tile_voyage",
     "Sail by matching tiles", 0x3FB6F2, 0x1565C0},
};

// Sizes are fractions of the box's width and y grows downwards: in a box 120 wide the gem's tip
// lies 36 above the centre. The glyph goes by row index, so reordering the table needs the cases
// reordered too, and a fourth row would get the sail.
Shape Glyph(int index, const Box& box) {
    const Vector2 c = box.Centre();
    const float s = box.X1 - box.X0;
    switch (index) {
    case 0: // a cut gem
        return Polygon({{c.x, c.y - s * 0.30f}, {c.x + s * 0.28f, c.y - s * 0.08f}, {c.x, c.y + s * 0.32f},
                        {c.x - s * 0.28f, c.y - s * 0.08f}});
    case 1: // an apple with its leaf
        return Union(Circle({c.x, c.y + s * 0.05f}, s * 0.25f),
                     Ellipse({c.x + s * 0.10f, c.y - s * 0.26f}, {s * 0.11f, s * 0.06f}));
    default: // a sail over a hull
        return Union(Polygon({{c.x - s * 0.02f, c.y - s * 0.32f}, {c.x - s * 0.02f, c.y + s * 0.10f},
                              {c.x - s * 0.28f, c.y + s * 0.10f}}),
                     RoundedRect(Box::Around({c.x, c.y + s * 0.20f}, s * 0.30f, s * 0.07f), s * 0.06f));
    }
}

// Later calls paint over earlier ones, so each shadow comes before the shape that covers it and
// each bevel after its fill. The inset leaves a margin in which the tile's shadow can show.
Engine::Sprite PaintIcon(int index, const SisterGame& game) {
    Raster raster(IconSize, IconSize);
    const Box tile = raster.Bounds().Inset(4.0f);
    const Shape background = RoundedRect(tile, IconSize * 0.22f);
    raster.SoftShadow(background, {0.0f, 3.0f}, 3.0f, Rgba::Black(0.35f));
    raster.Fill(background, LinearGradient({0.0f, tile.Y0}, {0.0f, tile.Y1},
                                           {{0.0f, Rgba::Hex(game.Top)}, {1.0f, Rgba::Hex(game.Bottom)}}));
    raster.Bevel(background, 8.0f, 0.35f, 0.25f);
    const Shape glyph = Glyph(index, tile);
    raster.SoftShadow(glyph, {0.0f, 3.0f}, 2.5f, Rgba::Black(0.3f));
    raster.Fill(glyph, Rgba::White(0.95f));
    raster.Bevel(glyph, 5.0f, 0.2f, 0.3f);
    SpriteDef def;
    def.Name = std::string("cp_") + game.IconName;
    return MakeSprite(raster, def);
}

} // namespace

void Fill(Plinth::PlinthConfig& config) {
    // A function-local static is initialized on the first call only, even with several threads
    // calling; icons[i] belongs to Games[i].
    static const std::vector<Engine::Sprite> icons = [] {
        std::vector<Engine::Sprite> painted;
        for (int i = 0; i < static_cast<int>(std::size(Games)); ++i) {
            painted.push_back(PaintIcon(i, Games[i]));
        }
        return painted;
    }();
    std::vector<GameEntry> android;
    std::vector<GameEntry> ios;
    for (std::size_t i = 0; i < std::size(Games); ++i) {
        GameEntry entry;
        entry.IconName = Games[i].IconName;
        entry.Icon = icons[i];
        entry.TrackId = Games[i].TrackId;
        entry.AppName = Games[i].Name;
        entry.AppAction = Games[i].Action;
        // One entry serves both lists: push_back copies it, so changing the Id afterwards leaves
        // the Android copy as it was.
        entry.Id = Games[i].AndroidId;
        android.push_back(entry);
        entry.Id = Games[i].IosId;
        ios.push_back(entry);
    }
    config.CrossPromo.AndroidDatabase = std::make_shared<CrossPromoAssetDatabase>(std::move(android));
    config.CrossPromo.IosDatabase = std::make_shared<CrossPromoAssetDatabase>(std::move(ios));
}

} // namespace App::CrossPromoGames
