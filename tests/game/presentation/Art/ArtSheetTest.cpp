// Lays every painted picture out on one contact sheet over a mid-grey; with BP_ART_SHEET
// set to a file path, writes the sheet there as a PNG for a person to look at.
#include "game/presentation/Art/PngFile.h"
#include "game/presentation/Art/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

using BlockPuzzle::Art::SpriteLibrary;

// Entries can share one texture, so pictures are told apart by texture pointer, not by path. The
// set only answers whether a pointer was seen; the vector keeps the order of the entries, which
// makes the layout follow the library's order.
Engine::TextureData ContactSheet(int width) {
    std::vector<const Engine::TextureData*> pictures;
    std::set<const Engine::TextureData*> seen;
    for (const SpriteLibrary::Entry& entry : SpriteLibrary::GetEntries()) {
        if (seen.insert(entry.Sprite->Texture.get()).second) {
            pictures.push_back(entry.Sprite->Texture.get());
        }
    }
    // Shelf packing, row by row.
    std::vector<std::pair<int, int>> at;
    int x = 4;
    int y = 4;
    int row = 0;
    for (const Engine::TextureData* p : pictures) {
        // A picture ending exactly at the width still fits: at width 1600, x 1500 takes one 100
        // pixels wide, while one of 101 wraps to x 4, below the tallest picture of the row plus a
        // gap of 4.
        if (x + p->Width > width) {
            x = 4;
            y += row + 4;
            row = 0;
        }
        at.push_back({x, y});
        x += p->Width + 4;
        row = std::max(row, p->Height);
    }
    Engine::TextureData sheet;
    sheet.Width = width;
    sheet.Height = y + row + 4;
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width * sheet.Height), 0x6E7F8FFFu);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Engine::TextureData& p = *pictures[i];
        for (int py = 0; py < p.Height; ++py) {
            for (int px = 0; px < p.Width; ++px) {
                const std::uint32_t s = p.Pixels[static_cast<std::size_t>(py * p.Width + px)];
                std::uint32_t& d = sheet.Pixels[static_cast<std::size_t>((at[i].second + py) * width + at[i].first + px)];
                // Alpha is the low byte. Source-over in integers: channel 255 at alpha 128 over
                // 110 gives (255 * 128 + 110 * 127) / 255 = 182. Alpha 0 leaves the grey and 255
                // copies the source exactly.
                const std::uint32_t a = s & 0xFF;
                std::uint32_t out = 0xFF;
                for (int shift : {24, 16, 8}) {
                    const std::uint32_t c = ((s >> shift & 0xFF) * a + (d >> shift & 0xFF) * (255 - a)) / 255;
                    out |= c << shift;
                }
                d = out;
            }
        }
    }
    return sheet;
}

TEST(ArtSheetTest, EveryPictureFitsOnTheSheet) {
    const Engine::TextureData sheet = ContactSheet(1600);
    EXPECT_GT(sheet.Height, 100);
    if (const char* path = std::getenv("BP_ART_SHEET")) {
        ASSERT_TRUE(BpTest::WritePng(path, sheet));
    }
}

} // namespace
