/*
 * Builds a list of painting jobs, runs them on a small group of threads and stores the finished
 * sprites under their resource paths. MakeJobs collects the jobs, calling AddSkin once per skin;
 * PaintAll works through them, lets equal pictures share a texture and fills the Library that the
 * whole process shares. StartPaintingOnce launches that work at most once and hands out a shared
 * future. Readers reach the entries through GetEntries, which waits on that future first, so the
 * entries need no lock of their own.
 */
#include "game/presentation/Art/SpriteLibrary.h"

#include "game/presentation/Art/BlockArt.h"
#include "game/presentation/Art/BoardArt.h"
#include "game/presentation/Art/CreatureArt.h"
#include "game/presentation/Art/EffectArt.h"
#include "game/presentation/Art/Icons.h"
#include "game/presentation/Art/InterfaceArt.h"
#include "game/presentation/Art/Palette.h"
#include "game/presentation/Art/SpritePaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace BlockPuzzle::Art {

namespace {

using namespace std::string_literals;

// One painting, cut into one or more named sprites (the same pixels under several names).
struct Job {
    // Runs later, on one of the painting threads, so a job's closure must hold copies of what it
    // needs and no references to the locals of the function that made it.
    std::function<Raster()> Paint;
    Vector2 Pivot{0.5f, 0.5f};
    // One width for all four sides; PaintAll copies it into each side of the sprite's border.
    float Border = 0.0f;
    // Must hold at least one name, because PaintAll reports a failed painting under the first.
    // Each name becomes one sprite, and each of its paths one library entry.
    std::vector<std::pair<std::string, std::vector<std::string>>> Sprites; // name, paths
};

// Joins the two parts as they are, so the folder has to bring its own trailing slash.
std::string Device(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name);
}

// "Blocks/blue_square" gives "Textures/Phone/Blocks/blue_square" and
// "Textures/Tablet/Blocks/blue_square", in that order.
std::vector<std::string> BothDevices(std::string_view name) {
    return {Device(SpritePaths::Phone, name), Device(SpritePaths::Tablet, name)};
}

// Drives the cell loops of both AddSkin and MakeJobs. The names also end the BoardCells paths, so
// changing one moves the picture to another path.
constexpr std::pair<CellCorner, std::string_view> CellNames[] = {
    {CellCorner::None, "central"},         {CellCorner::TopLeft, "top_left"},
    {CellCorner::TopRight, "top_right"},   {CellCorner::BottomLeft, "bottom_left"},
    {CellCorner::BottomRight, "bottom_right"},
};

// The skin pack field of each corner, without its "Phone"/"Tablet" ending.
std::string_view CellField(CellCorner corner) {
    switch (corner) {
    case CellCorner::TopLeft:
        return "boardTopLeft";
    case CellCorner::TopRight:
        return "boardTopRight";
    case CellCorner::BottomLeft:
        return "boardBotLeft";
    case CellCorner::BottomRight:
        return "boardBotRight";
    // Leaves the switch for the plain cell's name below, which a value outside the enumerators
    // would get too.
    case CellCorner::None:
        break;
    }
    return "boardCell";
}

// Binds the on/off state, so that the result takes just an origin and a size, the form in which
// PaintIcon gets its shapes.
IconShape SpeakerIcon(bool on) {
    return [on](Vector2 origin, float size) { return Icons::Speaker(origin, size, on); };
}
IconShape MusicIcon(bool on) {
    return [on](Vector2 origin, float size) { return Icons::Music(origin, size, on); };
}

