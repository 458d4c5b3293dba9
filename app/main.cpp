// The game's executable: reads the flags and runs the game.
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "platform/engine/Memory.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    Engine::Memory::LimitAllocatorRetention();
    // Skips argv[0], the program name. The views point into argv's own strings, which last as long
    // as main.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseAppOptions(args, App::GetDefaultDataFolder(), App::GetDefaultCacheFolder());
    if (!parsed.Options) {
        std::fprintf(stderr, "blockpuzzle: %s\n", parsed.Error.c_str());
        // Status 2 marks arguments that could not be parsed, so a script can tell them from the
        // help text's 0.
        return 2;
    }
    if (parsed.Options->ShowHelp) {
        std::fputs(App::GetUsageText().c_str(), stdout);
        return 0;
    }
    return App::RunGame(*parsed.Options);
}
