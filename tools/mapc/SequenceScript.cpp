// The script language of `sequence` objects: one command a line, a word and
// its arguments separated by "|".
#include "tools/mapc/SequenceScript.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <utility>

#include "game/sequence/SequenceCommand.h"
#include "game/world/Direction.h"
#include "game/world/MapAreaFormat.h"
#include "tools/mapc/MapcError.h"

namespace {

using areaformat::maxPersonName;
using Op = SequenceCommand;

// The words of a choice and the game's numbers for them, from the least
// number to the greatest.
using Choices = std::vector<std::pair<std::string, int>>;

// choice() takes the lowest and highest number it accepts from the first and last entry, so the
// entries must stay sorted by number, with no unused number between them.
const Choices directions = {
    {"left", direction::Left}, {"right", direction::Right}, {"up", direction::Up}, {"down", direction::Down}};
// Only the error text for a message's colour uses this table. The accepted range is given apart,
// as BlueFrame to GreenFrame, so a new frame has to be added in both places.
const Choices messageFrames = {{"blue", Op::BlueFrame}, {"red", Op::RedFrame}, {"green", Op::GreenFrame}};

// "the colour (0 blue, 1 red, 2 green)"
std::string listed(const std::string& what, const Choices& choices) {
    std::string list;
    for (const auto& [word, number] : choices)
        list += (list.empty() ? "" : ", ") + std::to_string(number) + " " + word;
    return what + " (" + list + ")";
}

// The fields a script gives a command. Written in braces, they are checked
// from left to right, so that a line's first fault is the one reported.
struct ScriptFields {
    // What a, b and c hold depends on the opcode: direction, distance and pixels per step for
    // walk, but x, y and colour for message. A command that needs fewer numbers passes 0 for the
    // rest.
    int opcode, a, b, c;
    std::string name, text;
};

// Copies member by member, so the order of the fields in ScriptFields need not match the order in
// SequenceCommand.
SequenceCommand command(ScriptFields fields) {
    SequenceCommand command;
    command.opcode = fields.opcode;
    command.a = fields.a;
    command.b = fields.b;
    command.c = fields.c;
    command.name = std::move(fields.name);
    command.text = std::move(fields.text);
    return command;
}

std::string trimmed(const std::string& text) {
    // The casts to unsigned char are needed because isspace is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes. Text made only of spaces ends with first
    // equal to last and gives an empty string.
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// One line being compiled, for its error messages.
class ScriptLine {
public:
    ScriptLine(const TiledObject& object, int number, std::string text)
        : object_(object), number_(number), text_(std::move(text)) {}

    // Since this never returns, callers carry on after a check as if it had passed: split() uses
    // bar and compileLine() uses found without testing them again.
    [[noreturn]] void fail(const std::string& why) const {
        throw MapcError(object_.context + ": property \"commands\" line " + std::to_string(number_) +
                        " \"" + text_ + "\": " + why);
    }

    // Splits the arguments: `count` parts, the last taking the rest of the
    // line (so a text may itself hold "|").
    std::vector<std::string> split(const std::string& args, std::size_t count, const char* usage) const {
        std::vector<std::string> parts;
        std::size_t from = 0;
        // Cuts at the first count - 1 bars. With a count of 2, "Ann|Hi | there" gives "Ann" here,
        // and the rest, "Hi | there", becomes the last part. A missing bar is an error, but an
        // empty part is not: the caller has to check for that.
        while (parts.size() + 1 < count) {
            std::size_t bar = args.find('|', from);
            if (bar == std::string::npos) fail(std::string("expected ") + usage);
            parts.push_back(trimmed(args.substr(from, bar - from)));
            from = bar + 1;
        }
        // from is at most args.size(), even when the line ends in a bar, so substr gives an empty
        // string there instead of throwing.
        parts.push_back(count == 0 ? std::string() : trimmed(args.substr(from)));
        if (count == 0 && !trimmed(args).empty()) fail(std::string("expected ") + usage);
        return parts;
    }

    int number(const std::string& text, const std::string& what, int least, int most = INT_MAX) const {
        char* end = nullptr;
        errno = 0;
        // end must reach the end of the text, which refuses "12px", and errno catches a number too
        // large for a long. Empty text needs its own test, because strtol returns 0 for it with
        // *end already '\0'. The range is compared as a long, before the cast to int could cut the
        // value.
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || value < least || value > most)
            fail(what + " must be a whole number from " + std::to_string(least) +
                 (most == INT_MAX ? " up" : " to " + std::to_string(most)) + ", not \"" + text + "\"");
        return static_cast<int>(value);
    }

    // The limit counts bytes, so a letter that takes two bytes in UTF-8 counts twice.
    // compileSequence() holds the trigger to the same limit.
    std::string person(const std::string& name) const {
        if (name.empty()) fail("the person's name is empty");
        if (name.size() > maxPersonName)
            fail("the name \"" + name + "\" is longer than " + std::to_string(maxPersonName) + " characters");
        return name;
    }

    std::string nonEmpty(const std::string& text, const char* what) const {
        if (text.empty()) fail(std::string(what) + " is empty");
        return text;
    }

private:
    // Kept as a reference, so the object must outlive the line. compileSequence() makes each line
    // inside its loop, while its caller still holds the object.
    const TiledObject& object_;
    int number_;
    std::string text_;
};

// A word or the game's number for one of the choices.
int choice(const ScriptLine& line, const std::string& text, const std::string& what, const Choices& choices) {
    // Words must match exactly, case included. Other text is tried as a number, so "Left" fails
    // with a message that lists the accepted words and their numbers.
    for (const auto& [word, number] : choices)
        if (text == word) return number;
    return line.number(text, listed(what, choices), choices.front().second, choices.back().second);
}

SequenceCommand compileLine(const ScriptLine& line, const std::string& verb, const std::string& args) {
    SequenceCommand c;
    if (verb == "walk") {
        auto p = line.split(args, 4, "walk NAME|DIRECTION|DISTANCE|PIXELS-PER-STEP");
        // The braces are evaluated in field order, so the direction and the two numbers are
        // checked before the person's name, though the name comes first in the script.
        c = command({Op::WalkPerson, choice(line, p[1], "the direction", directions),
                     line.number(p[2], "the distance", 1), line.number(p[3], "the pixels per step", 1),
                     line.person(p[0]), ""});
    } else if (verb == "say") {
        auto p = line.split(args, 2, "say NAME|TEXT");
        c = command({Op::PersonSays, 0, 0, 0, line.person(p[0]), line.nonEmpty(p[1], "the text")});
    } else if (verb == "message") {
        auto p = line.split(args, 4, "message X|Y|COLOUR|TEXT");
        // The colour is accepted only as a number; unlike the direction of walk, it does not go
        // through choice().
        c = command({Op::ShowMessage, line.number(p[0], "x", 0), line.number(p[1], "y", 0),
                     line.number(p[2], listed("the colour", messageFrames), Op::BlueFrame, Op::GreenFrame), "",
                     line.nonEmpty(p[3], "the text")});
    } else if (verb == "battle") {
        auto p = line.split(args, 2, "battle GROUP|MUSIC-FILE");
        c = command({Op::StartBattle, line.number(p[0], "the monster group", 1), 0, 0, "",
                     line.nonEmpty(p[1], "the music file")});
    } else if (verb == "give") {
        auto p = line.split(args, 2, "give ITEM|QUANTITY");
        c = command({Op::GiveItem, line.number(p[0], "the item id", 1), line.number(p[1], "the quantity", 0), 0,
                     "", ""});
    } else if (verb == "wait") {
        c = command({Op::Wait, line.number(line.split(args, 1, "wait TICKS")[0], "the ticks", 0), 0, 0, "", ""});
    } else if (verb == "music") {
        // With a count of 1 split() cuts nothing, so the file name is the whole trimmed argument,
        // bars included.
        c = command({Op::PlayMusic, 0, 0, 0, "",
                     line.nonEmpty(line.split(args, 1, "music FILE")[0], "the music file")});
    } else if (verb == "volume") {
        auto p = line.split(args, 3, "volume TARGET|DURATION|STEP");
        c = command({Op::FadeVolume, line.number(p[0], "the target volume", 0, Op::loudestVolume),
                     line.number(p[1], "the duration", 1), line.number(p[2], "the step", 1), "", ""});
    } else {
        static const std::map<std::string, int> bare = {
            {"advance", Op::AdvanceStory}, {"freeze", Op::FreezeMessage}, {"unfreeze", Op::UnfreezeMessage},
            {"areamusic", Op::AreaMusic}, {"fadeout", Op::FadeScreenOut}, {"fadein", Op::FadeScreenIn},
            {"endgame", Op::EndGame}};
        auto found = bare.find(verb);
        if (found == bare.end())
            line.fail("unknown command \"" + verb + "\" (walk, say, message, battle, advance, give, wait, "
                      "freeze, unfreeze, music, areamusic, volume, fadeout, fadein, endgame)");
        // Called only for its error when something follows the word; the parts are not needed.
        line.split(args, 0, (verb + " with nothing after it").c_str());
        c.opcode = found->second;
    }
    return c;
}

// Splits at '\n' and drops '\r', so "a\r\nb" gives "a" and "b". Empty lines are kept, because
// compileSequence() takes the line numbers of its messages from the positions here.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (char ch : text) {
        if (ch == '\n') {
            lines.push_back(current);
            current.clear();
        } else if (ch != '\r') {
            current += ch;
        }
    }
    lines.push_back(current);
    return lines;
}

}  // namespace

