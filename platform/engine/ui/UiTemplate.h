#pragma once
// A UI template: a builder that makes a copy of a screen, a popup or a list row under a
// parent and returns its root. Templates are plain C++ functions, kept by the screens that
// use them; Instantiate is the one place that calls them, so a faulty builder is logged
// and reads as null instead of leaving a half-made screen's caller with an exception.
#include <functional>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

using UiTemplate = std::function<GameObject*(GameObject* parent)>;

/// A new copy of `uiTemplate` under `parent` (null: a root). Null, with a log line, for an
/// empty template or one that throws (what it made under `parent` by then is destroyed).
GameObject* Instantiate(const UiTemplate& uiTemplate, GameObject* parent);

} // namespace Engine::UI
