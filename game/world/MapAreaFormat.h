#pragma once

#include <cstddef>

// The map area file: the map file's path and the area index, then sections
// that each start with a keyword, all as field records (common/RecordStream.h).
// MapArea::load reads it (MapAreaFile.cpp); MapAreaWriter writes it.
namespace areaformat {

// The section keywords. A reader skips a keyword it does not know: the next
// field is the next keyword.
inline constexpr const char* zonesKeyword = "MAREA";  // encounter zones
inline constexpr const char* teleportsKeyword = "TELEPORT";
inline constexpr const char* peopleKeyword = "NPC";
inline constexpr const char* shopsKeyword = "SHOP";
inline constexpr const char* chestsKeyword = "TREASURE";
inline constexpr const char* sequencesKeyword = "SEQUENCE";
inline constexpr const char* gatesKeyword = "GATE";
inline constexpr const char* savePointKeyword = "SAVE";

// The longest texts the game keeps whole: a person's or shopkeeper's name
// (also a scene's trigger and the person its commands name), a teleport's
// target file, and a person's or shopkeeper's sheet.
constexpr std::size_t maxPersonName = 30;
constexpr std::size_t maxTeleportFile = 51;
constexpr std::size_t maxSpritePath = 151;

}  // namespace areaformat
