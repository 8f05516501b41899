// audiocheck: proves that the game's sound files and sound set-up work through
// Allegro itself, not just through other players.
//
//   audiocheck load <file.wav|file.mid|file.dat>...
//       Headless. Each file must load with Allegro's own loader: samples must be
//       16-bit and not silent, MIDI files must hold notes, datafiles objects.
//   audiocheck play <game-dir> <seconds> <file.mid> [<file.wav>...]
//       Needs a display. Starts sound the way the game does (32 reserved voices,
//       autodetected drivers chosen by the game folder's allegro.cfg) in the game
//       folder, loops the MIDI file and strikes each sample once a second.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool endsWith(const std::string& text, const char* tail) {
    const size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// Peak distance from silence, as a fraction of full scale.
double samplePeak(const SAMPLE* sample) {
    const unsigned long count = sample->len * (sample->stereo ? 2 : 1);
    const unsigned short* data = static_cast<const unsigned short*>(sample->data);
    int peak = 0;
    for (unsigned long i = 0; i < count; ++i) {
        const int level = std::abs(static_cast<int>(data[i]) - 32768);  // Allegro keeps samples unsigned
        if (level > peak) peak = level;
    }
    return peak / 32768.0;
}

bool checkSample(const std::string& path) {
    SAMPLE* sample = load_sample(path.c_str());
    if (!sample) {
        std::printf("error: %s: Allegro's load_sample refuses it\n", path.c_str());
        return false;
    }
    bool good = true;
    if (sample->bits != 16) {
        std::printf("error: %s: %d-bit sample, the game's sounds are 16-bit\n", path.c_str(), sample->bits);
        good = false;
    } else if (sample->len == 0 || samplePeak(sample) < 0.05) {
        std::printf("error: %s: the sample is empty or silent\n", path.c_str());
        good = false;
    } else {
        std::printf("%s: %lu samples at %d Hz, peak %.2f\n", path.c_str(), sample->len, sample->freq,
                    samplePeak(sample));
    }
    destroy_sample(sample);
    return good;
}

// A track holds notes when a note-on status byte with a non-zero velocity can be found;
// running status makes this a scan for plausibility, which is all a loader check needs.
int countNoteOns(const MIDI* midi) {
    int notes = 0;
    for (const auto& track : midi->track) {
        for (int i = 0; i + 2 < track.len; ++i) {
            if ((track.data[i] & 0xF0) == 0x90 && track.data[i + 1] < 0x80 && track.data[i + 2] > 0 &&
                track.data[i + 2] < 0x80)
                ++notes;
        }
    }
    return notes;
}

bool checkMidi(const std::string& path) {
    MIDI* midi = load_midi(path.c_str());
    if (!midi) {
        std::printf("error: %s: Allegro's load_midi refuses it\n", path.c_str());
        return false;
    }
    const int notes = countNoteOns(midi);
    destroy_midi(midi);
    if (notes < 16) {
        std::printf("error: %s: only %d notes found\n", path.c_str(), notes);
        return false;
    }
    std::printf("%s: about %d notes\n", path.c_str(), notes);
    return true;
}

bool checkDatafile(const std::string& path) {
    DATAFILE* data = load_datafile(path.c_str());
    if (!data) {
        std::printf("error: %s: Allegro's load_datafile refuses it\n", path.c_str());
        return false;
    }
    int objects = 0;
    while (data[objects].type != DAT_END) ++objects;
    unload_datafile(data);
    std::printf("%s: %d objects\n", path.c_str(), objects);
    return objects > 0;
}

int loadAll(int count, char** paths) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::printf("error: Allegro could not start\n");
        return 1;
    }
    bool good = true;
    for (int i = 0; i < count; ++i) {
        const std::string path = paths[i];
        if (endsWith(path, ".wav")) good = checkSample(path) && good;
        else if (endsWith(path, ".mid")) good = checkMidi(path) && good;
        else if (endsWith(path, ".dat")) good = checkDatafile(path) && good;
        else {
            std::printf("error: %s: not a .wav, .mid or .dat file\n", path.c_str());
            good = false;
        }
    }
    return good ? 0 : 1;
}

bool startSound(const char* gameDir) {
    if (chdir(gameDir) != 0) {
        std::printf("error: cannot enter the game folder %s\n", gameDir);
        return false;
    }
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0 || install_timer() != 0) {
        std::printf("error: Allegro could not start (is there a display?)\n");
        return false;
    }
    set_config_file("allegro.cfg");  // the game reads this file from its own folder
    reserve_voices(32, -1);
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, NULL) != 0) {
        std::printf("error: sound did not start: %s\n", allegro_error);
        return false;
    }
    std::printf("digital: %s, %d voices; MIDI: %s, %d voices\n", digi_driver->name, digi_driver->voices,
                midi_driver->name, midi_driver->voices);
    set_volume(255, 255);
    return true;
}

int play(const char* gameDir, int seconds, const char* midiPath, int sampleCount, char** samplePaths) {
    if (!startSound(gameDir)) return 1;
    MIDI* midi = load_midi(midiPath);
    if (!midi || play_midi(midi, 1) != 0) {
        std::printf("error: %s does not play\n", midiPath);
        return 1;
    }
    for (int second = 0; second < seconds; ++second) {
        for (int i = 0; i < sampleCount; ++i) {
            SAMPLE* sample = load_sample(samplePaths[i]);
            if (!sample) {
                std::printf("error: %s does not load\n", samplePaths[i]);
                return 1;
            }
            play_sample(sample, 255, 128, 1000, 0);
            rest(1000 / sampleCount);
            stop_sample(sample);
            destroy_sample(sample);
        }
        if (sampleCount == 0) rest(1000);
    }
    std::printf("played %s for %d s, MIDI position %ld beats\n", midiPath, seconds, static_cast<long>(midi_pos));
    stop_midi();
    destroy_midi(midi);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "load") == 0) return loadAll(argc - 2, argv + 2);
    if (argc >= 5 && std::strcmp(argv[1], "play") == 0)
        return play(argv[2], std::atoi(argv[3]), argv[4], argc - 5, argv + 5);
    std::printf("usage: audiocheck load <file.wav|file.mid|file.dat>...\n"
                "       audiocheck play <game-dir> <seconds> <file.mid> [<file.wav>...]\n");
    return 2;
}
END_OF_MAIN()
