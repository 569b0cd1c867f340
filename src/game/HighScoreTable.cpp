#include "HighScoreTable.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "SaveFolder.h"
#include "platform/StopRequests.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int defaultScores[highScoreNS::ROWS] = {500, 400, 300, 250, 150, 100, 75, 50, 25, 10};
constexpr const char* defaultNames[highScoreNS::ROWS] = {"GRO", "CER", "USH", "GRO", "CER", "USH", "GRO", "CER", "USH", "GRO"};

bool isNameCharacter(unsigned char c) { return c > 32 && c != 127; }

bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Splits the file into whitespace-separated words, as many as wanted.
std::vector<std::string> words(const std::string& text, std::size_t wanted)
{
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
    if (word.empty() || word.size() > 11) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

// The file's text as the game's own single bytes, whatever an editor saved it as: a
// UTF-8 byte-order mark is dropped, and UTF-16 (which an editor marks) becomes one byte
// a character. `fault` says what could not be made sense of.
std::string asBytes(const std::string& file, std::string& fault)
{
    if (file.compare(0, 3, "\xEF\xBB\xBF") == 0) return file.substr(3);
    const bool little = file.compare(0, 2, "\xFF\xFE") == 0;
    if (!little && file.compare(0, 2, "\xFE\xFF") != 0) return file;
    if (file.size() % 2 != 0) fault = "its UTF-16 text is cut short";
    std::string text;
    for (std::size_t at = 2; at + 1 < file.size(); at += 2) {
        const unsigned char first = static_cast<unsigned char>(file[at]), second = static_cast<unsigned char>(file[at + 1]);
        const unsigned unit = little ? first | (second << 8) : (first << 8) | second;
        // A letter beyond the game's own is no letter of a table it wrote.
        if (unit > 0xFF && fault.empty()) fault = "it holds letters the game does not write";
        text += static_cast<char>(unit > 0xFF ? '?' : unit);
    }
    return text;
}

std::string shortened(const std::string& word) { return word.size() > 12 ? word.substr(0, 12) + "..." : word; }

// Today as "2024-05-31", for the name of a damaged file kept aside.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    char text[16] = "unknown-date";
    if (const std::tm* local = std::localtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d", local);
    return text;
}

// Waits for one lock file until `deadline`, or a second after the player asked the
// game to stop; null with `reason` when it was not got.
std::unique_ptr<platform::FileLock> waitFor(const std::string& lockFile, Clock::time_point deadline, std::string& reason)
{
    for (;;) {
        platform::FileLock::Attempt attempt;
        auto lock = platform::FileLock::tryAcquire(lockFile, attempt, &reason);
        if (attempt != platform::FileLock::Attempt::busy) return lock;
        const Clock::time_point now = Clock::now();
        if (platform::stopRequested()) deadline = std::min(deadline, now + highScoreNS::STOPPING_WAIT);
        if (now >= deadline) {
            reason = "another program keeps it locked";
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The file's lock, waited for in turn: a program waits in the queue first, and whoever
// holds the queue is the next to take the lock, so a program that saves again and again
// cannot take the lock back each time before one that has been waiting wakes up.
std::unique_ptr<platform::FileLock> lockInTurn(const std::string& real, Clock::time_point deadline, std::string& reason)
{
    std::string queueReason;
    const auto queue = waitFor(real + highScoreNS::QUEUE_SUFFIX, deadline, queueReason);
    if (!queue && Clock::now() >= deadline) {
        reason = queueReason;
        return nullptr;
    }
    // A queue that cannot be made (in a folder the player may only read) orders
    // nothing; the lock alone still keeps the saves apart.
    return waitFor(real + highScoreNS::LOCK_SUFFIX, deadline, reason);
}

} // namespace

HighScoreTable::HighScoreTable() : HighScoreTable(saveFolder::folder()) {}

HighScoreTable::HighScoreTable(const std::string& saveFolderPath)
    : folder(saveFolderPath), path(saveFolderPath.empty() ? "" : saveFolder::highScoreFileIn(saveFolderPath)),
      fromFile(defaults())
{
    if (path.empty()) {
        std::fprintf(stderr, "High scores: there is no folder to keep them in (no data folder for this user); the table is kept in memory.\n");
        reportedRead = reportedWrite = true;
    } else if (readFile() == platform::ReadResult::missing) {
        save(highScoreNS::SAVE_WAIT); // the default table, so that the file is there to be shared
    }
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
    return clean.empty() ? highScoreNS::NO_INITIALS : clean;
}

HighScoreTable::Rows HighScoreTable::parse(const std::string& file, std::string* fault)
{
    Rows rows(highScoreNS::ROWS, Row{0, highScoreNS::NO_INITIALS});
    std::string why;
    const std::vector<std::string> entries = words(asBytes(file, why), 2 * highScoreNS::ROWS);
    for (std::size_t row = 0; row < rows.size() && row < entries.size(); ++row) {
        int score = 0;
        if (!parseScore(entries[row], score)) {
            if (why.empty()) why = "'" + shortened(entries[row]) + "' is no score";
            continue;
        }
        rows[row].score = score;
        const std::size_t name = highScoreNS::ROWS + row;
        if (name < entries.size()) rows[row].name = entries[name].substr(0, highScoreNS::MAX_INITIALS);
    }
    if (why.empty() && entries.size() < 2 * static_cast<std::size_t>(highScoreNS::ROWS)) {
        why = "it ends after " + std::to_string(entries.size()) + " of its " + std::to_string(2 * highScoreNS::ROWS)
              + " entries";
    }
    if (fault) *fault = why;
    return rows;
}

std::string HighScoreTable::format(const Rows& rows)
{
    std::string text;
    for (const Row& row : rows) text += std::to_string(row.score) + "\r\n";
    for (const Row& row : rows) text += row.name + "\r\n";
    return text;
}

void HighScoreTable::place(Rows& rows, int score, const std::string& initials)
{
    // Scores and names move together, so every name keeps the score it was made with.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    if (rows.empty() || rows.back().score > score) return;
    const auto at = std::find_if(rows.begin(), rows.end(), [score](const Row& row) { return row.score <= score; });
    rows.insert(at, Row{score, initials});
    rows.pop_back();
}

platform::ReadResult HighScoreTable::readFile(std::string* unreadableReason)
{
    // The date first: a change while reading then only costs one more read.
    const platform::FileInfo stamp = platform::fileInfo(path);
    std::string text, why;
    const std::string real = platform::realFile(path, &why);
    const platform::ReadResult result = real.empty() ? platform::ReadResult::unreadable
                                                     : platform::readWholeFile(real, text, highScoreNS::MAX_FILE_BYTES, &why);
    if (result == platform::ReadResult::ok) {
        std::string fault;
        fromFile = parse(text, &fault);
        damagedText = fault.empty() ? std::string() : text;
        damagedFile = fault.empty() ? platform::FileInfo() : platform::fileInfo(real);
        if (!fault.empty() && fault != damageFault) {
            std::fprintf(stderr, "High scores: %s is damaged (%s); the table shows what could be read, and the file is kept "
                                 "aside before the table is written again.\n",
                         path.c_str(), fault.c_str());
        }
        damageFault = fault;
    } else if (result == platform::ReadResult::unreadable && !reportedRead) {
        reportedRead = true;
        std::fprintf(stderr, "High scores: cannot read %s (%s); the table is kept in memory and the file is left alone.\n",
                     path.c_str(), why.c_str());
    }
    if (unreadableReason) *unreadableReason = why;
    // Whatever came of it, the same file is not read again until it changes.
    lastSeen = stamp;
    seenOnce = true;
    return result;
}

bool HighScoreTable::keepDamagedFile(const std::string& real)
{
    // Once for each damaged file: a save that failed after keeping it does not keep it twice.
    if (damageFault.empty() || (damagedFile == keptAsideFile && damagedFile.kind != platform::FileInfo::missing)) {
        return true;
    }
    const std::string base = real + highScoreNS::DAMAGED_SUFFIX + today();
    for (int copy = 1; copy < 100; ++copy) {
        const std::string kept = copy == 1 ? base : base + "-" + std::to_string(copy);
        bool existed = false;
        std::string reason;
        if (platform::writeNewFile(kept, damagedText, &existed, &reason)) {
            keptAsideFile = damagedFile;
            damageNotice = "The damaged high-score file is kept in " + kept;
            std::fprintf(stderr, "High scores: the damaged %s is kept as %s.\n", path.c_str(), kept.c_str());
            return true;
        }
        if (!existed) {
            failSave("it is damaged, and could not be kept aside: " + reason);
            return false;
        }
    }
    failSave("it is damaged, and there is no name left to keep it aside under");
    return false;
}

void HighScoreTable::failSave(const std::string& reason)
{
    problem = "High scores could not be saved in " + path;
    if (reportedWrite) return;
    reportedWrite = true;
    std::fprintf(stderr, "High scores: could not save %s (%s); the table is kept in memory for this run.\n",
                 path.c_str(), reason.c_str());
}

bool HighScoreTable::save(std::chrono::milliseconds wait)
{
    if (path.empty()) {
        problem = "High scores could not be saved: there is no folder for them";
        return false;
    }
    if (!platform::makeDirectories(folder)) {
        failSave("cannot make the folder");
        return false;
    }
    std::string reason;
    const std::string real = platform::realFile(path, &reason);
    if (real.empty()) {
        failSave(reason);
        return false;
    }
    // Held from the read to the rename, so that no other program saves in between.
    const auto lock = lockInTurn(real, Clock::now() + wait, reason);
    if (!lock) {
        failSave(reason);
        return false;
    }
    if (readFile(&reason) == platform::ReadResult::unreadable) {
        failSave("it cannot be read (" + reason + "), so it is left alone");
        return false;
    }
    if (!keepDamagedFile(real)) return false;
    Rows merged = fromFile;
    for (const Row& entry : unsaved) place(merged, entry.score, entry.name);
    platform::removeLeftoverTemporaries(real);
    if (!platform::replaceFile(real, format(merged), &reason)) {
        failSave(reason);
        return false;
    }
    fromFile = merged;
    unsaved.clear();
    damagedText.clear();
    damageFault.clear();
    lastSeen = platform::fileInfo(path);
    seenOnce = true;
    problem.clear();
    reportedWrite = false;
    return true;
}

void HighScoreTable::rebuild()
{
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
    save(highScoreNS::SAVE_WAIT);
    rebuild();
}

void HighScoreTable::refresh()
{
    if (path.empty()) return;
    if (seenOnce && platform::fileInfo(path) == lastSeen) return;
    readFile();
    rebuild();
}

std::size_t HighScoreTable::saveBeforeQuit()
{
    if (unsaved.empty()) return 0;
    save(platform::stopRequested() ? highScoreNS::STOPPING_WAIT : highScoreNS::SAVE_WAIT);
    for (const Row& lost : unsaved) {
        std::fprintf(stderr, "High scores: the score %d (%s) could not be saved in %s and is lost.\n", lost.score,
                     lost.name.c_str(), path.empty() ? "any file" : path.c_str());
    }
    return unsaved.size();
}
