#pragma once

#include "game/world/TileMapWriter.h"
#include "tools/mapc/TiledMap.h"
#include "tools/mapc/TilesetPictures.h"

// The map file for a Tiled map: one block record and one graphic per tile
// used (each flip counts as its own tile), record 0 the empty cell, the
// first tile layer as layer 0 and the second as layer 1.
MapFileContent buildMapFile(const TiledMap& map, const TilesetPictures& pictures, int depth);

// A tile's block flags from its bool properties wallDown, wallLeft,
// wallRight, wallUp and transparent.
int tileFlags(const TiledProperties& properties);
