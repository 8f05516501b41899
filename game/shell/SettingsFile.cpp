/*
 * Edits an ini file as a list of raw lines, so that whatever is not being set is written back as
 * it was read. Loading splits the bytes at each newline and remembers whether the last line had
 * one; setting a value rewrites, inserts or appends lines in memory; saving joins them again and
 * replaces the file. A load must come before a change, since it discards the lines held so far. A
 * failed load also blocks saving.
 */
#include "game/shell/SettingsFile.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

#include "common/SaveFile.h"

namespace {

// Also removes a trailing '\r', so lines with Windows ends compare like the others.
std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "[name]" opens a section; lines before the first belong to the nameless one.
bool isSectionLine(const std::string& line, std::string& name) {
    const std::string text = trimmed(line);
    if (text.size() < 2 || text.front() != '[') return false;
    const size_t close = text.find(']');
    if (close == std::string::npos) return false;
    // Text after the bracket is ignored: "[ keys ] x" opens "keys". The name is written only on
    // success, which lets callers keep using their variable after a false.
    name = trimmed(text.substr(1, close - 1));
    return true;
}

bool isKeyLine(const std::string& line, std::string& key) {
    const std::string text = trimmed(line);
    if (text.empty() || text[0] == '#' || text[0] == '[') return false;
    // Only the first '=' separates, so "a = b=c" has the key "a" and the value may hold further
    // signs.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    key = trimmed(text.substr(0, equals));
    return !key.empty();
}

bool isBlank(const std::string& line) { return trimmed(line).empty(); }

// A value is one line: what would break the file's layout is left out.
std::string oneLine(const std::string& value) {
    std::string line;
    for (char c : value)
        if (c != '\n' && c != '\r') line += c;
    return trimmed(line);
}

bool endsWithReturn(const std::string& line) { return !line.empty() && line.back() == '\r'; }

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

bool SettingsFile::load() {
    lines.clear();
    endsWithNewline = true;
    // Reset along with the lines, so a second load does not inherit an earlier failure.
    readable = true;
    const FileAccess access = fileAccess(path_.c_str());
    if (access == FileAccess::Missing) return true;
    // Binary mode keeps every '\r' in the text, which the lines then carry through to the save.
    std::ifstream file(path_, std::ios::binary);
    if (access == FileAccess::Unreadable || !file) {
        readable = false;
        return false;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // "a\nb" and "a\nb\n" both give the lines "a" and "b"; only endsWithNewline tells them
        // apart when the text is rebuilt.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            endsWithNewline = false;
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

int SettingsFile::findKey(const std::string& section, const std::string& key) const {
    // The current section starts out empty, so lines above the first header are found under the
    // section "".
    std::string current, name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isSectionLine(lines[i], name)) current = name;
        else if (sameName(current, section) && isKeyLine(lines[i], name) && sameName(name, key))
            return static_cast<int>(i);
    }
    return -1;
}

// The last line of the section's last block that is not blank: its header
// at least. -1 when the file has no such section.
int SettingsFile::lastLineOfSection(const std::string& section) const {
    std::string current, name;
    int last = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isSectionLine(lines[i], name)) {
            current = name;
            // A later block of the same name takes over from an earlier one, so new keys go into
            // the last block.
            if (sameName(current, section)) last = static_cast<int>(i);
        } else if (sameName(current, section) && !isBlank(lines[i])) {
            last = static_cast<int>(i);
        }
    }
    return last;
}

void SettingsFile::set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string text = oneLine(value);
    // A file written with Windows line ends keeps them in the lines added.
    const std::string lineEnd = !lines.empty() && endsWithReturn(lines[0]) ? "\r" : "";
    const int found = findKey(section, key);
    if (found >= 0) {
        std::string& line = lines[static_cast<size_t>(found)];
        // Noted before the rewrite, which replaces everything after the '=' including the '\r'.
        const bool keepReturn = endsWithReturn(line);
        const size_t equals = line.find('=');
        // The spacing around the sign is kept: setting TAB turns "cancel=ESC" into "cancel=TAB"
        // and "cancel = ESC" into "cancel = TAB".
        const bool spaced = equals + 1 < line.size() && line[equals + 1] == ' ';
        line = line.substr(0, equals + 1) + (spaced ? " " : "") + text + (keepReturn ? "\r" : "");
        return;
    }
    const std::string newLine = key + " = " + text + lineEnd;
    const int last = lastLineOfSection(section);
    // The nameless section (before every header) may be empty and still be there.
    if (last >= 0 || section.empty()) {
        // Inserting after the last line that is not blank keeps the gap before the next header.
        // For a nameless section without such a line, last is -1 and the key becomes the first
        // line.
        lines.insert(lines.begin() + (last + 1), newLine);
        return;
    }
    // Sets the new section apart with one blank line, unless the file is empty or already ends in
    // one.
    if (!lines.empty() && !isBlank(lines.back())) lines.push_back(lineEnd);
    lines.push_back("[" + section + "]" + lineEnd);
    lines.push_back(newLine);
    endsWithNewline = true;
}

std::string SettingsFile::text() const {
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        result += lines[i];
        // The last line gets its newline only if the file had one or a section was appended.
        if (i + 1 < lines.size() || endsWithNewline) result += '\n';
    }
    return result;
}

// The readable check comes first, so a file that could not be loaded is not replaced by the empty
// list of lines.
bool SettingsFile::save() const { return readable && replaceFileWhole(path_.c_str(), text()); }

bool writeSetting(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value) {
    SettingsFile file(path);
    if (!file.load()) return false;
    file.set(section, key, value);
    return file.save();
}
