#pragma once

#include "game/data/SavedGameRecord.h"

class Character;
class Party;

// The party as a saved game holds it, both ways: the members with their
// statistics, worn items and quick items, the carried items, the gold and
// who leads. The game saves and loads through it, and the battle simulator
// builds its parties from saved games with it.

// Members that are drawn need their sheets; members that never are (the
// battle simulator's) are built without them.
enum class MemberSheets { Load, Skip };

// The member's values in the file's order; the speed is rounded to whole
// hundredths, so that a speed made from 29 hundredths comes back as 29.
SavedMember savedMember(const Character& member);
// Puts the party's gold, leader, members, quick items and carried items into
// the record.
void recordParty(const Party& party, SavedGameRecord& record);
// Adds the record's gold, members, carried items and quick items to the
// party and makes the record's leader lead. Item ids are looked up in the
// loaded item table.
void restoreParty(const SavedGameRecord& record, Party& party, MemberSheets sheets);
