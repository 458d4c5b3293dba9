#pragma once
// What a promotion surface does with a promoted game: the icon it shows, and where a tap
// leads. An installed game runs (through the device's apps, no analytics); any other opens
// its store page through the surface's attribution call, the only thing that opens it. Ids
// from databases and remote values are checked first: a launch or a store link is made only
// from a valid package id (and, for the store on iOS, a numeric track id). Main thread.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <functional>

namespace Plinth::Modules::CrossPromo {

class ICrossPromoMediaResolver;

enum class CrossPromoClickResult : std::uint8_t {
    Ignored,     ///< an empty entry: nothing happens
    Refused,     ///< an id that is no package id: logged, nothing opens
    RanApp,      ///< the installed game was started
    OpenedStore, ///< the store page was asked for, with the click recorded
};

/// How a refused tap reads in the log. A surface that may run a game or open its store page
/// says that neither happens; the strip, whose icon was given one operation, names that one.
enum class CrossPromoRefusalWording : std::uint8_t {
    EitherOperation,
    GivenOperation,
};

class CrossPromoClickRouting {
public:
    /// A tap that runs the game when it is installed and opens its store page otherwise,
    /// with "brask_cp_click" for `mediaResolver`'s media.
    static CrossPromoClickResult Click(const ICrossPromoMediaResolver& mediaResolver, const GameEntry& entry);

    /// Runs the installed game of `entry`: Ignored for an empty entry, Refused (logged) for
    /// an id that is no package id.
    static CrossPromoClickResult RunApp(const GameEntry& entry,
                                        CrossPromoRefusalWording wording = CrossPromoRefusalWording::EitherOperation);
    /// Calls `openStore`, the surface's attribution call that opens the store page, once the
    /// ids of `entry` make a store link: Ignored for an empty entry (or no call), Refused
    /// (logged) for ids that make none.
    static CrossPromoClickResult OpenStore(const GameEntry& entry, const std::function<void()>& openStore,
                                           CrossPromoRefusalWording wording = CrossPromoRefusalWording::EitherOperation);

    /// The sprite a game's icon shows: the entry's own, else the icon resource of its name
    /// (AFeaturedIconHandler::IconSpritePath) when there is one; null when neither exists.
    static Engine::Sprite IconSprite(const GameEntry& entry);
};

} // namespace Plinth::Modules::CrossPromo