// Appends the jobs of one skin. A field goes into the sprite name with the skin's prefix and into
// the path with its folder: "sfxOn" for Wood becomes "wood_sfxOn" at
// "Textures/Common/Skins/Wood/sfxOn".
void AddSkin(std::vector<Job>& jobs, SkinStyle style) {
    const bool wood = style == SkinStyle::Wood;
    const std::string folder =
        std::string(SpritePaths::Common) + std::string(wood ? SpritePaths::WoodSkin : SpritePaths::BubblesSkin);
    const std::string prefix = wood ? "wood_" : "bubbles_";
    // Captures by reference, which is fine because the helper is called only while AddSkin runs;
    // what it puts into the job are values.
    auto add = [&](std::string field, std::function<Raster()> paint, float border = 0.0f) {
        jobs.push_back({std::move(paint), {0.5f, 0.5f}, border, {{prefix + field, {folder + field}}}});
    };
    auto icon = [&](std::string field, IconShape shape) {
        // The shape is copied into the closure, since the parameter is gone by the time the job is
        // painted.
        add(std::move(field), [style, shape] { return PaintIcon(style, shape); });
    };

    add("background", [style] { return PaintBackground(style); });
    if (wood) {
        add("board", [] { return PaintWoodBoard(); }, BoardFrame);
        add("boardBorder", [] { return PaintWoodBoardBorder(); }, BoardFrame);
        // The values -1, 0 and 1 stand for the left, middle and right slot; each job keeps its own
        // copy of the side.
        for (int side = -1; side <= 1; ++side) {
            add(side < 0 ? "poolLeft" : (side == 0 ? "poolMiddle" : "poolRight"),
                [side] { return PaintWoodPoolSlot(side); }, PoolSlotBorder);
        }
        add("poolBorder", [] { return PaintWoodPoolBorder(); }, PoolSlotBorder);
    } else {
        add("board", [] { return PaintBubblesBoard(); }, BoardFrame);
        add("boardBorder", [] { return PaintBubblesBoardBorder(); }, BoardFrame);
        for (int side = -1; side <= 1; ++side) {
            add(side < 0 ? "poolLeft" : (side == 0 ? "poolMiddle" : "poolRight"),
                [side] { return PaintBubblesPoolSlot(side); }, PoolSlotBorder);
        }
        add("poolBorder", [] { return PaintBubblesPoolBorder(); }, PoolSlotBorder);
    }
    // Does not depend on the style: both skins and "UI/crown" below ask for the same painting,
    // which ShareEqualTextures can then reduce to one texture.
    add("best", [] { return PaintColoredIcon(Icons::Crown, Palette::Gold); });
    add("score", [style] { return PaintScorePill(style); }, PillBorder);
    add("header", [style] { return PaintHeader(style); }, HeaderBorder);
    const Rgba replay = wood ? Palette::WoodMid : Palette::ButtonOrange;
    const Rgba settings = wood ? Palette::WoodMid : Palette::ButtonBlue;
    add("buttonBGReplay", [style, replay] { return PaintRoundButton(style, replay); });
    add("buttonBGSettings", [style, settings] { return PaintRoundButton(style, settings); });
    icon("replayIcon", Icons::Replay);
    icon("settingsIcon", Icons::Gear);

    // Board cells: one picture for phones and tablets. The Bubbles cells are also the
    // device folders' BoardCells pictures.
    for (const auto& [corner, name] : CellNames) {
        const std::string field(CellField(corner));
        // One sprite under two field names, for example "boardTopLeftPhone" and
        // "boardTopLeftTablet".
        std::vector<std::string> paths{folder + field + "Phone", folder + field + "Tablet"};
        if (wood) {
            jobs.push_back({[corner] { return PaintCell(CellLook::Wood, corner); }, {0.5f, 0.5f}, 0.0f,
                            {{prefix + field, std::move(paths)}}});
        } else {
            // The Bubbles cell ends up with four paths: two in the skin folder and two in the
            // device folders. BothDevices returns strings that own their text, so the joined name
            // passed in may end before the loop body runs.
            for (std::string& device : BothDevices("BoardCells/"s + std::string(name))) {
                paths.push_back(std::move(device));
            }
            // Named after the plain cell, such as "top_left", without the skin prefix that the
            // Wood cells carry.
            jobs.push_back({[corner] { return PaintCell(CellLook::Bubbles, corner); }, {0.5f, 0.5f}, 0.0f,
                            {{std::string(name), std::move(paths)}}});
        }
    }
    // The two lambdas have different types, so both are wrapped in std::function to give the
    // conditional one common type.
    jobs.push_back({wood ? std::function<Raster()>([] { return PaintWoodHighlightSquare(); })
                         : std::function<Raster()>([] { return PaintBubbleHighlightSquare(); }),
                    {0.5f, 0.5f},
                    0.0f,
                    {{prefix + "completeLineHighlight",
                      {folder + "completeLineHighlightPhone", folder + "completeLineHighlightTablet"}}}});
    if (wood) {
        jobs.push_back({[] { return PaintWoodSquare(); }, {0.5f, 0.5f}, 0.0f,
                        {{"wood_square", {folder + "woodBlockPhone", folder + "woodBlockTablet"}}}});
    }

    add("settingsBackground", [style] { return PaintPanel(style, false); }, PanelBorder);
    add("resultScreenBG", [style] { return PaintPanel(style, true); }, PanelBorder);
    icon("sfxOn", SpeakerIcon(true));
    icon("sfxOff", SpeakerIcon(false));
    icon("soundBGOn", MusicIcon(true));
    icon("soundBGOff", MusicIcon(false));
    icon("leaderboard", Icons::Podium);
    icon("theme", Icons::Palette);
    icon("newGame", Icons::Play);
    icon("policy", Icons::Shield);
    icon("contact", Icons::Envelope);
    icon("moreGames", Icons::Grid);
    add("xButton", [style] { return PaintCloseButton(style); });
    add("buttonBGLarge", [style] { return PaintPillButton(style, Palette::ButtonGreen, true); }, ButtonBorder);
    add("buttonBGMediumOrange", [style] { return PaintPillButton(style, Palette::ButtonOrange, false); }, ButtonBorder);
    add("buttonBGMediumBlue", [style] { return PaintPillButton(style, Palette::ButtonBlue, false); }, ButtonBorder);
    add("buttonBGMediumBrown", [style] { return PaintPillButton(style, Palette::ButtonBrown, false); }, ButtonBorder);
    // Wrapped in std::function for the same reason as the highlight above.
    add("sign", wood ? std::function<Raster()>([] { return PaintWoodSign(); })
                     : std::function<Raster()>([] { return PaintBubblesSign(); }),
        SignBorder);
}

