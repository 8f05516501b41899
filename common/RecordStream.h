#pragma once

#include <allegro.h>

#include <string>

// The field record format of every data file: a type byte (0 quoted, 1 plain),
// the text length in base 255 (high, low), then the text bytes.
enum FieldType { Quoted = 0, Plain = 1 };

constexpr int maxFieldLength = 255 * 255 + 254;

// Reads one field; a field cut off by the end of the file gives the bytes that
// were there, a read at the end gives an empty text.
std::string readText(PACKFILE* stream);
// Reads one field into text as readText does; false when the end of the data
// came before the field was whole (a file cut short).
bool readWholeText(PACKFILE* stream, std::string& text);
int readInt(PACKFILE* stream);
void writeText(PACKFILE* stream, const std::string& text);
void writeInt(PACKFILE* stream, int value);

// The record bytes of one field, as both writers build them.
std::string fieldRecord(FieldType type, const std::string& text);
