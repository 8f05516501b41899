#pragma once

// The frame loop's lines of the state trace (game/shell/StateTrace): the
// state, settled and leader lines, looked at after every tick, so that a
// session and its replay print the same lines however their ticks fell into
// frames.

// After each tick's update: prints the lines that have changed, into the
// output's buffer.
void traceTick();
// After each frame has been shown: the lines of its ticks reach the output,
// so that a test reading a line finds its picture on the screen.
void flushTrace();
