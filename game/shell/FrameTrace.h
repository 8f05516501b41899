#pragma once

// Called once per frame, after the frame has been shown: prints the state and
// leader lines of the state trace (game/shell/StateTrace) that have changed.
void traceState();