// The order of this list decides more than the painting order: entries are stored in it, and among
// equal pictures the earliest job's texture is the one kept.
std::vector<Job> MakeJobs() {
    std::vector<Job> jobs;
    // Takes a path below the common folder and names the sprite after its last part:
    // "UI/splashPhone" is stored at "Textures/Common/UI/splashPhone" under the name "splashPhone".
    // A name without a slash is used whole.
    auto common = [&](std::string name, std::function<Raster()> paint, Vector2 pivot = {0.5f, 0.5f},
                      float border = 0.0f) {
        const std::string path = SpritePaths::CommonPath(name);
        const std::size_t slash = name.rfind('/');
        jobs.push_back({std::move(paint), pivot, border,
                        {{slash == std::string::npos ? name : name.substr(slash + 1), {path}}}});
    };

    // The largest paintings first, so that the workers finish together.
    AddSkin(jobs, SkinStyle::Wood);
    AddSkin(jobs, SkinStyle::Bubbles);
    common("UI/splashPhone", [] { return PaintSplash(false); });
    common("UI/splashTablet", [] { return PaintSplash(true); });

    for (const SquareColor& square : SquareColors) {
        const Rgba color = square.Color;
        jobs.push_back({[color] { return PaintBubbleSquare(color); }, {0.5f, 0.5f}, 0.0f,
                        {{std::string(square.Name), BothDevices("Blocks/"s + std::string(square.Name))}}});
    }
    for (const auto& [corner, name] : CellNames) {
        // Serves as both the sprite name and the end of the path, for example "tutorial_top_left"
        // at "BoardCells/tutorial_top_left" for each device.
        const std::string hint = "tutorial_"s + std::string(name);
        jobs.push_back({[corner = corner] { return PaintCell(CellLook::Hint, corner); }, {0.5f, 0.5f}, 0.0f,
                        {{hint, BothDevices("BoardCells/" + hint)}}});
    }

    for (int score : {30, 60, 100, 150, 200}) {
        common("Animation/ScoreBubbles/" + std::to_string(score), [score] { return PaintScoreAnimal(score); });
    }
    common("Animation/ScoreBubbles/bubble", [] { return PaintScoreBubble(); });

    common("Particles/bubble", [] { return PaintBubbleParticle(); });
    for (int i = 0; i < 3; ++i) {
        common("Particles/splinter" + std::to_string(i), [i] { return PaintSplinter(i); });
    }
    common("Particles/chip", [] { return PaintWoodChip(); });
    common("Particles/dust", [] { return PaintDust(); });
    common("Particles/sparkle", [] { return PaintSparkle(); });

    common("Tutorial/hand", [] { return PaintHand(); }, HandTip);
    common("Scenery/crab", [] { return PaintCrab(); });
    common("Scenery/ball", [] { return PaintBeachBall(); });
    common("Scenery/cloud", [] { return PaintCloud(); });
    // The pivot sits close to one end of the leaf at mid height, in place of the default centre.
    common("Scenery/palmLeaf", [] { return PaintPalmLeaf(); }, {0.03f, 0.5f});
    common("Scenery/seaWave", [] { return PaintSeaWave(); });

    // The centre pivot is written out only because the border parameter comes after it.
    common("UI/white", [] { return PaintWhite(); }, {0.5f, 0.5f}, 2.0f);
    common("UI/glow", [] { return PaintGlow(); });
    common("UI/newBestBadge", [] { return PaintNewBestBadge(); });
    common("UI/crown", [] { return PaintColoredIcon(Icons::Crown, Palette::Gold); });
    common("UI/trophy", [] { return PaintColoredIcon(Icons::Trophy, Palette::Gold); });
    common("UI/messengerIcon", [] {
        // Fixes the third argument of Chat, so that the call fits the two-argument icon shape; the
        // chat icon below passes the other value.
        return PaintColoredIcon([](Vector2 o, float s) { return Icons::Chat(o, s, false); }, Rgba::Hex(0x2E8BFF));
    });
    common("UI/chatIcon", [] {
        return PaintColoredIcon([](Vector2 o, float s) { return Icons::Chat(o, s, true); }, Rgba::Hex(0x3CC44A));
    });
    common("UI/videoIcon", [] { return PaintColoredIcon(Icons::Video, Rgba::White()); });
    common("UI/timerBarFrame", [] { return PaintTimerBar(false); }, {0.5f, 0.5f}, PillBorder);
    common("UI/timerBarFill", [] { return PaintTimerBar(true); }, {0.5f, 0.5f}, PillBorder);
    return jobs;
}

