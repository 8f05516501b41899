#pragma once

class MapArea;
class Party;

// The party's share of a map tick: a down leader is replaced, the leader
// walks with the held arrows, and the tile reached is checked for a teleport
// and a save crystal. A step may start a fight, a door or a talk.
void walkLeader(Party& party, MapArea& area);
