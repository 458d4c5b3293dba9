/*
 * Maps each StringIds value to its dictionary key by using the value as an index into a constant
 * table. The enumeration and the table must therefore list their entries in the same order, which
 * compile-time checks at several positions help to enforce.
 */
#include "Plinth/Modules/Localization/StringIds.h"

#include <array>

namespace RevizIvuvo::Localization::Core {

namespace {

// One entry per member, in declaration order; the static_assert below keeps them in step.
constexpr std::array<std::string_view, StringIdsCount> Names = {
    "ok", "cancel", "yes", "no", "close", "Cancel", "score", "best", "settings", "leaderboard", "sound",
    "backgroundSound", "restart", "privacy", "contactUs", "gameOver", "newGame", "tellFriends",
    "newGameQuestion", "newGameText", "good", "cool", "excellent", "awesome", "brilliant", "gdprTitle",
    "gdprText1", "gdprText2", "termsLinkText", "and", "privacyLinkText", "notice", "gdprCrabText",
    "gdprAccept", "privacyPopupHeader", "privacyButtonText", "termsButtonText", "privacyPopupMainText",
    "withdrawButtonText", "withdrawPopupContent", "exitGamePopupTitle", "exitGamePopupText", "misc_ok",
    "notification1", "notification2", "notification3", "notification4", "notification5", "notification6",
    "notification7", "notification8", "notification9", "notification10", "notification11",
    "share_subject", "share_text", "success", "fail", "game_center_login_fail_title",
    "game_center_login_fail_text", "PopupGoogleSignInTitle", "PopupGoogleSignInText", "notification_title",
    "revive_yes_button_text", "revive_no_button_text", "ln_title", "ln_message", "ln_title2", "ln_message2",
    "accept", "decline", "CPMoreGames", "CPInstall", "CPPlay", "Theme", "allow_tracking",
    "allow_tracking_title", "allow_tracking_message", "open_tracking_settings",
};

// Each check pins one position. A name left out of the table shifts all later ones down and leaves
// the last slot empty, so the check on the final member stops the build; a surplus name already
// fails as one initializer too many. When adding a member, put its name at the same place in the
// table.
static_assert(Names[static_cast<int>(StringIds::and_)] == "and");
static_assert(Names[static_cast<int>(StringIds::misc_ok)] == "misc_ok");
static_assert(Names[static_cast<int>(StringIds::notification11)] == "notification11");
static_assert(Names[static_cast<int>(StringIds::notification_title)] == "notification_title");
static_assert(Names[static_cast<int>(StringIds::open_tracking_settings)] == "open_tracking_settings");

} // namespace

// The table has 79 entries, so value 78 gives "open_tracking_settings" and a cast such as
// static_cast<StringIds>(200) gives an empty view instead of reading past the end. The views point
// to string literals and stay valid for the whole run.
std::string_view GetEnumName(StringIds id) {
    const auto index = static_cast<std::size_t>(id);
    return index < Names.size() ? Names[index] : std::string_view();
}

} // namespace RevizIvuvo::Localization::Core
