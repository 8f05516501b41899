#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "common/RecordStream.h"
#include "game/shell/Colours.h"

namespace fixtures {

// A record stream file written field by field, as the converter writes tables.
class RecordFile {
public:
    explicit RecordFile(const std::string& path) : stream(pack_fopen(path.c_str(), "w")) {
        EXPECT_NE(stream, nullptr) << path;
    }
    ~RecordFile() { close(); }
    RecordFile& text(const std::string& value) {
        writeText(stream, value);
        return *this;
    }
    RecordFile& number(int value) {
        writeInt(stream, value);
        return *this;
    }
    // Raw bytes, for files that end in the middle of a field.
    RecordFile& bytes(const std::string& raw) {
        pack_fwrite(raw.data(), static_cast<long>(raw.size()), stream);
        return *this;
    }
    void close() {
        if (stream) pack_fclose(stream);
        stream = nullptr;
    }

private:
    PACKFILE* stream;
};

// Unique per test process: ctest runs the tests of one program side by side.
inline std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "fm_" + std::to_string(getpid()) + "_" + name;
}

// A 4 x 4 picture of one colour with a magenta (see-through) top-left pixel.
inline std::string writePicture(const std::string& name, int colour) {
    const std::string path = tempPath(name);
    BITMAP* picture = create_bitmap(4, 4);
    clear_to_color(picture, colour);
    putpixel(picture, 0, 0, colour::magenta);
    save_bitmap(path.c_str(), picture, nullptr);
    destroy_bitmap(picture);
    return path;
}

}  // namespace fixtures
