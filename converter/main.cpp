// Tallyforge: converts the text tables named on the command line into the
// record files the game reads, listing them in its window until Esc.
#include <allegro.h>

#include "converter/StartUp.h"
#include "converter/TableConverter.h"

namespace {

void print(int x, int y, int colour, const char* text) {
    textprintf_ex(screen, font, x, y, colour, converterBackground, "%s", text);
}

void waitForEsc() {
    while (!key[KEY_ESC]) rest(10);
}

}  // namespace

int main(int argc, char** argv) {
    startConverter();
    const int white = makecol(255, 255, 255);
    const int red = makecol(255, 0, 0);
    if (argc < 2) {
        print(0, 0, white, "No file to process...");
        waitForEsc();
        stopConverter();
        return 0;
    }
    int y = 0;
    for (int i = 1; i < argc; ++i) {
        print(0, y, white, "Processing file:");
        print(0, y + 10, white, argv[i]);
        if (convertFile(argv[i]) == ConversionResult::FieldTooLong)
            print(0, y + 20, red, "  A field is too long for a record: nothing written.");
        y += 30;
    }
    print(300, 0, red, "Done processing.  Press Esc to exit.");
    waitForEsc();
    stopConverter();
    return 0;
}
END_OF_MAIN()
