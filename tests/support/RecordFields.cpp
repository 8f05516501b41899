/*
 * Splits a record file into fields and joins them again, so that a test can damage one field and
 * leave the rest intact.
 */
#include "support/RecordFields.h"

#include <limits.h>
#include <stdlib.h>

std::vector<RecordField> recordFieldsOf(const std::string& data) {
    std::vector<RecordField> fields;
    size_t i = 0;
    while (i + 3 <= data.size()) {
        // The length is in base 255, high byte first: bytes 1 and 45 mean 1 * 255 + 45 = 300.
        const size_t n = static_cast<unsigned char>(data[i + 1]) * 255u + static_cast<unsigned char>(data[i + 2]);
        // For a field cut short, substr stops at the end of the data, while i still moves by the
        // claimed length and so ends the loop.
        fields.emplace_back(static_cast<unsigned char>(data[i]), data.substr(i + 3, n));
        i += 3 + n;
    }
    return fields;
}

std::string bytesOfRecordFields(const std::vector<RecordField>& fields) {
    std::string data;
    for (const RecordField& f : fields) {
        data += static_cast<char>(f.first);
        // The length comes from the bytes held, not from what a cut field once claimed.
        data += static_cast<char>(f.second.size() / 255);
        data += static_cast<char>(f.second.size() % 255);
        data += f.second;
    }
    return data;
}

std::string withOverlongField(std::string data, const std::vector<RecordField>& fields, int index) {
    size_t at = 0;
    for (int i = 0; i < index; ++i) at += 3 + fields.at(i).second.size();
    data.at(at + 1) = static_cast<char>(255);
    data.at(at + 2) = static_cast<char>(254);
    return data;
}

std::string shippedGameData() {
    char resolved[PATH_MAX];
    return realpath("../game/data", resolved) ? std::string(resolved) : std::string();
}
