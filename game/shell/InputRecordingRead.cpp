// Reading a recording back: every line checked, so that a damaged, cut or
// foreign file is refused with the line and what is wrong with it.
#include <allegro.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "game/shell/InputRecording.h"
#include "game/shell/KeyNames.h"

namespace {

// Later than any start a session can have; a tick any int can follow.
const long long latestStart = 1LL << 40;
const long long lastPossibleTick = INT_MAX - 1;
// A recording longer than this is no session's: weeks of play with a key
// pressed in every tick.
const std::size_t largestFile = std::size_t(1) << 30;
// Bits 0 to 11, so 4095 is the largest pad word accepted.
const int allPadBits = (1 << 12) - 1;

// A whole number from low to high, digits only (a minus sign first for a low below 0).
bool wholeNumber(const std::string& word, long long low, long long high, long long& value) {
    // The minus sign is skipped only where the range goes below 0; elsewhere it stays in the
    // digits and the loop refuses it.
    const std::size_t first = !word.empty() && word[0] == '-' && low < 0 ? 1 : 0;
    // Refuses an empty word and a lone minus sign. At most 18 characters keep the magnitude below
    // 10^18, which fits a long long, so the loop needs no overflow check.
    if (word.size() <= first || word.size() > 18) return false;
    long long magnitude = 0;
    for (std::size_t i = first; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
        magnitude = magnitude * 10 + (word[i] - '0');
    }
    // The value is stored before the range is checked, so after false it may hold a number out of
    // range.
    value = first ? -magnitude : magnitude;
    return value >= low && value <= high;
}

// Unlike the wide version, this one leaves value alone on failure. The cast is unchecked, so low
// and high must themselves fit an int.
bool wholeNumber(const std::string& word, long long low, long long high, int& value) {
    long long wide = 0;
    if (!wholeNumber(word, low, high, wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

// A word of the file as a message quotes it: short, and without bytes a
// terminal would take for commands.
std::string quoted(const std::string& word) {
    // A word of 30 characters shows its first 24 and then "...'"; a byte outside printable ASCII
    // shows as '?'.
    std::string shown = "'";
    for (std::size_t i = 0; i < word.size() && i < 24; ++i)
        shown += word[i] >= ' ' && word[i] <= '~' ? word[i] : '?';
    return shown + (word.size() > 24 ? "...'" : "'");
}

using Words = std::vector<std::string>;

// Splits at any run of white space, so extra blanks between words do no harm. A blank line gives
// no words, which Reader::line refuses.
Words wordsOf(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// index is the loop's own counter: after false it equals actionCount and must not be used to index
// anything.
bool actionNamed(const std::string& name, int& index) {
    for (index = 0; index < actionCount; ++index)
        if (name == actionInfo(static_cast<Action>(index)).name) return true;
    return false;
}

// The settings each must come once before the ticks.
enum Setting { Seed, Start, Clock, Screen, Battle, Debug, settingCount };
// In the order of enum Setting, as is the rules table in Reader::setting; a new setting needs its
// place in all three.
const char* const settingNames[settingCount] = {"seed", "start", "clock", "screen", "battle", "debug"};

// Reads one text in a single pass. read() cuts it into lines and checks the first as the title;
// line() sends the others on as settings, ticks or the end line. Settings may come in any order,
// but all before the first tick or end line, where settingsComplete closes them. The handlers
// write straight into the caller's Recording and the first fault ends the reading, so a refused
// text can leave it partly filled. Flags and counters are not reset: each text needs a new Reader.
class Reader {
public:
    Reader(Recording& recording, std::string& problem) : recording_(recording), problem_(problem) {}
    bool read(const std::string& text);

private:
    bool fail(const std::string& what);
    bool firstLine(const std::string& line);
    bool line(const Words& words);
    bool settingLine(const Words& words);
    bool setting(Setting which, const Words& words);
    bool seed(const Words& words);
    bool start(const Words& words);
    bool clock(const Words& words);
    bool screen(const Words& words);
    bool battle(const Words& words);
    bool debug(const Words& words);
    bool keyLine(const Words& words);
    bool padLine(const Words& words);
    bool settingsComplete();
    bool tickLine(const Words& words);
    bool tickWord(const std::string& word, RecordedTick& tick, bool& padGiven, bool& mouseGiven);
    bool eventWord(const std::string& word, RecordedTick& tick);
    bool mouseWord(const std::string& word, RecordedTick& tick);
    bool endOfTicks(const Words& words);

    Recording& recording_;
    std::string& problem_;
    // Counts from 1 once reading starts; fail() puts it in front of the message.
    int lineNumber_ = 0;
    // inTicks_ goes on at the first tick or end line and shuts out further settings; ended_ shuts
    // out everything after the end line.
    bool inTicks_ = false, ended_ = false;
    bool seen_[settingCount] = {};
    bool keysSeen_[actionCount] = {}, padsSeen_[actionCount] = {};
    // The last tick line read. The next one starts from its pad and mouse, which mirrors what
    // TickLineWriter leaves out.
    RecordedTick carried_;
};

// Returns false in every case, so that a check can report and leave in one return statement.
bool Reader::fail(const std::string& what) {
    problem_ = "line " + std::to_string(lineNumber_) + ": " + what;
    return false;
}

bool Reader::read(const std::string& text) {
    // Handled apart from fail(), because there is no line to name yet.
    if (text.empty()) {
        problem_ = "the file is empty";
        return false;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // A recording that passed through a program writing CR LF still reads.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lineNumber_;
        // The title is checked before the missing newline, so a foreign file of one unfinished
        // line is refused as foreign and not as cut short.
        if (lineNumber_ == 1 && !firstLine(line)) return false;
        // A last line without its newline may have lost its end too.
        if (end == std::string::npos) return fail("cut short in the middle of the line");
        if (lineNumber_ > 1 && !this->line(wordsOf(line))) return false;
        // end is a real position here, since a line without a newline has already returned. After
        // the final newline, at equals the size and the loop stops without seeing an extra empty
        // line.
        at = end + 1;
    }
    // A crash leaves every whole line but the end: such a recording is what a
    // bug report needs most, and it plays to its last tick.
    if (!ended_) {
        // Even a cut recording must have all its settings. One that stops right after them is
        // accepted, with no ticks and a last tick of 0.
        if (!settingsComplete()) return false;
        recording_.lastTick = recording_.ticks.empty() ? 0 : recording_.ticks.back().tick;
        recording_.cutShort = true;
    }
    return true;
}

bool Reader::firstLine(const std::string& line) {
    const std::string title = std::string(recordingTitle) + ' ';
    // The title is compared with its following space. A line too short for it compares unequal, so
    // the substr below starts within the line.
    if (line.compare(0, title.size(), title) != 0) return fail("not an input recording of Frostmoot06");
    const std::string version = line.substr(title.size());
    long long number = 0;
    // The wide range lets a number such as 2 through to the next check, which can then name both
    // versions; "x" or "1 b" stops here.
    if (!wholeNumber(version, 0, LLONG_MAX, number)) return fail("a recording of an unknown version");
    if (number != recordingVersion)
        return fail("a recording of version " + version + "; this game replays version " +
                    std::to_string(recordingVersion));
    return true;
}

// The order of the checks matters: after the end line even a blank line is refused as "more after
// the end line". Words from wordsOf are never empty, so looking at the first character is sound.
bool Reader::line(const Words& words) {
    if (ended_) return fail("more after the end line");
    if (words.empty()) return fail("an empty line");
    if (words[0] == "end") return endOfTicks(words);
    if (words[0][0] >= '0' && words[0][0] <= '9') return tickLine(words);
    if (inTicks_) return fail(quoted(words[0]) + " among the ticks");
    return settingLine(words);
}

// Key and pad lines come once for each action, so they keep their own seen flags instead of a
// place in seen_.
bool Reader::settingLine(const Words& words) {
    if (words[0] == "key") return keyLine(words);
    if (words[0] == "pad") return padLine(words);
    for (int which = 0; which < settingCount; ++which) {
        if (words[0] != settingNames[which]) continue;
        if (seen_[which]) return fail("a second " + quoted(words[0]) + " line");
        seen_[which] = true;
        return setting(static_cast<Setting>(which), words);
    }
    return fail("an unknown setting " + quoted(words[0]));
}

// values counts the words after the setting's name. Checking it here lets the handlers use
// words[1], and words[2] where the rule says 2, without looking at the size again.
bool Reader::setting(Setting which, const Words& words) {
    static const struct {
        std::size_t values;
        bool (Reader::*read)(const Words& words);
    } rules[settingCount] = {{1, &Reader::seed},   {1, &Reader::start},  {1, &Reader::clock},
                             {2, &Reader::screen}, {2, &Reader::battle}, {1, &Reader::debug}};
    if (words.size() != rules[which].values + 1)
        return fail(quoted(words[0]) + " needs " + std::to_string(rules[which].values) + " value(s)");
    return (this->*rules[which].read)(words);
}

bool Reader::seed(const Words& words) {
    long long seed = 0;
    // Read as a long long first, because the upper half of the unsigned range does not fit an int.
    if (!wholeNumber(words[1], 0, UINT_MAX, seed)) return fail("the seed is not a number from 0 to 4294967295");
    recording_.settings.seed = static_cast<unsigned>(seed);
    return true;
}

bool Reader::start(const Words& words) {
    if (wholeNumber(words[1], 0, latestStart, recording_.settings.startTime)) return true;
    return fail("the start is not a time in seconds");
}

bool Reader::clock(const Words& words) {
    if (wholeNumber(words[1], 5, 1000, recording_.settings.clockSpeed)) return true;
    return fail("the clock is not 5 to 1000 ticks a second");
}

bool Reader::screen(const Words& words) {
    RecordedSettings& s = recording_.settings;
    if (wholeNumber(words[1], minScreenSize, maxScreenSize, s.screenWidth) &&
        wholeNumber(words[2], minScreenSize, maxScreenSize, s.screenHeight))
        return true;
    return fail("the screen's size is not two numbers from " + std::to_string(minScreenSize) + " to " +
                std::to_string(maxScreenSize));
}

// The words must match the writer's exactly, capitals included: "wait" is refused where "Wait" is
// read.
bool Reader::battle(const Words& words) {
    RecordedSettings& s = recording_.settings;
    if (words[1] != battleModeWord(BattleMode::Active) && words[1] != battleModeWord(BattleMode::Wait))
        return fail("the battle mode is not Active or Wait");
    s.battleMode = words[1] == battleModeWord(BattleMode::Wait) ? BattleMode::Wait : BattleMode::Active;
    for (BattleSpeed speed : {BattleSpeed::Slow, BattleSpeed::Normal, BattleSpeed::Fast}) {
        if (words[2] != battleSpeedWord(speed)) continue;
        s.battleSpeed = speed;
        return true;
    }
    return fail("the battle speed is not slow, normal or fast");
}

bool Reader::debug(const Words& words) {
    if (words[1] != "on" && words[1] != "off") return fail("debug is not on or off");
    recording_.settings.debugKeys = words[1] == "on";
    return true;
}

bool Reader::keyLine(const Words& words) {
    int index = 0;
    if (words.size() < 2 || !actionNamed(words[1], index)) return fail("a key line for no action the game knows");
    if (keysSeen_[index]) return fail("a second key line for " + quoted(words[1]));
    keysSeen_[index] = true;
    // The line's first two words are "key" and the action, so four words mean two keys.
    const std::size_t names = words.size() - 2;
    if (names < 1 || names > keysPerAction) return fail(quoted(words[1]) + " needs one or two keys");
    for (int slot = 0; slot < keysPerAction; ++slot) {
        // A slot beyond the names given gets 0, the empty slot. For a name that was given, 0 means
        // that no key has it, which is why the check below looks at given slots only.
        const int scancode = static_cast<std::size_t>(slot) < names ? keyByName(words[2 + slot]) : 0;
        if (static_cast<std::size_t>(slot) < names && scancode == 0)
            return fail("no key is called " + quoted(words[2 + slot]));
        recording_.settings.keys[index][slot] = scancode;
    }
    return true;
}

bool Reader::padLine(const Words& words) {
    int index = 0;
    if (words.size() < 2 || !actionNamed(words[1], index)) return fail("a pad line for no action the game knows");
    if (padsSeen_[index]) return fail("a second pad line for " + quoted(words[1]));
    padsSeen_[index] = true;
    // A reference into the settings, so wholeNumber stores the button in its place directly.
    int& button = recording_.settings.buttons[index];
    if (words.size() == 3 && words[2] == "none") button = noButton;
    else if (words.size() != 3 || !wholeNumber(words[2], 0, gamepadButtonCount - 1, button))
        return fail(quoted(words[1]) + " needs a button from 0 to " + std::to_string(gamepadButtonCount - 1) +
                    " or none");
    return true;
}

// Closes the settings. The first tick line, the end line or the end of the text gets here first
// and pays for the full check; later calls return at once, since a failed check ends the reading.
bool Reader::settingsComplete() {
    if (inTicks_) return true;
    inTicks_ = true;
    for (int which = 0; which < settingCount; ++which)
        if (!seen_[which]) return fail("no '" + std::string(settingNames[which]) + "' line before the ticks");
    for (int index = 0; index < actionCount; ++index) {
        const char* name = actionInfo(static_cast<Action>(index)).name;
        if (!keysSeen_[index]) return fail("no key line for '" + std::string(name) + "' before the ticks");
        if (!padsSeen_[index]) return fail("no pad line for '" + std::string(name) + "' before the ticks");
    }
    return true;
}

bool Reader::tickLine(const Words& words) {
    if (!settingsComplete()) return false;
    // After "5 p513 @10,20", the line "9 k+75" gives tick 9 the same pad and mouse with one key
    // press. Events belong to their own tick alone, so they are cleared from the copy.
    RecordedTick tick = carried_;
    tick.events.clear();
    const int previous = recording_.ticks.empty() ? 0 : recording_.ticks.back().tick;
    if (!wholeNumber(words[0], 1, lastPossibleTick, tick.tick)) return fail(quoted(words[0]) + " is not a tick");
    // Equal ticks are refused as well. With no tick read yet, previous is 0, and ticks start at 1.
    if (tick.tick <= previous) return fail("tick " + words[0] + " after tick " + std::to_string(previous));
    bool padGiven = false, mouseGiven = false;
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!tickWord(words[i], tick, padGiven, mouseGiven)) return false;
    // Has to come before the move below, which may leave tick without its events.
    carried_ = tick;
    recording_.ticks.push_back(std::move(tick));
    return true;
}

// The words may come in any order. Pad and mouse are allowed once each in a line, which the two
// flags from tickLine watch over, while events may repeat and keep their order.
bool Reader::tickWord(const std::string& word, RecordedTick& tick, bool& padGiven, bool& mouseGiven) {
    if (word[0] == 'k' || word[0] == 'm') return eventWord(word, tick);
    if (word[0] == 'p') {
        int bits = 0;
        if (padGiven || !wholeNumber(word.substr(1), 0, allPadBits, bits))
            return fail("a wrong pad word " + quoted(word));
        padGiven = true;
        tick.pad = padFromBits(bits);
        return true;
    }
    if (word[0] == '@') {
        if (mouseGiven) return fail("a second mouse position in one tick");
        mouseGiven = true;
        return mouseWord(word, tick);
    }
    return fail(quoted(word) + " is no input");
}

// A word is a letter, a sign and at least one digit, as in "m+2" for the middle button pressed.
// The size is tested first, so that word[1] and substr(2) are there to read. Key codes start at 1,
// because receiveKeyEvent drops code 0.
bool Reader::eventWord(const std::string& word, RecordedTick& tick) {
    const bool key = word[0] == 'k';
    int code = 0;
    if (word.size() < 3 || (word[1] != '+' && word[1] != '-') ||
        !wholeNumber(word.substr(2), key ? 1 : 0, key ? KEY_MAX - 1 : mouseButtonCount - 1, code))
        return fail("a wrong " + std::string(key ? "key" : "mouse button") + " " + quoted(word));
    // Tested before the event is added, so a tick holds at most maxEvents.
    if (static_cast<int>(tick.events.size()) == TickInput::maxEvents)
        return fail("more than " + std::to_string(TickInput::maxEvents) + " events in one tick");
    InputEvent event;
    event.device = key ? InputDevice::Key : InputDevice::Mouse;
    event.code = static_cast<std::uint8_t>(code);
    event.down = word[1] == '+';
    tick.events.push_back(event);
    return true;
}

// In "@-12,300" the comma is at 4, so x is the three characters from 1, "-12", and y is "300". A
// second comma would stay in the y part and be refused there as no digit.
bool Reader::mouseWord(const std::string& word, RecordedTick& tick) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos ||
        !wholeNumber(word.substr(1, comma - 1), -maxScreenSize, maxScreenSize, tick.mouseX) ||
        !wholeNumber(word.substr(comma + 1), -maxScreenSize, maxScreenSize, tick.mouseY))
        return fail("a wrong mouse position " + quoted(word));
    return true;
}

bool Reader::endOfTicks(const Words& words) {
    if (!settingsComplete()) return false;
    const int previous = recording_.ticks.empty() ? 0 : recording_.ticks.back().tick;
    if (words.size() != 2 || !wholeNumber(words[1], 0, lastPossibleTick, recording_.lastTick))
        return fail("the end line needs the last tick");
    // The end may lie after the last tick line, since quiet ticks write none: after tick 100, "end
    // 130" is right and "end 99" is refused. With no ticks, "end 0" passes.
    if (recording_.lastTick < previous)
        return fail("the end at tick " + words[1] + " comes before tick " + std::to_string(previous));
    ended_ = true;
    return true;
}

// The file's bytes; false with the reason when it cannot be opened or read
// (a folder opens, and fails at its first read) or is too large.
bool readWholeFile(const std::string& path, std::string& text, std::string& problem) {
    // An empty problem is what counts as success at the end, so nothing may be left in it from
    // before.
    problem.clear();
    // Binary mode keeps the bytes as they are on every platform; read() deals with CR LF itself.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        problem = std::strerror(errno);
        return false;
    }
    char block[65536];
    std::size_t got = 0;
    // The size is tested between blocks, so a huge file stops the loop at most one block past the
    // limit instead of filling memory.
    while ((got = std::fread(block, 1, sizeof block, file)) > 0 && text.size() <= largestFile)
        text.append(block, got);
    const bool failed = std::ferror(file) != 0;
    // Kept before fclose, which may change errno.
    const int error = errno;
    std::fclose(file);
    if (failed) problem = std::string("cannot be read: ") + std::strerror(error);
    else if (text.size() > largestFile) problem = "too large for a recording";
    return problem.empty();
}

}  // namespace

// Starts from a fresh Recording, so nothing of an earlier one mixes in. problem is not touched
// when the text is good.
bool parseRecording(const std::string& text, Recording& recording, std::string& problem) {
    recording = Recording();
    return Reader(recording, problem).read(text);
}

bool readRecording(const std::string& path, Recording& recording, std::string& problem) {
    std::string text;
    if (!readWholeFile(path, text, problem)) {
        problem = path + ": " + problem;
        return false;
    }
    if (!parseRecording(text, recording, problem)) {
        problem = path + ": " + problem;
        return false;
    }
    return true;
}
