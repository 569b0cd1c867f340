/*
 * Keeps the shared high-score table in memory and in its file. The constructor reads the file, or
 * writes the defaults when it is missing. submit queues a score in unsaved and saves it, and
 * refresh rereads the file only when its info has changed. Each save takes the lock, rereads into
 * fromFile, merges unsaved with place and writes the whole table; only a write that succeeds
 * empties unsaved. rebuild then lays fromFile plus unsaved into the two vectors that scores() and
 * names() return, so scores that failed to save still show.
 */
#include "HighScoreTable.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "SaveFolder.h"

namespace {

constexpr int defaultScores[highScoreNS::ROWS] = {500, 400, 300, 250, 150, 100, 75, 50, 25, 10};
constexpr const char* defaultNames[highScoreNS::ROWS] = {"GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "CER", "USH", "GRO"};

// Any byte above space except DEL counts, bytes over 127 included, so a kept name holds no
// whitespace and splits back into one word.
bool isNameCharacter(unsigned char c) { return c > 32 && c != 127; }

bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Splits the file into whitespace-separated words, as many as wanted.
std::vector<std::string> words(const std::string& text, std::size_t wanted)
{
    // Stops once wanted words are found, so anything past the twentieth word of a table file is
    // ignored; a short file yields fewer entries.
    std::vector<std::string> result;
    std::size_t at = 0;
    while (result.size() < wanted) {
        while (at < text.size() && isSpace(static_cast<unsigned char>(text[at]))) ++at;
        if (at == text.size()) break;
        const std::size_t start = at;
        while (at < text.size() && !isSpace(static_cast<unsigned char>(text[at]))) ++at;
        result.push_back(text.substr(start, at - start));
    }
    return result;
}

bool parseScore(const std::string& word, int& value)
{
    // Eleven characters is enough for "-2147483648"; a longer word, such as twelve digits with
    // leading zeros, is rejected before strtol runs.
    if (word.empty() || word.size() > 11) return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    // errno catches overflow of long, *end catches trailing text such as "12x", and the range test
    // catches values that fit a long but not an int.
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

HighScoreTable::HighScoreTable() : HighScoreTable(saveFolder::folder()) {}

HighScoreTable::HighScoreTable(const std::string& saveFolderPath)
    : folder(saveFolderPath), path(saveFolderPath.empty() ? "" : saveFolder::highScoreFileIn(saveFolderPath)),
      fromFile(defaults())
{
    // With no folder both flags are set, so no read or write message ever prints; save then only
    // records a problem.
    if (path.empty()) {
        std::fprintf(stderr, "High scores: there is no folder to keep them in (no data folder for this user); the table is kept in memory.\n");
        reportedRead = reportedWrite = true;
    } else if (readFile() == platform::ReadResult::missing) {
        save(); // the default table, so that the file is there to be shared
    }
    // Needed on every path, memory-only included, because scores() and names() read only the
    // vectors rebuild fills.
    rebuild();
}

HighScoreTable::Rows HighScoreTable::defaults()
{
    Rows rows;
    for (int i = 0; i < highScoreNS::ROWS; ++i) rows.push_back({defaultScores[i], defaultNames[i]});
    return rows;
}

std::string HighScoreTable::cleanInitials(const std::string& typed)
{
    std::string clean;
    for (unsigned char c : typed) {
        if (isNameCharacter(c) && clean.size() < highScoreNS::MAX_INITIALS) clean += static_cast<char>(c);
    }
    // Example: " a b" keeps "ab", "abcd" keeps "abc", and only spaces gives NO_INITIALS, since an
    // empty name would vanish when the file is split into words.
    return clean.empty() ? highScoreNS::NO_INITIALS : clean;
}

HighScoreTable::Rows HighScoreTable::parse(const std::string& text)
{
    Rows rows(highScoreNS::ROWS, Row{0, highScoreNS::NO_INITIALS});
    const std::vector<std::string> entries = words(text, 2 * highScoreNS::ROWS);
    std::size_t next = 0;
    for (Row& row : rows) {
        // Example: with words "500 400 x ...", rows 0 and 1 get their scores and "x" fails;
        // returning here skips the names too, so even rows 0 and 1 read as NO_INITIALS.
        if (next >= entries.size() || !parseScore(entries[next], row.score)) {
            row.score = 0;
            return rows;
        }
        ++next;
    }
    // Names are the words after the tenth score, taken as they stand without cleanInitials;
    // missing ones stay NO_INITIALS.
    for (Row& row : rows) {
        if (next >= entries.size()) break;
        row.name = entries[next++];
    }
    return rows;
}

std::string HighScoreTable::format(const Rows& rows)
{
    std::string text;
    // Ten scores then ten names, each ending CR LF, the layout parse reads back.
    for (const Row& row : rows) text += std::to_string(row.score) + "\r\n";
    for (const Row& row : rows) text += row.name + "\r\n";
    return text;
}

void HighScoreTable::place(Rows& rows, int score, const std::string& initials)
{
    // Scores and names move together, so every name keeps the score it was made with.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    // Example: with the tenth row at 10, a score of 10 goes on, while a 9 returns here and leaves
    // the table untouched.
    if (rows.empty() || rows.back().score > score) return;
    // The first row at or below the score, so the new entry lands above every equal one: a table
    // ending 50, 25, 10 and a new 25 becomes 50, 25 (new), 25, and pop_back removes the 10,
    // keeping the row count.
    const auto at = std::find_if(rows.begin(), rows.end(), [score](const Row& row) { return row.score <= score; });
    rows.insert(at, Row{score, initials});
    rows.pop_back();
}

platform::ReadResult HighScoreTable::readFile()
{
    // The date first: a change while reading then only costs one more read.
    const platform::FileInfo stamp = platform::fileInfo(path);
    std::string text;
    const platform::ReadResult result = platform::readWholeFile(path, text, highScoreNS::MAX_FILE_BYTES);
    if (result == platform::ReadResult::ok) {
        fromFile = parse(text);
    } else if (result == platform::ReadResult::unreadable && !reportedRead) {
        reportedRead = true;
        std::fprintf(stderr, "High scores: cannot read %s; the table is kept in memory and the file is left alone.\n",
                     path.c_str());
    }
    // Whatever came of it, the same file is not read again until it changes.
    lastSeen = stamp;
    seenOnce = true;
    return result;
}

void HighScoreTable::failSave(const std::string& reason)
{
    // problem is set on every failure, though stderr hears of it only once until a save succeeds.
    problem = "High scores could not be saved in " + path;
    if (reportedWrite) return;
    reportedWrite = true;
    std::fprintf(stderr, "High scores: could not save %s (%s); the table is kept in memory for this run.\n",
                 path.c_str(), reason.c_str());
}

bool HighScoreTable::save()
{
    if (path.empty()) {
        problem = "High scores could not be saved: there is no folder for them";
        return false;
    }
    if (!platform::makeDirectories(folder)) {
        failSave("cannot make the folder");
        return false;
    }
    // Held from the read to the rename, so that no other program saves in between.
    std::string reason;
    const auto lock = platform::FileLock::acquire(path + ".lock", &reason);
    if (!lock) {
        failSave(reason);
        return false;
    }
    // A missing file is accepted and leaves fromFile as last seen, so the merge writes that table.
    if (readFile() == platform::ReadResult::unreadable) {
        failSave("it cannot be read, so it is left alone");
        return false;
    }
    Rows merged = fromFile;
    for (const Row& entry : unsaved) place(merged, entry.score, entry.name);
    platform::removeLeftoverTemporaries(path);
    if (!platform::replaceFile(path, format(merged), &reason)) {
        failSave(reason);
        return false;
    }
    // Only now do fromFile take the merge and unsaved empty; on any failure above, unsaved keeps
    // every score for the next save.
    fromFile = merged;
    unsaved.clear();
    // The written file's info becomes lastSeen, so the next refresh does not reread what this run
    // just wrote.
    lastSeen = platform::fileInfo(path);
    seenOnce = true;
    problem.clear();
    // Cleared so a later failure is printed again.
    reportedWrite = false;
    return true;
}

void HighScoreTable::rebuild()
{
    // Merging onto a copy keeps fromFile as the file's table; unsaved goes in the order made, so
    // the newer of two equal scores sits higher.
    Rows shown = fromFile;
    for (const Row& entry : unsaved) place(shown, entry.score, entry.name);
    highScores.clear();
    highScoreNames.clear();
    for (const Row& row : shown) {
        highScores.push_back(row.score);
        highScoreNames.push_back(row.name);
    }
}

int HighScoreTable::latestRow() const
{
    if (!hasLatest) return -1;
    // A new score goes above any equal one, so the first row that matches is this one.
    for (std::size_t row = 0; row < highScores.size(); ++row) {
        if (highScores[row] == latest.score && highScoreNames[row] == latest.name) return static_cast<int>(row);
    }
    return -1;
}

void HighScoreTable::submit(int score, const std::string& initials)
{
    latest = Row{score, cleanInitials(initials)};
    hasLatest = true;
    unsaved.push_back(latest);
    // The result is not checked: on failure the score stays in unsaved, rebuild still shows it and
    // problem says why.
    save();
    rebuild();
}

void HighScoreTable::refresh()
{
    if (path.empty()) return;
    // Until the first read lastSeen holds nothing from the file, hence seenOnce.
    if (seenOnce && platform::fileInfo(path) == lastSeen) return;
    readFile();
    rebuild();
}
