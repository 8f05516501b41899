#pragma once

class Character;
class Party;
class Item;

// The member whom a piece of gear would serve best: of those who may wear it,
// the one for whom it beats what he wears in its slot by the most (see gearScore), the earlier
// member on a tie; null when it beats nobody's, or is no gear. The shop
// offers it to him after a purchase.
Character* bestWearerOf(const Party& party, const Item& item);

// What a piece of gear adds, as one number, weighed as a player weighs it in
// this game's fights: strength and defence whole, magic defence half, luck
// twice, speed at two points a SPEED point, a quarter of the hit points and a
// tenth of the magic points.
int gearScore(const Item* item);
