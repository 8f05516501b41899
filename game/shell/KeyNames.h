#pragma once

#include <string>

// The names config.ini gives keys ("A", "ENTER", "LEFT", "F1"): written
// and read back the same, independent of the keyboard driver.

// The key's name; "" for a scancode without one.
std::string keyName(int scancode);
// The scancode of a name, in any letter case; 0 for no key known by it.
int keyByName(const std::string& name);
