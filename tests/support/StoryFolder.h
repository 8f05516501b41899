#pragma once

#include <string>

#include "support/TempDir.h"

// A temporary game folder for chest and sequence tests: it is the working
// directory while it lives, with ./data/images holding the treasure sheet and
// a walking sheet, and the game's one tile map loaded as a blank map of
// 16 x 16 blocks (so map positions are tiles times 16).
class StoryFolder {
public:
    explicit StoryFolder(int cols = 40, int rows = 30);
    ~StoryFolder();
    StoryFolder(const StoryFolder&) = delete;
    StoryFolder& operator=(const StoryFolder&) = delete;

    const std::string& path() const { return folder_.path(); }
    // "./data/images/walker.bmp": a 72 x 128 sheet of 24 x 32 frames.
    static const char* walkerSheet();

private:
    TempDir folder_;
    std::string previous_;
};
