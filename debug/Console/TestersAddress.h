#pragma once
// Where the developer tools send what a tester mails from the game (a console entry, the
// AI logs): the testers' shared mailbox.
namespace Plinth::Modules::InGameConsole {

inline constexpr const char* TestersEmail = "qa-testers@zelk.example";

} // namespace Plinth::Modules::InGameConsole
