#pragma once
// An engine context for one test: its own temporary data folder, the null device and
// in-memory preferences unless the test changes the definition. Steps whole frames.
#include "platform/engine/EngineContext.h"
#include "platform/engine/NullDevice.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>

namespace BpTest {

class EngineTestContext {
public:
    /// `configure` may change the definition before the context is built.
    explicit EngineTestContext(const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : _folder("bp-engine") {
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Memory;
        if (configure) {
            configure(def);
        }
        _context = std::make_unique<Engine::EngineContext>(std::move(def));
    }

    Engine::EngineContext& Context() { return *_context; }
    /// The null device; only when the test did not pick another one.
    Engine::NullDevice& Device() { return static_cast<Engine::NullDevice&>(_context->GetDevice()); }
    const TempFolder& Folder() const { return _folder; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _context->StepFrame();
        }
    }
    void StepSeconds(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _context->StepFrame(delta);
        }
    }
    /// Ends the context now (the folder stays until this object goes).
    void End() { _context.reset(); }

private:
    TempFolder _folder;                            // declared first: outlives the context
    std::unique_ptr<Engine::EngineContext> _context;
};

} // namespace BpTest
