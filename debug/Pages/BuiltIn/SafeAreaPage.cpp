/*
 * Shows the notch utility's polled report and a button that switches the safe area outline on and
 * off. The handle is the only record of which state applies: an object in it means on, so
 * ToggleSafeArea decides by it alone.
 */
#include "debug/Pages/BuiltIn/SafeAreaPage.h"

#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Plinth/Utilities/SafeArea/SafeAreaObjectVisualizer.h"
#include "platform/engine/GameObject.h"

namespace Plinth::Debugging::Pages {

void SafeAreaPage::BuildPage() {
    AddLongText("Notch Utility",
                [] { return Utilities::DeviceNotchUtility::DeviceNotchUtility::GetDebugString(); });
    AddButton("Toggle Safe Area", DebugAction("ToggleSafeArea", [this] { ToggleSafeArea(); }));
}

void SafeAreaPage::ToggleSafeArea() {
    if (Engine::GameObject* existing = _objectVisualizer.Get()) {
        Engine::Destroy(existing);
        // Cleared along with the object, so the next press finds none and creates a new outline.
        _objectVisualizer.Reset();
        return;
    }
    Engine::GameObject* object = Engine::GameObject::Create("SafeAreaObjectVisualizer");
    if (object == nullptr) {
        return;
    }
    object->AddComponent<Utilities::SafeArea::SafeAreaObjectVisualizer>();
    _objectVisualizer = Engine::Handle<Engine::GameObject>(object);
}

} // namespace Plinth::Debugging::Pages
