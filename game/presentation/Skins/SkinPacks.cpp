/*
 * Builds a complete SkinPack for one skin in a single pass through Make, which the public
 * functions call with a fixed GameSkin. Make derives a picture folder from the skin, looks up each
 * picture there by name, then adds the header colour, the particle settings and the praise signs.
 * Pictures and particle settings are fetched while the pack is built, whereas signs are stored as
 * factories that run later. No state is kept between calls, so each call repeats the lookups and
 * returns a fresh pack.
 */
#include "game/presentation/Skins/SkinPacks.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/StringIds.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"
#include "game/presentation/Skins/ScoreSignView.h"
#include "game/presentation/Skins/SkinParticles.h"

#include <string>

namespace BlockPuzzle::SkinPacks {

namespace {

using RevizIvuvo::Localization::Core::LocalizationController;
using RevizIvuvo::Localization::Core::StringIds;

// Returns a factory and creates no object yet. Skin and phrase are captured by value because the
// factory outlives this call. The text is looked up each time the factory runs, so a sign uses
// what the localization returns at that moment, not at pack building.
ObjectTemplate Sign(GameSkin skin, StringIds phrase) {
    return [skin, phrase](Engine::GameObject* parent) {
        return ScoreSignView::Create(parent, skin, LocalizationController::Get(phrase));
    };
}

SkinPack Make(GameSkin skin) {
    // The folder is the common path followed by the skin's own part. A value other than Wood falls
    // to the bubbles folder, matching the else branch further down, so a new skin needs both
    // places changed.
    const std::string folder = std::string(Art::SpritePaths::Common) +
                               std::string(skin == GameSkin::Wood ? Art::SpritePaths::WoodSkin
                                                                  : Art::SpritePaths::BubblesSkin);
    // Folder and field are joined with no separator, so the folder has to end with one if the
    // pictures lie inside it. Capturing by reference is fine because the lambda is used only
    // within this function.
    auto picture = [&folder](const char* field) { return Art::SpriteLibrary::Find(folder + field); };

    SkinPack p;
    p.Skin = skin;
    p.background = picture("background");
    p.board = picture("board");
    p.boardBorder = picture("boardBorder");
    p.best = picture("best");
    p.score = picture("score");
    p.poolLeft = picture("poolLeft");
    p.poolMiddle = picture("poolMiddle");
    p.poolRight = picture("poolRight");
    p.poolBorder = picture("poolBorder");
    p.header = picture("header");
    p.buttonBGReplay = picture("buttonBGReplay");
    p.buttonBGSettings = picture("buttonBGSettings");
    p.replayIcon = picture("replayIcon");
    p.settingsIcon = picture("settingsIcon");
    p.boardTopLeftTablet = picture("boardTopLeftTablet");
    p.boardTopRightTablet = picture("boardTopRightTablet");
    p.boardBotLeftTablet = picture("boardBotLeftTablet");
    p.boardBotRightTablet = picture("boardBotRightTablet");
    p.boardCellTablet = picture("boardCellTablet");
    p.boardTopLeftPhone = picture("boardTopLeftPhone");
    p.boardTopRightPhone = picture("boardTopRightPhone");
    p.boardBotLeftPhone = picture("boardBotLeftPhone");
    p.boardBotRightPhone = picture("boardBotRightPhone");
    p.boardCellPhone = picture("boardCellPhone");
    p.completeLineHighlightPhone = picture("completeLineHighlightPhone");
    p.completeLineHighlightTablet = picture("completeLineHighlightTablet");
    p.settingsBackground = picture("settingsBackground");
    p.sfxOn = picture("sfxOn");
    p.sfxOff = picture("sfxOff");
    p.soundBGOn = picture("soundBGOn");
    p.soundBGOff = picture("soundBGOff");
    p.leaderboard = picture("leaderboard");
    p.theme = picture("theme");
    p.newGame = picture("newGame");
    p.policy = picture("policy");
    p.contact = picture("contact");
    p.moreGames = picture("moreGames");
    p.xButton = picture("xButton");
    p.buttonBGLarge = picture("buttonBGLarge");
    p.buttonBGMediumOrange = picture("buttonBGMediumOrange");
    p.buttonBGMediumBlue = picture("buttonBGMediumBlue");
    p.buttonBGMediumBrown = picture("buttonBGMediumBrown");
    p.resultScreenBG = picture("resultScreenBG");

    if (skin == GameSkin::Wood) {
        p.headerTextColor = {1.0f, 0.945f, 0.84f, 1.0f};
        p.particles = SkinParticles::WoodEffects();
    } else {
        p.headerTextColor = Engine::Color::White();
        // The pack holds a list of effects, so the single bubble effect is wrapped as a list of
        // one.
        p.particles = {SkinParticles::BubbleEffect()};
    }
    p.cool = Sign(skin, StringIds::cool);
    p.brilliant = Sign(skin, StringIds::brilliant);
    p.excellent = Sign(skin, StringIds::excellent);
    p.good = Sign(skin, StringIds::good);
    p.awesome = Sign(skin, StringIds::awesome);
    return p;
}

} // namespace

SkinPack MakeWood() { return Make(GameSkin::Wood); }

SkinPack MakeBubbles() { return Make(GameSkin::Bubbles); }

// The order is part of the contract: index 0 is Bubbles and index 1 is Wood, so swapping them
// would break lookup by skin number.
std::vector<SkinPack> MakeAll() { return {MakeBubbles(), MakeWood()}; }

} // namespace BlockPuzzle::SkinPacks