AreaSequence compileSequence(const TiledObject& object) {
    AreaSequence sequence;
    sequence.trigger = object.properties.text("trigger");
    if (sequence.trigger.empty()) throw MapcError(object.context + ": property \"trigger\" is empty");
    if (sequence.trigger.size() > maxPersonName)
        throw MapcError(object.context + ": the trigger \"" + sequence.trigger + "\" is longer than " +
                        std::to_string(maxPersonName) + " characters");
    const std::vector<std::string> lines = linesOf(object.properties.text("commands"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = trimmed(lines[i]);
        if (text.empty() || text[0] == '#') continue;  // blank lines and comments
        const ScriptLine line(object, static_cast<int>(i + 1), text);
        // Only a space ends the verb. Without one, find gives npos, so the verb is the whole line
        // and args is empty; "say Ann|Hi" gives "say" and "Ann|Hi".
        const std::size_t space = text.find(' ');
        const std::string verb = text.substr(0, space);
        const std::string args = space == std::string::npos ? "" : text.substr(space + 1);
        sequence.commands.push_back(compileLine(line, verb, args));
    }
    if (sequence.commands.empty()) throw MapcError(object.context + ": property \"commands\" has no command");
    return sequence;
}

// The trigger comes first, then the names in script order, with repeats kept. A new command that
// names a person must be added to the test here, or its name will not be in the list.
std::vector<std::string> peopleNamedBy(const AreaSequence& sequence) {
    std::vector<std::string> names = {sequence.trigger};
    for (const SequenceCommand& c : sequence.commands)
        if (c.opcode == Op::WalkPerson || c.opcode == Op::PersonSays) names.push_back(c.name);
    return names;
}
