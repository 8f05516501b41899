#pragma once

#include <string>
#include <utility>
#include <vector>

// A record file's fields, to damage one exactly: a type byte, the length as
// two bytes (length / 255, length % 255), that many bytes. A field cut short
// keeps what is there.
using RecordField = std::pair<unsigned char, std::string>;

std::vector<RecordField> recordFieldsOf(const std::string& data);
std::string bytesOfRecordFields(const std::vector<RecordField>& fields);
// The record file's bytes with field `index` claiming far more bytes than
// the file holds (255 x 255 + 254).
std::string withOverlongField(std::string data, const std::vector<RecordField>& fields, int index);

// The built game's data folder, seen from the test programs' folder; "" when
// the data is not built.
std::string shippedGameData();
