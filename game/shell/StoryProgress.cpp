/*
 * Takes a copy of the shared game's story fields and puts such a copy back.
 */
#include "game/shell/StoryProgress.h"

#include "game/shell/Game.h"

StoryProgress currentStory() {
    return {game.storyStage, game.openedChests, game.startedScenes, game.tutorialPending};
}

// Taken by value, so the vectors can be moved instead of copied again.
void setStory(StoryProgress story) {
    game.storyStage = story.storyStage;
    game.openedChests = std::move(story.openedChests);
    game.startedScenes = std::move(story.startedScenes);
    game.tutorialPending = story.tutorialPending;
}
