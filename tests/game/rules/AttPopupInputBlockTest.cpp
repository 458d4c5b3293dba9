// The input block while the tracking prompt is up: input comes back with the answer, or
// on the next return of the focus when the answer never comes, and never twice.
#include "game/rules/AttPopupInputBlock.h"

#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Att/IAttProvider.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BlockPuzzle::AttPopupInputBlock;
using Plinth::Modules::Att::AttManager;

/// A platform prompt that stays up until the test answers it, or answers while it shows.
class PromptProvider final : public Plinth::Modules::Att::IAttProvider {
public:
    // The flag picks between two timings: true answers inside the show call, false leaves the
    // prompt open until a test calls Answer.
    explicit PromptProvider(bool answersWhileShowing) : _answersWhileShowing(answersWhileShowing) {}

    Engine::Event<bool>& OnAttPopupClosed() override { return _closed; }
    bool DoesHandleAtt() const override { return true; }
    bool IsAttAccepted() const override { return false; }
    std::string Version() const override { return "PromptProvider"; }
    void Initialize(bool, bool) override {}
    // With the flag set, the closed event is raised before this call returns, so listeners hear
    // the answer while the tracking module is still showing the prompt.
    void ShowAttPopup() override {
        if (_answersWhileShowing) {
            Answer(false);
        }
    }
    void NotifyRoundComplete() override {}
    void NotifyGameEnd() override {}

    void Answer(bool accepted) { _closed.Raise(accepted); }

private:
    bool _answersWhileShowing;
    Engine::Event<bool> _closed;
};

class AttPopupInputBlockTest : public ::testing::Test {
protected:
    // Runs before each test, so no storage set elsewhere carries over into the module that
    // ShowPrompt creates.
    void SetUp() override { Plinth::DataCache::SetStorage(nullptr); }

    /// The block on its object, following a new tracking module whose prompt shows now
    /// (a new player is asked).
    void ShowPrompt(bool answersWhileShowing) {
        // The fixture keeps its own shared reference, so a test can still answer the prompt after
        // the module has received the provider.
        _provider = std::make_shared<PromptProvider>(answersWhileShowing);
        _block = Engine::GameObject::Create("GameController")->AddComponent<AttPopupInputBlock>();
        // Records the calls in order, so comparing the whole list checks both their order and that
        // none is repeated.
        _block->AllowUserInput = [this](bool allow) { _calls.push_back(allow ? "allow" : "block"); };
        AttManager* att = AttManager::CreateInstance();
        // The block must be listening before Initialize, because the prompt shows during that
        // call. A later subscription would miss it, and no "block" would be recorded.
        _block->SubscribeToShowAttPopup(att);
        _engine.Step();
        Engine::ScopedLogMute mute;
        att->Initialize(&_remote, Plinth::EventManager::Instance(), _provider);
    }
    void Focus(bool hasFocus) {
        // The focus change is only queued here. The Step below delivers it, so expectations right
        // after Focus see its effect.
        _engine.Device().QueueFocus(hasFocus);
        Engine::ScopedLogMute mute;
        _engine.Step();
    }

    BpTest::EngineTestContext _engine;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    std::shared_ptr<PromptProvider> _provider;
    // Not owned by the fixture: the component is created through its game object and never deleted
    // here.
    AttPopupInputBlock* _block = nullptr;
    std::vector<std::string> _calls;
};

TEST_F(AttPopupInputBlockTest, TheAnswerAllowsInputAgainAndALaterFocusChangesNothing) {
    ShowPrompt(false);
    EXPECT_EQ(_calls, (std::vector<std::string>{"block"}));
    EXPECT_TRUE(_block->IsWaitingForAnswer());

    _provider->Answer(true);
    EXPECT_EQ(_calls, (std::vector<std::string>{"block", "allow"}));
    // The answer has already ended the wait, so a full loss and return of focus must add no second
    // "allow".
    Focus(false);
    Focus(true);
    EXPECT_EQ(_calls, (std::vector<std::string>{"block", "allow"}));
}

TEST_F(AttPopupInputBlockTest, WithoutAnAnswerTheNextFocusGainAllowsInputAndALateAnswerIsIgnored) {
    ShowPrompt(false);
    Focus(false);
    EXPECT_EQ(_calls, (std::vector<std::string>{"block"})) << "losing the focus to the prompt keeps the block";
    Focus(true);
    EXPECT_EQ(_calls, (std::vector<std::string>{"block", "allow"}));
    EXPECT_FALSE(_block->IsWaitingForAnswer());

    // The focus gain has already ended the wait, so neither this late answer nor another focus
    // gain may add an entry.
    _provider->Answer(false);
    Focus(true);
    EXPECT_EQ(_calls, (std::vector<std::string>{"block", "allow"})) << "input is never allowed twice";
}

// The answer arrives inside Initialize, so there is nothing left to wait for. The empty list shows
// that not even a short block and release takes place, and the later focus gain has nothing to
// undo.
TEST_F(AttPopupInputBlockTest, APromptAnsweredWhileItShowsNeverBlocks) {
    ShowPrompt(true);
    EXPECT_TRUE(_calls.empty());
    EXPECT_FALSE(_block->IsWaitingForAnswer());
    Focus(true);
    EXPECT_TRUE(_calls.empty());
}

} // namespace
