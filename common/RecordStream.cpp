/*
 * Turns texts and numbers into length-prefixed records and back. Writing goes through fieldRecord
 * and reading through readWholeText, so a change to the byte layout must be made in both.
 */
#include "common/RecordStream.h"

#include <cstdlib>

std::string fieldRecord(FieldType type, const std::string& text) {
    // A longer text would not fit the two length bytes; writers never get one,
    // and cutting keeps the file readable if one slips through.
    const size_t length = text.size() > size_t(maxFieldLength) ? size_t(maxFieldLength) : text.size();
    std::string record;
    record.reserve(length + 3);
    record.push_back(char(type));
    // A length of 300 is stored as 1 and 45; the largest allowed gives 255 and 254, so both parts
    // fit a byte.
    record.push_back(char(length / 255));
    record.push_back(char(length % 255));
    record.append(text, 0, length);
    return record;
}

bool readWholeText(PACKFILE* stream, std::string& text) {
    text.clear();
    unsigned char header[3] = {0, 0, 0};
    if (pack_fread(header, 3, stream) < 3) return false;
    const int length = header[1] * 255 + header[2];
    text.assign(size_t(length), '\0');
    const long got = length > 0 ? pack_fread(&text[0], length, stream) : 0;
    text.resize(got > 0 ? size_t(got) : 0);
    return got == length;
}

std::string readText(PACKFILE* stream) {
    std::string text;
    readWholeText(stream, text);
    return text;
}

// An empty or non-numeric text gives 0, and so does a read at the end.
int readInt(PACKFILE* stream) { return atoi(readText(stream).c_str()); }

void writeText(PACKFILE* stream, const std::string& text) {
    const std::string record = fieldRecord(Plain, text);
    pack_fwrite(record.data(), long(record.size()), stream);
}

void writeInt(PACKFILE* stream, int value) { writeText(stream, std::to_string(value)); }
