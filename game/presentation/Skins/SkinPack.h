#pragma once
// One skin's look: its pictures, the header's text colour, its burst effects and its
// praise objects. Authored data: SkinPacks.h builds the game's two packs from the painted
// pictures.
#include "game/presentation/Board/ObjectTemplate.h"
#include "game/presentation/Skins/GameSkin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace BlockPuzzle {

class SkinPack {
public:
    /// The pictures that listeners ask for, in declaration order.
    enum class Element : std::int32_t {
        Background,
        Board,
        BoardBorder,
        PoolLeft,
        PoolMiddle,
        PoolRight,
        Header,
        Best,
        Score,
        ButtonBGReplay,
        ButtonBGSettings,
        ReplayIcon,
        SettingsIcon,
        BoardTopLeft,
        BoardTopRight,
        BoardBotLeft,
        BoardBotRight,
        BoardCell,
        PoolBorder,
        CompleteLineHighlight,
        SettingsBG,
        SfxOn,
        SfxOff,
        SoundBGOn,
        SoundBGOff,
        LeaderBoard,
        Theme,
        NewGame,
        Policy,
        Contact,
        MoreGames,
        XButton,
        ButtonBGLarge,
        ButtonBGMediumOrange,
        ButtonBGMediumBlue,
        ButtonBGMediumBrown,
        ResultScreenBG,
    };

    GameSkin Skin = GameSkin::Wood;

    Engine::Sprite background, board, boardBorder, best, score, poolLeft, poolMiddle, poolRight, poolBorder, header,
        buttonBGReplay, buttonBGSettings, replayIcon, settingsIcon;
    Engine::Sprite boardTopLeftTablet, boardTopRightTablet, boardBotLeftTablet, boardBotRightTablet, boardCellTablet;
    Engine::Sprite boardTopLeftPhone, boardTopRightPhone, boardBotLeftPhone, boardBotRightPhone, boardCellPhone;
    Engine::Sprite completeLineHighlightPhone, completeLineHighlightTablet;
    Engine::Sprite settingsBackground, sfxOn, sfxOff, soundBGOn, soundBGOff, leaderboard, theme, newGame, policy,
        contact, moreGames, xButton, buttonBGLarge, buttonBGMediumOrange, buttonBGMediumBlue, buttonBGMediumBrown,
        resultScreenBG;

    Engine::Color headerTextColor = Engine::Color::White();
    /// The burst effects of the skin's destroyed squares.
    std::vector<Engine::ParticleSettings> particles;
    /// The settings screen's background rectangle (a scene object; may be unset).
    Engine::Handle<Engine::GameObject> menuBackground;
    /// The praise objects shown for a line score.
    ObjectTemplate cool, brilliant, excellent, good, awesome;

    /// The picture of `element`; the board cell pictures and the line highlight come in the
    /// phone variant on a phone and the tablet variant otherwise. Null outside the list.
    Engine::Sprite GetSprite(Element element) const;
    /// 60 cool, 100 excellent, 150 awesome, 200 brilliant, any other score good.
    const ObjectTemplate& GetScoreObject(int score) const;
    /// One entry of `particles` drawn uniformly; null when there is none.
    const Engine::ParticleSettings* GetRandomnParticlesystem() const;
    Engine::Handle<Engine::GameObject> GetSettingsBG() const { return menuBackground; }
};

} // namespace BlockPuzzle
