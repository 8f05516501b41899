#pragma once

#include <string>
#include <vector>

// config.ini as the player keeps it, changed one setting at a time: every
// other line, comment, blank line and their order stay as they are. The
// game's reader stays readConfig (Allegro's config functions); this only
// writes. Sections and keys are found as Allegro finds them: without regard
// to letter case, the first key of that name in a section of that name.
class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    // Reads the file; a missing file is an empty one. False when something
    // stands at the path that cannot be read (the file is then never written).
    bool load();
    // "key = value" in the section: an existing line is rewritten in place,
    // a key missing from its section is added at the end of that section,
    // a missing section is appended with the key.
    void set(const std::string& section, const std::string& key, const std::string& value);
    // The file's text as it would be written.
    std::string text() const;
    // Writes the text whole or not at all (a temporary file renamed over the
    // old one); false on any failure, the old file then as it was.
    bool save() const;

    const std::string& path() const { return path_; }

private:
    // The index of the key's first line within the section's blocks, or -1;
    // of the section's last line that is not blank (its header at least), or -1.
    int findKey(const std::string& section, const std::string& key) const;
    int lastLineOfSection(const std::string& section) const;

    std::string path_;
    std::vector<std::string> lines;  // without their '\n'; a '\r' stays
    bool endsWithNewline = true;
    bool readable = true;
};

// One setting written into the file at the path at once; false when the
// file could not be read or written (it is then as it was).
bool writeSetting(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value);
