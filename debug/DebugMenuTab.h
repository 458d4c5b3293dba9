#pragma once
// One tab of the debug menu's strip: a toggle with a label. Every change of its toggle,
// whatever the new value, calls back with the tab's index. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Text;
class Toggle;
} // namespace Engine::UI

namespace Plinth::Debugging {

class DebugMenuTab : public Engine::Component {
public:
    using ValueChangedCallback = std::function<void(int tabIndex)>;

    Engine::Handle<Engine::UI::Toggle> Toggle;
    Engine::Handle<Engine::UI::Text> Text;
    bool IsAvailableInProduction = false;

    void Setup(const std::string& name, int tabIndex, bool isAvailableInProduction, ValueChangedCallback callback);
    int GetTabIndex() const { return tabIndex; }

private:
    int tabIndex = 0;
    Engine::Subscription _changed;
};

} // namespace Plinth::Debugging
