#pragma once

#include <string>
#include <vector>

#include "tools/mapc/TiledMap.h"

// One command of a scripted scene as the map area file stores it.
struct AreaCommand {
    int opcode = 0;
    int a = 0, b = 0, c = 0, d = 0;
    std::string name, text;
};

// A scene started by talking to the person named `trigger`.
struct AreaSequence {
    std::string trigger;
    std::vector<AreaCommand> commands;
};

// Compiles a `sequence` object: its `trigger` property and the script in its
// `commands` property, one command a line (see README.md). Errors name the
// map, the object and the line.
AreaSequence compileSequence(const TiledObject& object);

// The names of people that the scene's commands and trigger refer to, for
// checking them against the people of the map.
std::vector<std::string> peopleNamedBy(const AreaSequence& sequence);
