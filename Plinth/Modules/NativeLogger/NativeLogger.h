#pragma once
// The static facade of the native logger: forwards to the implementation registered in
// ServiceLocator<INativeLogger>. Before start-up registered one a line is dropped (there is
// no platform log to write it to yet). Main thread.
#include "Plinth/Modules/NativeLogger/INativeLogger.h"
#include "Plinth/ServiceLocator.h"

#include <string>

namespace Plinth::Modules::NativeLogger {

class NativeLogger : public ServiceLocator<INativeLogger> {
public:
    static void Verbose(const std::string& message);
    static void Debug(const std::string& message);
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
};

} // namespace Plinth::Modules::NativeLogger