// State shared by the painting thread and the readers. PaintAll alone writes the entries and
// failures, and readers look at them only after Painted is ready, so neither is locked.
struct Library {
    // Guards the check and launch in StartPaintingOnce, nothing else.
    std::mutex Mutex;
    std::vector<SpriteLibrary::Entry> Entries;
    std::vector<std::string> Failures; ///< logged by the first reader, on its own thread
    std::once_flag Reported;
    // Atomic because GetPaintMilliseconds reads it without waiting for the painting.
    std::atomic<double> Milliseconds{0.0};
    // Last, so that it is destroyed first: a painting still running at exit is waited for
    // before the entries it fills go away.
    std::shared_future<void> Painted;
};

// A function-local static is built on the first call, and the language makes that safe when
// several threads call at once.
Library& GetLibrary() {
    static Library library;
    return library;
}

// FNV-1a over the pixels: tells paintings apart before they are compared whole.
std::uint64_t PixelDigest(const Engine::TextureData& texture) {
    std::uint64_t digest = 14695981039346656037ull;
    for (const std::uint32_t pixel : texture.Pixels) {
        // Each step mixes in a whole 32-bit pixel where the usual FNV-1a takes a byte, so the
        // digest is for comparing within this process. The product wraps modulo 2^64, which is
        // defined for unsigned values.
        digest = (digest ^ pixel) * 1099511628211ull;
    }
    return digest;
}

// Paintings that came out the same (an icon shared by both skins, two buttons of one
// colour) keep one texture: the pixels are held once, and the device converts them once.
void ShareEqualTextures(std::vector<std::shared_ptr<const Engine::TextureData>>& textures,
                        const std::vector<std::uint64_t>& digests) {
    // Compares each picture with the earlier ones. The digest and size rule out most pairs
    // cheaply, and the full pixel comparison keeps a digest collision from merging different
    // pictures. Failed paintings are null and are skipped. With equal pictures at 0, 2 and 3,
    // slots 2 and 3 both take the pointer of slot 0, and the pair 2 and 3 is then passed over as
    // already shared.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        for (std::size_t earlier = 0; textures[i] && earlier < i; ++earlier) {
            const auto& other = textures[earlier];
            if (other && other != textures[i] && digests[earlier] == digests[i] && other->Width == textures[i]->Width &&
                other->Height == textures[i]->Height && other->Pixels == textures[i]->Pixels) {
                textures[i] = other;
            }
        }
    }
}

