/*
 * Runs a template's builder behind a catch-all, so an empty template or a throw becomes a log line
 * and a null result. The parent's children are noted before the call, and after a throw those that
 * were not among them are destroyed.
 */
#include "platform/engine/ui/UiTemplate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace Engine::UI {

GameObject* Instantiate(const UiTemplate& uiTemplate, GameObject* parent) {
    if (!uiTemplate) {
        WriteLog(LogType::Error, "Instantiate refused: the template is empty; give it a builder", "ui", parent);
        return nullptr;
    }
    // What a throwing builder made is found as the new children (or roots) it left.
    const std::vector<GameObject*> before = parent != nullptr ? parent->GetChildren() : std::vector<GameObject*>{};
    // The builder may destroy the parent before it throws, so the cleanup asks the handle again
    // and is skipped when that gives null.
    const Handle<GameObject> parentHandle(parent);
    try {
        return uiTemplate(parent);
    } catch (const std::exception& e) {
        WriteLog(LogType::Exception, std::string("Instantiate: the template threw: ") + e.what(), "ui", parent);
    } catch (...) {
        WriteLog(LogType::Exception, "Instantiate: the template threw an unknown exception", "ui", parent);
    }
    if (GameObject* p = parentHandle.Get()) {
        const std::vector<GameObject*> after = p->GetChildren();
        for (GameObject* child : after) {
            if (std::find(before.begin(), before.end(), child) == before.end()) {
                Destroy(child);
            }
        }
    }
    return nullptr;
}

} // namespace Engine::UI
