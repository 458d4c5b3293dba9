// A frames run and the outside world: an answer owed by another thread lands on the same
// frame however long that thread takes, because workers start nothing while a frame is
// stepped and the run waits for what is owed between frames.
#include "RecordingComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/OutsideWork.h"
#include "platform/engine/Time.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace Engine;

// Asks a thread of its own for an answer on frame 2 and notes the frame it first sees it.
struct SlowAnswer {
    std::atomic<bool> Answered{false};
    int SeenOnFrame = 0;
    std::thread Thread;

    void Ask(std::chrono::milliseconds takes) {
        auto token = std::make_shared<OutsideWork::Token>(OutsideWork::Begin());
        Thread = std::thread([this, takes, token] {
            OutsideWork::WaitForTurn();
            std::this_thread::sleep_for(takes); // the outside world is slow, not the test's clock
            Answered.store(true);
            token->Release();
        });
    }
};

class OutsideWorkTest : public ::testing::TestWithParam<int> {};

TEST_P(OutsideWorkTest, TheAnswerLandsOnTheNextFrameHoweverSlowTheWorldIs) {
    BpTest::CallLog log; // first: the components log into it until the context ends
    SlowAnswer answer;
    BpTest::EngineTestContext engine([](EngineContextDef& def) { def.FramesWaitForOutsideWork = true; });
    auto* recorder = GameObject::Create("asker")->AddComponent<BpTest::RecordingComponent>(log, "r");
    recorder->OnUpdateDo = [&] {
        if (Time::GetFrameCount() == 2) {
            answer.Ask(std::chrono::milliseconds(GetParam()));
        }
        if (answer.SeenOnFrame == 0 && answer.Answered.load()) {
            answer.SeenOnFrame = Time::GetFrameCount();
        }
    };
    engine.Context().RunFrames(6);
    answer.Thread.join();
    EXPECT_EQ(answer.SeenOnFrame, 3);
    EXPECT_EQ(OutsideWork::GetPendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Delays, OutsideWorkTest, ::testing::Values(0, 40));

TEST(OutsideWorkGateTest, OpeningLetsAWaitingWorkerGoAndAGateLeftClosedOpensWhenItGoes) {
    std::atomic<bool> ran{false};
    {
        OutsideWork::FrameGate gate;
        gate.Close();
        std::thread worker([&] {
            OutsideWork::WaitForTurn();
            ran.store(true);
        });
        gate.Open();
        worker.join();
        EXPECT_TRUE(ran.load());
        gate.Close();
    }
    OutsideWork::WaitForTurn(); // would block for ever if the gate had stayed closed
}

} // namespace
