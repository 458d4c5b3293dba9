#pragma once
// The game's text keys. A key is the member's name, looked up with
// LocalizationController::Get(StringIds::...). C++ keeps no enumerator names, so the
// names live in one table beside the enumeration; `and_` is the key "and", whose name is
// a C++ keyword. Values count from 0 in declaration order.
#include <cstdint>
#include <string_view>

namespace RevizIvuvo::Localization::Core {

enum class StringIds : std::uint8_t {
    ok, cancel, yes, no, close, Cancel, score, best, settings, leaderboard, sound, backgroundSound,
    restart, privacy, contactUs, gameOver, newGame, tellFriends, newGameQuestion, newGameText,
    good, cool, excellent, awesome, brilliant, gdprTitle, gdprText1, gdprText2, termsLinkText,
    and_, privacyLinkText, notice, gdprCrabText, gdprAccept, privacyPopupHeader, privacyButtonText,
    termsButtonText, privacyPopupMainText, withdrawButtonText, withdrawPopupContent,
    exitGamePopupTitle, exitGamePopupText, misc_ok,
    notification1, notification2, notification3, notification4, notification5, notification6,
    notification7, notification8, notification9, notification10, notification11,
    share_subject, share_text, success, fail, game_center_login_fail_title,
    game_center_login_fail_text, PopupGoogleSignInTitle, PopupGoogleSignInText, notification_title,
    revive_yes_button_text, revive_no_button_text, ln_title, ln_message, ln_title2, ln_message2,
    accept, decline, CPMoreGames, CPInstall, CPPlay, Theme, allow_tracking, allow_tracking_title,
    allow_tracking_message, open_tracking_settings,
};

inline constexpr int StringIdsCount = static_cast<int>(StringIds::open_tracking_settings) + 1;

/// The dictionary key of `id` ("close", "and"); empty for a value out of range. Found by
/// LocalizationController::Get(Enum) through argument-dependent lookup.
std::string_view GetEnumName(StringIds id);

} // namespace RevizIvuvo::Localization::Core
