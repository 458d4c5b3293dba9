#pragma once
// Every concrete page type of the program, recorded under its simple type name with a
// factory that attaches a new page of that type to a page object. The menu lists them in
// name order when it discovers its pages. Types are registered by an explicit call (the
// framework's pages in RegisterBuiltInDebugPages, the game's by the app) before the menu
// is created. Main thread only.
#include "Plinth/TypeName.h"
#include "platform/engine/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Plinth::Debugging {

class DebugMenuPage;

class DebugMenuPageRegistry {
public:
    using Factory = std::function<DebugMenuPage*(Engine::GameObject* pageObject)>;
    struct Entry {
        std::string TypeName;
        Factory Create;
    };

    /// Records T under its simple type name; a second registration of a name is ignored.
    template <class T>
    static void Register() {
        Register(SimpleTypeName<T>(), [](Engine::GameObject* object) -> DebugMenuPage* {
            return object->AddComponent<T>();
        });
    }
    static void Register(const std::string& typeName, Factory factory);
    /// The factory recorded under `typeName`, or null.
    static const Entry* Find(const std::string& typeName);
    /// Every entry, ordered by type name (byte order, so upper case first).
    static std::vector<Entry> GetPageTypes();
    /// Forgets every type but the built-in ones (tests).
    static void ResetForTesting();
};

/// Records the framework's own page types (Main, Info, External and the built-in pages).
void RegisterBuiltInDebugPages();

} // namespace Plinth::Debugging
