// tallyconvert <table.csv> <output.dat>
// Converts one text table exactly as Tallyforge does, without a window, so that
// the data build can run anywhere.
#include <allegro.h>

#include <cerrno>
#include <cstdio>

#include "converter/TableConverter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: tallyconvert <table.csv> <output.dat>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "tallyconvert: could not initialise Allegro\n");
        return 1;
    }
    switch (convertTable(argv[1], argv[2])) {
    case ConversionResult::Converted:
        return 0;
    case ConversionResult::InputUnreadable:
        fprintf(stderr, "tallyconvert: cannot read '%s'\n", argv[1]);
        return 1;
    case ConversionResult::OutputUnwritable:
        fprintf(stderr, "tallyconvert: cannot write '%s'\n", argv[2]);
        return 1;
    case ConversionResult::FieldTooLong:
        fprintf(stderr, "tallyconvert: '%s' has a field longer than %d bytes; nothing written\n",
                argv[1], maxFieldLength);
        return 1;
    }
    return 1;
}
END_OF_MAIN()
