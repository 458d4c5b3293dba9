/*
 * Counts open scopes per thread, so closing an inner scope leaves the outer one in force.
 */
#include "debug/Console/Internal/ConsoleScope.h"

namespace Plinth::Modules::InGameConsole::Internal {
namespace {
thread_local int t_depth = 0;
} // namespace

ConsoleScope::ConsoleScope() { ++t_depth; }

ConsoleScope::~ConsoleScope() { --t_depth; }

bool ConsoleScope::IsOpen() { return t_depth > 0; }

} // namespace Plinth::Modules::InGameConsole::Internal
