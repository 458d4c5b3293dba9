#pragma once
// Marks the console's own code on the running thread. Lines logged while a scope is open on
// a thread are not taken into the console: a console that listed (and popped up for) what
// it writes itself would feed on its own output, and its list would change under the code
// that is walking it. Those lines still reach the log file and stderr. Nestable.
namespace Plinth::Modules::InGameConsole::Internal {

class ConsoleScope {
public:
    ConsoleScope();
    ~ConsoleScope();
    ConsoleScope(const ConsoleScope&) = delete;
    ConsoleScope& operator=(const ConsoleScope&) = delete;

    /// True while a scope is open on the calling thread.
    static bool IsOpen();
};

} // namespace Plinth::Modules::InGameConsole::Internal
