#pragma once

#include <ostream>
#include <string>
#include <vector>

// mapc <input.tmj> <data-dir> --image-dir <dir> [--depth 24|32]
// Writes <data-dir>/maps/<stem>.fmp and <data-dir>/areas/<stem>.dat. Nothing
// is written unless the whole map compiles. Returns the exit code: 0, 1 for
// a bad map (the error names file and object), 2 for a bad command line.
// Allegro must be installed with a colour depth set (for the pictures).
int runMapCompiler(const std::vector<std::string>& args, std::ostream& errors);
