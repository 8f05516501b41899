#pragma once

#include <string>

#include "game/world/MapAreaWriter.h"
#include "tools/mapc/TiledMap.h"

// The map area file of one map: what its object layers place on it. The area
// file "./data/areas/<stem>.dat" names "./data/maps/<stem>.fmp".
MapAreaContent buildAreaFile(const TiledMap& map, const std::string& stem);
