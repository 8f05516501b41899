#pragma once

#include <string>

#include "game/world/TileMap.h"
#include "support/TempDir.h"

// A temporary game folder for chest and sequence tests: it is the working
// directory while it lives, with ./data/images holding the treasure sheet and
// a walking sheet, and a blank tile map of 16 x 16 blocks loaded (so map
// positions are tiles times 16).
class StoryFolder {
public:
    explicit StoryFolder(int cols = 40, int rows = 30);
    ~StoryFolder();
    StoryFolder(const StoryFolder&) = delete;
    StoryFolder& operator=(const StoryFolder&) = delete;

    const std::string& path() const { return folder_.path(); }
    // "./data/images/walker.bmp": a 72 x 128 sheet of 24 x 32 frames.
    static const char* walkerSheet();
    const TileMap& map() const { return map_; }

private:
    TempDir folder_;
    std::string previous_;
    TileMap map_;
};
