#pragma once
// The ten best scores with the players' initials, kept in memory and in the file
// "HighScores.txt" of the save folder (SaveFolder.h): ten scores, then the ten
// initials, one a line, CR LF. Both programs, and several copies of each, share the
// file: every save takes a lock, reads the file again and puts this run's new scores
// into what it holds, so a score saved by another program is never lost. A file that
// cannot be written or read never stops the game: the table lives on in memory, and a
// file that cannot be read is never replaced.

#include <string>
#include <vector>

#include "platform/Files.h"

namespace highScoreNS {
constexpr int ROWS = 10;
// Shown, and stored, for a player who typed no initials and for a row the file does
// not supply: the file is read as whitespace-separated words, so a name may never be
// empty or hold a space.
constexpr const char* NO_INITIALS = "---";
constexpr std::size_t MAX_INITIALS = 3;
// A table is a few hundred bytes; a file far beyond that is not one, and is left alone.
constexpr std::size_t MAX_FILE_BYTES = 64 * 1024 * 1024;
} // namespace highScoreNS

class HighScoreTable {
public:
    struct Row {
        int score;
        std::string name;
        bool operator==(const Row&) const = default;
    };
    using Rows = std::vector<Row>; // always highScoreNS::ROWS of them, best first

    // Reads the table from the folder SaveFolder.h chooses.
    HighScoreTable();
    // Reads the table from "HighScores.txt" in this folder (none: memory only), or
    // writes the default table there when the file is missing.
    explicit HighScoreTable(const std::string& folder);

    // Puts the score on the table and saves it. When the save fails, the score stays
    // on the table for the rest of the run and goes into the file with the next save.
    void submit(int score, const std::string& initials);
    // Takes in what another program saved. Reads the file only when it has changed
    // since it was last read, so it costs one look at the file's date per call.
    void refresh();

    // Whether a score would go on the table as it stands (one equal to the tenth does).
    bool takes(int score) const { return score >= highScores.back(); }
    // The row of the score this run submitted last, while it is on the table; -1 when
    // it did not get on or has been pushed off, and after forgetLatest.
    int latestRow() const;
    void forgetLatest() { hasLatest = false; }

    const std::vector<int>& scores() const { return highScores; }
    const std::vector<std::string>& names() const { return highScoreNames; }
    // One short line for the player when the last save failed; empty when it worked.
    const std::string& saveProblem() const { return problem; }
    const std::string& file() const { return path; }

    static std::string cleanInitials(const std::string& typed);
    static Rows defaults();
    // The file's words in order: ten scores, then ten names. Reading stops at the first
    // word that is not what it should be; every row from there reads as 0, "---".
    static Rows parse(const std::string& text);
    static std::string format(const Rows& rows);
    // A new score goes above every equal older one; one equal to the tenth still
    // takes the tenth row. A lower one changes nothing.
    static void place(Rows& rows, int score, const std::string& initials);

private:
    // Takes the file's table when it can be read, and notes the file's date.
    platform::ReadResult readFile();
    bool save();
    void failSave(const std::string& reason);
    void rebuild();

    std::string folder;
    std::string path;
    Rows fromFile;        // the table as the file held it when last read or written
    Rows unsaved;         // this run's scores not yet in the file, in the order made
    platform::FileInfo lastSeen;
    bool seenOnce = false;
    std::string problem;
    Row latest{0, ""};
    bool hasLatest = false;
    bool reportedWrite = false;
    bool reportedRead = false;
    std::vector<int> highScores;
    std::vector<std::string> highScoreNames;
};
