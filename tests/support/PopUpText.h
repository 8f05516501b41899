#pragma once

#include <string>

struct PopUps;

// The characters of a member's or monster's pop-up slot, or "" when empty.
std::string popUpText(const PopUps& popUps, int slot);
