/*
 * Answers lookups in a pack's authored data: a picture by element, a praise template by score, and
 * a burst effect by chance. None of them changes the pack. Templates and effects are handed out as
 * references or pointers into the pack, so they hold only while the pack stays in place.
 */
#include "game/presentation/Skins/SkinPack.h"

#include "platform/engine/Application.h"

#include <random>

namespace BlockPuzzle {

namespace {

bool IsPhone() { return Engine::Application::GetDeviceClass() == Engine::DeviceClass::Phone; }

} // namespace

Engine::Sprite SkinPack::GetSprite(Element element) const {
    const bool phone = IsPhone();
    // Has no default label, so a compiler that checks enum switches can point out an element added
    // without a case.
    switch (element) {
    case Element::Background:
        return background;
    case Element::Board:
        return board;
    case Element::BoardBorder:
        return boardBorder;
    case Element::PoolLeft:
        return poolLeft;
    case Element::PoolMiddle:
        return poolMiddle;
    case Element::PoolRight:
        return poolRight;
    case Element::Header:
        return header;
    case Element::Best:
        return best;
    case Element::Score:
        return score;
    case Element::ButtonBGReplay:
        return buttonBGReplay;
    case Element::ButtonBGSettings:
        return buttonBGSettings;
    case Element::ReplayIcon:
        return replayIcon;
    case Element::SettingsIcon:
        return settingsIcon;
    // The two variants do not stand in for each other: when the one for this device is unset, the
    // caller gets it unset.
    case Element::BoardTopLeft:
        return phone ? boardTopLeftPhone : boardTopLeftTablet;
    case Element::BoardTopRight:
        return phone ? boardTopRightPhone : boardTopRightTablet;
    case Element::BoardBotLeft:
        return phone ? boardBotLeftPhone : boardBotLeftTablet;
    case Element::BoardBotRight:
        return phone ? boardBotRightPhone : boardBotRightTablet;
    case Element::BoardCell:
        return phone ? boardCellPhone : boardCellTablet;
    case Element::PoolBorder:
        return poolBorder;
    case Element::CompleteLineHighlight:
        return phone ? completeLineHighlightPhone : completeLineHighlightTablet;
    case Element::SettingsBG:
        return settingsBackground;
    case Element::SfxOn:
        return sfxOn;
    case Element::SfxOff:
        return sfxOff;
    case Element::SoundBGOn:
        return soundBGOn;
    case Element::SoundBGOff:
        return soundBGOff;
    case Element::LeaderBoard:
        return leaderboard;
    case Element::Theme:
        return theme;
    case Element::NewGame:
        return newGame;
    case Element::Policy:
        return policy;
    case Element::Contact:
        return contact;
    case Element::MoreGames:
        return moreGames;
    case Element::XButton:
        return xButton;
    case Element::ButtonBGLarge:
        return buttonBGLarge;
    case Element::ButtonBGMediumOrange:
        return buttonBGMediumOrange;
    case Element::ButtonBGMediumBlue:
        return buttonBGMediumBlue;
    case Element::ButtonBGMediumBrown:
        return buttonBGMediumBrown;
    case Element::ResultScreenBG:
        return resultScreenBG;
    }
    // Reached only by a value that matches no case, such as a number cast to Element.
    return nullptr;
}

const ObjectTemplate& SkinPack::GetScoreObject(int score) const {
    // Scores match exactly, not as thresholds: 150 gives awesome, but 149 and 160 both give good.
    switch (score) {
    case 60:
        return cool;
    case 100:
        return excellent;
    case 150:
        return awesome;
    case 200:
        return brilliant;
    default:
        return good;
    }
}

const Engine::ParticleSettings* SkinPack::GetRandomnParticlesystem() const {
    // Must come first: with no entries, size() - 1 would wrap round to a huge unsigned number and
    // the pick would index outside the list.
    if (particles.empty()) {
        return nullptr;
    }
    // One generator serves all packs; it is seeded on the first call that gets here and carries on
    // from there.
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are included, so three effects give 0, 1 or 2.
    std::uniform_int_distribution<std::size_t> pick(0, particles.size() - 1);
    // Points into the vector, so adding or removing effects can leave the pointer dangling.
    return &particles[pick(random)];
}

} // namespace BlockPuzzle
