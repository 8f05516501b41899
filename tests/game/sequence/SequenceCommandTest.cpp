// Every command written with writeFields reads back with readFields as it
// was, each ending where the next begins.
#include <gtest/gtest.h>

#include <allegro.h>

#include <string>

#include "common/RecordStream.h"
#include "game/sequence/SequenceCommand.h"
#include "support/TempDir.h"

namespace {

using Op = SequenceCommand;

// What a to d hold depends on the opcode: for FadeVolume a is the target volume and b the number
// of steps, while AdvanceStory uses none of them.
SequenceCommand command(int opcode, int a, int b, int c, int d, const char* name, const char* text) {
    SequenceCommand command;
    command.opcode = opcode;
    command.a = a;
    command.b = b;
    command.c = c;
    command.d = d;
    command.name = name;
    command.text = text;
    return command;
}

// Each command fills exactly the fields its opcode stores.
const SequenceCommand everyStoredCommand[] = {
    command(Op::WalkPerson, 3, 32, 2, 7, "Elder", ""),
    command(Op::PersonSays, 0, 0, 0, 0, "Elder", "Thank you, travellers!"),
    command(Op::ShowMessage, 320, 240, Op::RedFrame, 0, "", "The ground trembles"),
    command(Op::StartBattle, 50, 0, 0, 0, "", "./data/music/battle.mid"),
    command(Op::AdvanceStory, 0, 0, 0, 0, "", ""),
    command(Op::GiveItem, 12, 3, 0, 0, "", ""),
    command(Op::Wait, 60, 0, 0, 0, "", ""),
    command(Op::FreezeMessage, 0, 0, 0, 0, "", ""),
    command(Op::UnfreezeMessage, 0, 0, 0, 0, "", ""),
    command(Op::PlayMusic, 0, 0, 0, 0, "", "./data/music/x.mid"),
    command(Op::AreaMusic, 0, 0, 0, 0, "", ""),
    command(Op::FadeVolume, 100, 50, 1, 0, "", ""),
    command(Op::FadeScreenOut, 0, 0, 0, 0, "", ""),
    command(Op::FadeScreenIn, 0, 0, 0, 0, "", ""),
    command(Op::EndGame, 0, 0, 0, 0, "", ""),
};

// The commands share one file without separators, so a field too many or too few in one of them
// shifts everything read after it.
TEST(SequenceCommandFields, EveryStoredCommandReadsBackAsWritten) {
    TempDir dir;
    const std::string path = dir.file("commands.dat");
    PACKFILE* out = pack_fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, out);
    for (const SequenceCommand& written : everyStoredCommand) {
        // writeFields does not store the opcode; the caller writes it in front.
        writeInt(out, written.opcode);
        written.writeFields(out);
    }
    writeText(out, "END");
    // Packfile output is buffered, so the file has to be closed, and closed without error, before
    // it is opened for reading.
    ASSERT_EQ(0, pack_fclose(out));

    PACKFILE* in = pack_fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, in);
    for (const SequenceCommand& written : everyStoredCommand) {
        SCOPED_TRACE(written.opcode);
        // A fresh command each round, so the zeros and empty texts in the table also show that
        // readFields leaves alone the fields its opcode does not store.
        SequenceCommand read;
        // The opcode must be set before readFields, which chooses by it what to read.
        read.opcode = readInt(in);
        EXPECT_EQ(written.opcode, read.opcode);
        EXPECT_TRUE(read.readFields(in));
        EXPECT_EQ(written.a, read.a);
        EXPECT_EQ(written.b, read.b);
        EXPECT_EQ(written.c, read.c);
        EXPECT_EQ(written.d, read.d);
        EXPECT_EQ(written.name, read.name);
        EXPECT_EQ(written.text, read.text);
    }
    // The last command has no fields, so without this end mark a read too many there would go
    // unnoticed.
    EXPECT_EQ("END", readText(in)) << "the fields written are the fields read";
    pack_fclose(in);
}

// Opcodes that are not stored have no fields either way.
TEST(SequenceCommandFields, AnOpcodeThatIsNotStoredWritesNothing) {
    TempDir dir;
    const std::string path = dir.file("commands.dat");
    PACKFILE* out = pack_fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, out);
    // The fields are filled with non-zero numbers and texts, so anything written would stand
    // before the end mark. No opcode is written here either, which makes END the first text in the
    // file.
    for (int opcode : {6, 7, 99}) command(opcode, 1, 2, 3, 4, "Elder", "Hello").writeFields(out);
    writeText(out, "END");
    ASSERT_EQ(0, pack_fclose(out));
    PACKFILE* in = pack_fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, in);
    EXPECT_EQ("END", readText(in));
    pack_fclose(in);
}

}  // namespace
