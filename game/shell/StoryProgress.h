#pragma once

#include <string>
#include <utility>
#include <vector>

// How far one game's story has come: its stage, the chests opened, the scenes
// started (each with the stage it began at), and whether the battle tutorial
// is still to come. The game being played keeps it in the Game context's
// fields of the same names; a saved game keeps it in its file.
struct StoryProgress {
    int storyStage = 0;
    std::vector<int> openedChests;
    std::vector<std::pair<std::string, int>> startedScenes;
    bool tutorialPending = true;
};

// The story of the game being played.
StoryProgress currentStory();
// Makes the story the game's own.
void setStory(StoryProgress story);
