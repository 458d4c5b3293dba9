#pragma once
// Template objects by resource path: builders that make a copy of a prefab-like object
// under a parent (null: a root) and return its root. The code that owns an object registers
// its builder once; whoever wants a copy loads it by path, so the two never include each
// other. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

class ObjectTemplates {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    /// Registers (or replaces) the builder under `path`; an empty builder removes it.
    static void Register(const std::string& path, Builder builder);
    /// The builder under `path`; empty, with a log line, when none is registered.
    static Builder Load(std::string_view path);
    static bool Has(std::string_view path);
};

} // namespace Engine
