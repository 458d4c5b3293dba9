#pragma once
// "Safe Area": the notch utility's report and an outline of the screen inside the notches.
#include "debug/DebugMenuPage.h"
#include "platform/engine/Handle.h"

namespace Plinth::Debugging::Pages {

class SafeAreaPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Safe Area"; }

    /// Creates the outline when there is none, else destroys it.
    void ToggleSafeArea();
    Engine::GameObject* GetVisualizer() const { return _objectVisualizer.Get(); }

protected:
    void BuildPage() override;

private:
    Engine::Handle<Engine::GameObject> _objectVisualizer;
};

} // namespace Plinth::Debugging::Pages
