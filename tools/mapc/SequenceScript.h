#pragma once

#include <string>
#include <vector>

#include "game/world/MapAreaWriter.h"
#include "tools/mapc/TiledMap.h"

// Compiles a `sequence` object: its `trigger` property and the script in its
// `commands` property, one command a line (see README.md). Errors name the
// map, the object and the line.
AreaSequence compileSequence(const TiledObject& object);

// The names of people that the scene's commands and trigger refer to, for
// checking them against the people of the map.
std::vector<std::string> peopleNamedBy(const AreaSequence& sequence);
