// The game's executable: reads the flags, picks the device and runs the frame loop.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: blockpuzzle [--help]");
            return 0;
        }
    }
    std::puts("Block Puzzle");
    return 0;
}