// Each result array has one slot per job, sized before any thread starts. A thread writes only the
// slots whose index it drew, so the arrays need no lock.
void PaintAll(Library& library) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Job> jobs = MakeJobs();
    std::vector<std::shared_ptr<const Engine::TextureData>> textures(jobs.size());
    std::vector<std::uint64_t> digests(jobs.size());
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread. A thread that draws an
        // index past the end stops, so slow pictures do not hold up the others.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // A picture that cannot be painted is left out (logged by the reader), not fatal.
            try {
                // If painting throws, nothing is assigned and the slot stays null, which is how
                // the loop at the end recognises a failure.
                textures[i] = jobs[i].Paint().ToTexture();
                digests[i] = PixelDigest(*textures[i]);
            } catch (const std::exception& exception) {
                failures[i] = exception.what();
            }
        }
    };
    // The pictures do not depend on each other: paint them side by side, on up to six
    // threads. The first screen waits for them, so fewer threads delay it (four: 90 ms to
    // the first game frame instead of 55); each picture is painted in floating point, several
    // times its final size, so more threads at once raise the peak memory and gain little.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One less, because this thread paints too: 8 cores give 5 helpers and 6 painters, 1 core
    // gives no helpers.
    const unsigned helpers = std::min(cores, 6u) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    // The helpers use this function's locals by reference, so they must have ended before the
    // results are read or the function returns.
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Has to come before the sprites are made, since they are built from these pointers.
    ShareEqualTextures(textures, digests);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!textures[i]) {
            library.Failures.push_back("SpriteLibrary: could not paint \"" + jobs[i].Sprites.front().first +
                                       "\": " + failures[i] + "; its resources stay missing");
            continue;
        }
        for (const auto& [name, paths] : jobs[i].Sprites) {
            SpriteDef def{name, jobs[i].Pivot, {}};
            def.Border = {jobs[i].Border, jobs[i].Border, jobs[i].Border, jobs[i].Border};
            // One sprite per name, stored again for each path, so the phone and tablet paths lead
            // to the same picture.
            const Engine::Sprite sprite = MakeSprite(textures[i], def);
            for (const std::string& path : paths) {
                library.Entries.push_back({path, sprite});
            }
        }
    }
    // Stored after the entries are filled; it covers building the job list and sharing textures as
    // well as the painting.
    library.Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Checking and launching under one lock keeps two early callers from both starting the work. The
// caller gets its own copy of the future and waits on it after the lock is released.
std::shared_future<void> StartPaintingOnce(Library& library) {
    std::lock_guard lock(library.Mutex);
    if (!library.Painted.valid()) {
        // The async policy makes the work start now on another thread; the default policy could
        // put it off until somebody waits.
        library.Painted = std::async(std::launch::async, [&library] { PaintAll(library); }).share();
    }
    return library.Painted;
}

} // namespace

// Dropping the returned future does not block, because the library still holds a copy of the same
// shared state.
void SpriteLibrary::StartPainting() { StartPaintingOnce(GetLibrary()); }

const std::vector<SpriteLibrary::Entry>& SpriteLibrary::GetEntries() {
    Library& library = GetLibrary();
    // Returns at once when the painting is done, and makes everything PaintAll wrote visible to
    // this thread.
    StartPaintingOnce(library).wait();
    std::call_once(library.Reported, [&library] {
        for (const std::string& failure : library.Failures) {
            Engine::WriteLog(Engine::LogType::Error, failure, "art");
        }
    });
    return library.Entries;
}

// Counts paths, not paintings: a Bubbles board cell alone adds four.
std::size_t SpriteLibrary::RegisterAll() {
    const std::vector<Entry>& entries = GetEntries();
    for (const Entry& entry : entries) {
        Engine::Resources::RegisterSprite(entry.Path, entry.Sprite);
    }
    return entries.size();
}

// Searches the entries in order for an exact match of the full path, and may wait for the painting
// just as GetEntries does.
Engine::Sprite SpriteLibrary::Find(std::string_view path) {
    for (const Entry& entry : GetEntries()) {
        if (entry.Path == path) {
            return entry.Sprite;
        }
    }
    return nullptr;
}

// Neither starts the painting nor waits for it, so the result is also 0 while the painting is
// under way.
double SpriteLibrary::GetPaintMilliseconds() { return GetLibrary().Milliseconds; }

} // namespace BlockPuzzle::Art
