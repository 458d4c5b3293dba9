#pragma once
// The tracking prompt under --platform ios. The system prompt is stood in by a native
// question; as iOS does, the answer comes back later from a thread of its own and reaches
// the module on the main thread through ThreadManager's queue. The prompt is asked once
// per install: after any answer the stored WasAttShown reads as accepted, so a later run
// finishes without asking. Without a native popups service the prompt cannot show: it
// then counts as declined, so nothing waits on it forever. Main thread.
#include "Plinth/Modules/Att/IAttProvider.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <chrono>
#include <memory>

namespace Sdk::Internal {
class StandInThread;
}

namespace Plinth::Modules::Att {

class IosAttProvider final : public IAttProvider, public std::enable_shared_from_this<IosAttProvider> {
public:
    static constexpr const char* DataKey = "IosAttProvider";
    static constexpr const char* AlertTitle = "Allow this app to track your activity across other companies' apps and websites?";
    static constexpr const char* AlertMessage = "Your data will be used to deliver personalized ads to you.";
    static constexpr const char* AllowButton = "Allow";
    static constexpr const char* DenyButton = "Ask App Not to Track";

    struct Data {
        bool WasAttShown = false;
        PLINTH_JSON_FIELDS(WasAttShown)
    };

    IosAttProvider();
    ~IosAttProvider() override;

    Engine::Event<bool>& OnAttPopupClosed() override { return _onAttPopupClosed; }
    bool DoesHandleAtt() const override { return true; }
    bool IsAttAccepted() const override { return _data.WasAttShown; }
    std::string Version() const override { return "IosAttProvider"; }
    /// Loads the stored record; an unreadable one is logged and read as new.
    void Initialize(bool isNewUser, bool shouldShowForOldUsers) override;
    /// Asks once; a second call while the question is open does nothing.
    void ShowAttPopup() override;
    void NotifyRoundComplete() override {}
    void NotifyGameEnd() override {}

    /// Blocks until the system's thread has passed every answer on to the main thread's
    /// queue, or `timeout` passed; true when it has.
    bool WaitForSystemThread(std::chrono::milliseconds timeout);

private:
    /// Main thread: hands the answer to the system's thread, which reports it back.
    void Answer(bool accepted);
    void Finish(bool accepted);

    Engine::Event<bool> _onAttPopupClosed;
    Data _data;
    bool _asking = false;
    std::unique_ptr<Sdk::Internal::StandInThread> _systemThread;
};

} // namespace Plinth::Modules::Att
