// The mouse's pointer across a lost focus: SDL's translated events in, the engine's out,
// with SDL's belief about the left button and the system's answer fed in at each poll.
#include "platform/engine/sdl/Internal/SdlPointerGuard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::DeviceEvent;
using Engine::DeviceEventType;
using Engine::PointerPhase;
using Engine::SdlDetail::SdlPointerGuard;

/// One poll: SDL's events in letters, then the left button as SDL and the system see it.
/// d/m/u: press, move, release (at x = the step's number); f/F: focus lost/gained; p/P:
/// paused/resumed (minimized, restored).
struct Poll {
    std::string Events;
    bool SdlHeld;
    bool SystemHeld;
};

struct GuardCase {
    const char* Name;
    std::vector<Poll> Polls;
    /// What the engine hears, poll by poll: D/M/U/C pointer down, move, up, cancel; f/F, p/P as given.
    std::vector<std::string> Expected;
};

DeviceEvent Translate(char letter, float x) {
    DeviceEvent e;
    switch (letter) {
    case 'd':
    case 'm':
    case 'u':
        e.Type = DeviceEventType::Pointer;
        e.Pointer.Phase = letter == 'd' ? PointerPhase::Down : (letter == 'm' ? PointerPhase::Move : PointerPhase::Up);
        e.Pointer.Position = {x, 0.0f};
        break;
    case 'f':
    case 'F':
        e.Type = DeviceEventType::Focus;
        e.Flag = letter == 'F';
        break;
    default:
        e.Type = DeviceEventType::Pause;
        e.Flag = letter == 'p';
        break;
    }
    return e;
}

std::string Describe(const std::vector<DeviceEvent>& events) {
    std::string text;
    for (const DeviceEvent& e : events) {
        if (e.Type == DeviceEventType::Pointer) {
            const char phases[] = {'D', 'M', 'U', 'C'};
            text += phases[static_cast<int>(e.Pointer.Phase)];
            text += std::to_string(static_cast<int>(e.Pointer.Position.x));
        } else if (e.Type == DeviceEventType::Focus) {
            text += e.Flag ? 'F' : 'f';
        } else {
            text += e.Flag ? 'p' : 'P';
        }
        text += ' ';
    }
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

void PrintTo(const GuardCase& guardCase, std::ostream* os) { *os << guardCase.Name; }

class SdlPointerGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(SdlPointerGuardTest, TheEngineHearsEachPressAndNoHoldOutlivesTheFocus) {
    const GuardCase& guardCase = GetParam();
    SdlPointerGuard guard;
    ASSERT_EQ(guardCase.Polls.size(), guardCase.Expected.size());
    for (std::size_t i = 0; i < guardCase.Polls.size(); ++i) {
        std::vector<DeviceEvent> out;
        const float x = static_cast<float>(i);
        for (char letter : guardCase.Polls[i].Events) {
            guard.Apply(Translate(letter, x), out);
        }
        if (guard.IsWatching()) {
            guard.Reconcile(guardCase.Polls[i].SdlHeld, guardCase.Polls[i].SystemHeld, out);
        }
        EXPECT_EQ(Describe(out), guardCase.Expected[i]) << "poll " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SdlPointerGuardTest,
    ::testing::Values(
        GuardCase{"AnOrdinaryDragPassesUnchanged",
                  {{"d", true, true}, {"m", true, true}, {"u", false, false}},
                  {"D0", "M1", "U2"}},
        // Minimized with the button down, let go while away, pressed again after the return:
        // SDL drops that press as a repeat and reports only its release.
        GuardCase{"APressSdlSwallowsAfterALostReleaseIsReported",
                  {{"d", true, true},
                   {"pf", true, true},
                   {"", true, false},
                   {"PFm", true, false},
                   {"", true, true},
                   {"", true, true},
                   {"u", false, false},
                   {"d", true, true}},
                  {"D0", "C0 p f", "", "P F M3", "D3", "", "U6", "D7"}},
        GuardCase{"AClickTooQuickToSeeStillPressesBeforeItsRelease",
                  {{"d", true, true}, {"f", true, false}, {"F", true, false}, {"u", false, false}},
                  {"D0", "C0 f", "F", "D3 U3"}},
        // Alt-tab and back with the button held all along: the hold is over, and so is the
        // watch once SDL hears the real release.
        GuardCase{"AReleaseAfterAFocusRoundTripIsNoNewPress",
                  {{"d", true, true}, {"fF", true, true}, {"m", true, true}, {"u", false, false}, {"d", true, true}},
                  {"D0", "C0 f F", "M2", "U3", "D4"}},
        GuardCase{"FocusLostWithNothingHeldCancelsNothing",
                  {{"m", false, false}, {"f", false, false}, {"F", false, false}, {"d", true, true}},
                  {"M0", "f", "F", "D3"}},
        // Devices without a system query report SDL's own state: nothing is ever stale.
        GuardCase{"WithoutTheSystemsAnswerSdlsOwnStateEndsTheWatch",
                  {{"d", true, true}, {"f", false, false}, {"Fd", true, true}},
                  {"D0", "C0 f", "F D2"}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.Name); });

} // namespace
