#pragma once

struct SequenceCommand;

// One step of each kind of sequence command. A step marks the command started
// when it has begun something that lasts, and done when it is over.
namespace sequencestep {
// People of the map area.
void walkPerson(SequenceCommand& command);
void personSays(SequenceCommand& command);
// The shared message box.
void showMessage(SequenceCommand& command);
void giveItem(SequenceCommand& command);
void freezeMessage(SequenceCommand& command, bool freeze);
// The story.
void startBattle(SequenceCommand& command);
void advanceStory(SequenceCommand& command);
void wait(SequenceCommand& command, int& waitStart);
void endGame(SequenceCommand& command);
// Music, volume and the screen fade.
void playMusic(SequenceCommand& command);
void areaMusic(SequenceCommand& command);
void fadeVolume(SequenceCommand& command);
void fadeScreenOut(SequenceCommand& command);
void fadeScreenIn(SequenceCommand& command);
}  // namespace sequencestep
