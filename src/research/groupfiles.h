#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvan {

// Research groups are plain text files "<name>.pxt" in the working directory;
// a group is named by its complete file name ("horses.pxt"). An entry as the
// program writes it is one line: the document's path, " #", a description.

// One entry of a group: everything in front of the entry's "#" (the blank the
// writer put before it included, and any earlier lines without a "#") and the
// rest of that line after the "#".
struct GroupEntry {
    std::string path;
    std::string description;
    bool operator==(const GroupEntry&) const = default;
};

// The file-name pattern of group files.
inline constexpr const char* kGroupPattern = "*.pxt";

// The group files of a directory ("" is the working directory), in
// alphabetical order: letter case ignored, then byte order. Directories that
// happen to match are no groups and are left out.
std::vector<std::string> listGroups(const std::string& directory = {});

// True when a path part, without its trailing blanks, names an existing file
// (links followed): the document it opens.
bool namesDocument(std::string_view pathPart);

// Splits a group file's text into entries: collect up to the next "#" across
// line breaks, then the rest of that line is the description (further "#"s
// included). Text after the last "#" forms one more entry with an empty
// description. Byte 26 ends the text.
//
// A document's own name may hold "#" ("chapter #3.txt #notes"). With
// `isDocument`, when the path part before the first "#" names no document and
// the text before a later " #" of the same line does, the nearest such " #"
// ends the path part instead.
std::vector<GroupEntry>
parseGroupEntries(std::string_view text,
                  const std::function<bool(std::string_view)>& isDocument = {});

// Reads a group's entries, telling "#" in a document's name by the documents
// that exist (namesDocument). Throws FileError when the file cannot be read.
std::vector<GroupEntry> readGroupEntries(const std::string& groupName);

// Group files never hold byte 26 (the end mark, which ends a text wherever it
// stands), though pasted text may: everything the program writes into a group
// has a blank in its place. Every other byte is written as it is.

// The line that files a document: path, " #", description, CR LF.
std::string groupEntryLine(const std::string& path, const std::string& description);

// A group file opened for appending entries. The file must already exist; the
// constructor throws FileError when it does not or cannot be opened.
class GroupAppender final {
public:
    explicit GroupAppender(const std::string& groupName);
    ~GroupAppender();
    GroupAppender(const GroupAppender&) = delete;
    GroupAppender& operator=(const GroupAppender&) = delete;

    // Appends one entry line. The end-of-file mark (byte 26), if any, is
    // written over (with whatever follows it, which is no part of the text)
    // and a last line without a line end is ended first, so the entry always
    // reads back as written. The entry is synced to the disk before append
    // returns. Throws FileError when it cannot be written or synced; the
    // file's text is then left as it was.
    void append(const std::string& path, const std::string& description);

private:
    std::string name_;
    int fd_ = -1;
};

// A group's lines for the editor, one per file line. Throws FileError.
std::vector<std::string> loadGroupText(const std::string& groupName);

// Replaces (or creates) a group file with the given lines, each ending CR LF,
// atomically, byte 26 written as a blank. Throws FileError when the name is no
// valid group file name (nothing is written then) or the file cannot be
// written.
void saveGroupText(const std::string& fileName, const std::vector<std::string>& lines);

// The existing file a save under `fileName` would replace, as it is named in
// the working directory (letter case is ignored as in every open), unless it
// is the group being edited itself (`editedGroup`, "" for a new group).
// Nothing when the save makes a new file or the name is refused anyway.
std::optional<std::string> groupReplacedBy(const std::string& fileName,
                                           const std::string& editedGroup = {});

// The file name of a new group typed as `typedName`: the name plus ".pxt".
std::string newGroupFileName(const std::string& typedName);

// The name a group is shown by: its file name without the ".pxt" (in any
// letter case); a file named ".pxt" alone keeps it.
std::string groupDisplayName(const std::string& fileName);

// The file an edited group (filed as `editedGroup`) is saved as when its name
// box holds `typedName`: its own file while the name is the one it is shown
// by; a name typed with ".pxt" as typed; any other name plus ".pxt". A name
// that can be no file (empty, "." or "..", holding "/") stays as typed, so
// the save refuses it.
std::string editedGroupFileName(const std::string& typedName, const std::string& editedGroup);

// Why a name cannot be a group file in the working directory ("" when it can):
// a group never lands outside that directory, so the name may not be empty,
// hold a "/" or a zero byte, or be "." or "..".
std::string groupNameProblem(const std::string& fileName);

// Deletes a group's file. False when it could not be deleted.
bool deleteGroup(const std::string& groupName);

} // namespace pelvan
