#pragma once
// The service of the platform's own log, registered at start-up in ServiceLocator<INativeLogger>.
// Its calls come with the platform implementations; for now it is the slot alone.
namespace Plinth::Modules::NativeLogger {

class INativeLogger {
public:
    virtual ~INativeLogger() = default;
};

} // namespace Plinth::Modules::NativeLogger
