/*
 * Converts between raw bytes and 16-bit or 32-bit numbers. Working byte by byte makes the result
 * independent of the machine's own byte order and of the pointer's alignment. The caller must
 * provide two or four bytes at p, according to the width.
 */
#pragma once

#include <cstdint>

// Numbers inside map files. The container's own numbers are always
// big-endian; inside the chunks the map header picks the byte order.
namespace mapbytes {

// The casts come before the shifts: a byte of 128 or more shifted by 24 would not fit a signed
// int.
inline std::uint32_t bigU32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
           (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Bytes FF FE give -2 in big-endian order and -257 in little-endian order.
inline int s16(const unsigned char* p, bool littleEndian) {
    unsigned value = littleEndian ? (p[0] | (p[1] << 8)) : ((p[0] << 8) | p[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

inline std::int32_t s32(const unsigned char* p, bool littleEndian) {
    std::uint32_t value = littleEndian
                              ? (std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                 (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24))
                              : bigU32(p);
    return static_cast<std::int32_t>(value);
}

inline void putBigU32(unsigned char* p, std::uint32_t value) {
    p[0] = static_cast<unsigned char>(value >> 24);
    p[1] = static_cast<unsigned char>(value >> 16);
    p[2] = static_cast<unsigned char>(value >> 8);
    p[3] = static_cast<unsigned char>(value);
}

// Keeps the low 16 bits: -2 becomes FFFE, stored as FE FF when littleEndian is set.
inline void put16(unsigned char* p, int value, bool littleEndian) {
    unsigned v = static_cast<std::uint16_t>(value);
    p[littleEndian ? 0 : 1] = static_cast<unsigned char>(v & 0xFF);
    p[littleEndian ? 1 : 0] = static_cast<unsigned char>(v >> 8);
}

// Shifting an unsigned copy keeps the bit pattern of negative values, so s32 with the same flag
// reads the same number back.
inline void put32(unsigned char* p, std::int32_t value, bool littleEndian) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    if (!littleEndian) {
        putBigU32(p, v);
        return;
    }
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace mapbytes
