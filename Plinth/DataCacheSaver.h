#pragma once
// The hidden component that makes DataCache's writes persistent. It lives on its own
// object, kept across scene loads, created by the first text operation of DataCache (and
// again after that object was destroyed).
//
// Order on focus loss: the game saves its running game in its own focus handler, and that
// write must be in the flush. Components receive OnApplicationFocus in creation order, and
// the saver is usually among the first objects, so flushing inside the handler would miss
// every later handler's writes. The handler therefore only marks a flush as pending; the
// flush runs at the end of the same frame (a routine waiting for EndOfFrame, which resumes
// after input, Update, LateUpdate and every focus handler of that frame). On quit the
// pending flush runs when the saver is destroyed as the context ends, after every quit
// handler. Gaining focus does nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Plinth {

class DataCacheSaver final : public Engine::Component {
public:
    /// Creates the saver when there is no live one and an engine context is current.
    static void CreateOrIgnore();
    /// The live saver, or null.
    static DataCacheSaver* GetInstance();

    /// True between a focus loss (or quit) and the flush that follows it.
    bool IsFlushPending() const { return _flushPending; }

    DataCacheSaver() = default;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void RequestFlush();
    void Flush();
    Engine::Routine FlushAtEndOfFrame();

    static Engine::Handle<DataCacheSaver> instance;
    bool _flushPending = false;
    Engine::RoutineHandle _flushRoutine;
};

} // namespace Plinth
