// mapc: compiles a Tiled map into the game's map file and map area file.
#include <allegro.h>

#include <cerrno>
#include <iostream>

#include "tools/mapc/MapCompiler.h"

int main(int argc, char** argv) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::cerr << "mapc: cannot start Allegro\n";
        return 1;
    }
    set_color_depth(32);
    std::vector<std::string> args(argv + 1, argv + argc);
    return runMapCompiler(args, std::cerr);
}
END_OF_MAIN()
