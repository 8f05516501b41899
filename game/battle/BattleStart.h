#pragma once

struct MonsterGroup;

// Starts a fight against the group as both random encounters and scripted
// sequences do: fade out, make the battle with the given music, remember the
// current state to return to, and enter the battle transition.
void beginBattle(MonsterGroup* group, const char* musicPath);
