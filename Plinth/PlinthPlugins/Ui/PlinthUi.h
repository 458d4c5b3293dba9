#pragma once
// The framework's UI module: a cache of UI objects by name, created empty.
#include <map>
#include <string>

#include "Plinth/Module.h"
#include "platform/engine/Handle.h"

namespace Engine {
class GameObject;
}

namespace Plinth::PlinthPlugins::Ui {

class PlinthUi : public Module<PlinthUi> {
public:
    PlinthUi() = default;

private:
    std::map<std::string, Engine::Handle<Engine::GameObject>> _cache;
};

} // namespace Plinth::PlinthPlugins::Ui
