#pragma once

class Character;
class Party;
class Item;

// The member whom a piece of gear would serve best: the one for whom it
// beats what he wears in its slot by the most (see gearScore), the earlier
// member on a tie; null when it beats nobody's, or is no gear. The shop
// offers it to him after a purchase.
Character* bestWearerOf(const Party& party, const Item& item);

// What a piece of gear adds, as one number: its fighting statistics, a fifth
// of the hit and magic points it adds, and its speed in SPEED points.
int gearScore(const Item* item);
