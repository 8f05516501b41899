#pragma once

#include <string>

class Item;

// One of the five tabs over the status panel: a quick slot's item, or in the
// equipment screen a worn item, with the party's count of it.
struct ItemTab {
    int height = 52;
    int targetHeight = 52;
    int tick = 0;
    int count = 0;
    std::string countText;  // "x" and the count, once the count was above 0
    Item* item = nullptr;   // not owned

    // Moves the height 3 pixels toward the target, landing on it when closer.
    void stepHeight();
};
