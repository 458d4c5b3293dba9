/*
 * Keeps one mutable list for all callers, so edits through the reference persist.
 */
#include "Plinth/AppDeclinations/BuildOptions.h"

namespace Plinth::AppDeclinations {

std::vector<BuildOption>& BuildOptions::GetBuildOptions() {
    static std::vector<BuildOption> options;
    return options;
}

} // namespace Plinth::AppDeclinations
