// The back key while a modal dialog is open: the top dialog alone hears it.
#include "platform/engine/ModalDialogs.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::ModalDialogs;

// What the game's own back handlers do: look for Escape in Update.
class BackKeyReader final : public Engine::Component {
public:
    // Counts the presses that got past the dialogs to ordinary game code.
    int Heard = 0;

protected:
    void Update() override {
        if (Engine::Input::GetKeyDown(Engine::Key::Escape)) {
            ++Heard;
        }
    }
};

class ModalDialogsTest : public ::testing::Test {
protected:
    // Needs the engine context, which as a member is already built when SetUp runs.
    void SetUp() override { _reader = Engine::GameObject::Create("reader")->AddComponent<BackKeyReader>(); }

    // One full press and release over two frames. The release needs its own Step: without it the
    // next call would be a repeat of a held key and not a new press.
    void PressBack() {
        _engine.Device().QueueKeyDown(Engine::Key::Escape);
        _engine.Step();
        _engine.Device().QueueKeyUp(Engine::Key::Escape);
        _engine.Step();
    }

    BpTest::EngineTestContext _engine;
    BackKeyReader* _reader = nullptr;
    std::vector<std::string> _answers;
};

TEST_F(ModalDialogsTest, ThePressGoesToTheTopDialogOnlyAndBackToTheGameOnceAllClosed) {
    // Opening order decides who is on top: the dialog opened last hears the key first.
    ModalDialogs::Registration bottom = ModalDialogs::Open([this] { _answers.push_back("bottom"); });
    ModalDialogs::Registration top = ModalDialogs::Open([this] { _answers.push_back("top"); });
    EXPECT_TRUE(ModalDialogs::IsOpen());
    EXPECT_EQ(ModalDialogs::GetOpenCount(), 2u);

    PressBack();
    EXPECT_EQ(_answers, (std::vector<std::string>{"top"}));
    EXPECT_EQ(_reader->Heard, 0);

    // Answering does not close a dialog by itself. Until this call "top" would take the next press
    // as well.
    top.Close();
    PressBack();
    EXPECT_EQ(_answers, (std::vector<std::string>{"top", "bottom"}));
    EXPECT_EQ(_reader->Heard, 0);

    bottom = {}; // a dropped registration closes too
    EXPECT_FALSE(ModalDialogs::IsOpen());
    PressBack();
    EXPECT_EQ(_answers.size(), 2u);
    EXPECT_EQ(_reader->Heard, 1);
}

TEST_F(ModalDialogsTest, ADialogThatClosesOnTheBackKeyLetsTheNextPressThrough) {
    // Declared before it is opened so that the handler can capture it by reference and close it
    // later.
    ModalDialogs::Registration dialog;
    dialog = ModalDialogs::Open([&] {
        _answers.push_back("closed");
        dialog.Close(); // answering closes it from inside its own handler
    });
    PressBack();
    PressBack();
    EXPECT_EQ(_answers, (std::vector<std::string>{"closed"}));
    // Two presses, one heard: the press that closed the dialog is used up and does not also reach
    // the game in that frame.
    EXPECT_EQ(_reader->Heard, 1);
}

TEST_F(ModalDialogsTest, ADialogWithoutABackAnswerStillTakesThePress) {
    // An empty handler means no answer to the key, but the dialog still blocks it and stays open.
    ModalDialogs::Registration dialog = ModalDialogs::Open({});
    PressBack();
    EXPECT_EQ(_reader->Heard, 0);
    EXPECT_TRUE(dialog.IsOpen());
}

// Uses no fixture, because it must end one engine context and start another while the registration
// lives on.
TEST(ModalDialogsLifetime, ARegistrationOutlivingItsContextIsHarmlessAndNotCarriedOver) {
    ModalDialogs::Registration stale;
    {
        BpTest::EngineTestContext first;
        stale = ModalDialogs::Open({});
        EXPECT_TRUE(stale.IsOpen());
    }
    EXPECT_FALSE(stale.IsOpen());
    BpTest::EngineTestContext second;
    EXPECT_FALSE(ModalDialogs::IsOpen());
    ModalDialogs::Registration current = ModalDialogs::Open({});
    // The old registration must not be matched to the new dialog, even though each was the first
    // one opened in its context.
    stale.Close(); // must not close anything of the new context
    EXPECT_EQ(ModalDialogs::GetOpenCount(), 1u);
    EXPECT_TRUE(current.IsOpen());
}

} // namespace
