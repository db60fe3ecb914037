// The division's records, the division file and the one global division state.
// This header includes no Qt header: the engine builds on it without Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/blocks.h"
#include "core/division/calendar.h"
#include "core/division/history.h"
#include "core/division/outcome.h"
#include "core/division/shortstring.h"
#include "core/division/states.h"
#include "core/division/translate.h"

inline constexpr int MaxTeams = 24;
inline constexpr int MatchCapacity = 2208;
inline constexpr int NameCapacity = 30;
inline constexpr int SortRulesCapacity = 8;
// Sort rules beyond the header's field: at most this many more codes.
inline constexpr int MoreSortRulesCapacity = 8;

inline constexpr int HeaderSize = 64;
inline constexpr int Version1HeaderSize = 51;
inline constexpr int TeamRecSize = 34;
inline constexpr int MatchRecSize = 15;
inline constexpr int CurrentVersion = 4;

inline constexpr int ReasonCapacity = 60;
inline constexpr int MaxAdjustmentPoints = 99;
inline constexpr int AdjustmentsVersion = 1;

// The first record of the file, 64 bytes.
struct TDivHeader {
    ShortString<5> Magic;            // 0: length 5, "DIVHD"
    std::uint8_t Version = 0;        // 6
    ShortString<30> TableName;       // 7
    std::uint16_t TeamCount = 0;     // 38
    std::uint16_t MatchCount = 0;    // 40
    std::uint16_t Reserved42 = 0;    // 42
    std::uint16_t Reserved44 = 0;    // 44
    std::uint8_t Reserved46 = 0;     // 46
    std::uint8_t PointsForWin = 0;   // 47
    std::uint8_t Relegated = 0;      // 48
    std::uint8_t Promoted = 0;       // 49
    std::uint8_t OwnTeam = 0;        // 50
    ShortString<8> SortRules;        // 51
    std::uint8_t PlayoffPlaces = 0;  // 60
    std::uint8_t Reserved61 = 0;     // 61
    std::uint16_t Reserved62 = 0;    // 62
    bool operator==(const TDivHeader&) const = default;
};

// One team, 34 bytes.
struct TTeamRec {
    ShortString<30> TeamName;       // 0
    std::uint8_t GamesPlayed = 0;   // 31
    std::uint16_t TotalPoints = 0;  // 32
    bool operator==(const TTeamRec&) const = default;
};

// One fixture, 15 bytes. For an unplayed match the goals and date are the prediction.
struct TMatchRec {
    std::uint16_t MatchNo = 0;   // 0
    std::uint8_t Played = 0;     // 2
    std::uint8_t HomeTeam = 0;   // 3
    std::uint8_t AwayTeam = 0;   // 4
    std::uint8_t HomeGoals = 0;  // 5
    std::uint8_t AwayGoals = 0;  // 6
    double MatchDate = 0;        // 7: day number, 0 = no date
    bool operator==(const TMatchRec&) const = default;
};

// A points deduction or award the table counts beside the results.
struct TAdjustment {
    std::uint8_t Team = 0;   // team number
    std::int8_t Points = 0;  // -99 to 99, not 0
    double Date = 0;         // day number it takes effect, 0 = undated
    ShortString<ReasonCapacity> Reason;
    bool operator==(const TAdjustment&) const = default;
};

// A name in any alphabet (UTF-8) that its header or team field cannot hold; the field holds its
// nearest Windows-1252 form, the stamp. It is the name only while the field still holds the
// stamp: a program that does not know the names block may have renamed the team since.
struct TWideName {
    std::string Stamp;
    std::string Utf8;
    bool operator==(const TWideName&) const = default;
};

// Field-by-field little-endian encoding of the records.
void EncodeHeader(const TDivHeader& h, std::uint8_t* out64);
TDivHeader DecodeHeader(const std::uint8_t* in64);
void EncodeTeam(const TTeamRec& t, std::uint8_t* out34);
TTeamRec DecodeTeam(const std::uint8_t* in34);
void EncodeMatch(const TMatchRec& m, std::uint8_t* out15);
TMatchRec DecodeMatch(const std::uint8_t* in15);

// True when the header begins with the length byte 5 and "DIVHD".
bool HasMagic(const TDivHeader& h);
// Sets Magic to "DIVHD".
void SetMagic(TDivHeader& h);

// A whole division: header, teams 1..24 (index 0 unused), matches 1..MatchCapacity
// (index 0 unused; the storage is allocated once, with the division), and TableChanged. Beyond
// the records its state is the sets of its blocks, each read and written by its codec, which
// is what undo sets back (core/changes/change.h).
struct Division {
    Division();

    TDivHeader Header;
    std::array<TTeamRec, MaxTeams + 1> Teams{};
    std::vector<TMatchRec> Matches;  // size MatchCapacity + 1, never resized
    bool TableChanged = false;
    // In the order entered; the points adjustments block (adjustments.h).
    std::vector<TAdjustment> Adjustments;
    // Blocks after the match records this program does not read (an unknown tag, or an unknown
    // version of a known one), whole and in the order read; written back unchanged.
    std::vector<std::string> UnknownBlocks;
    // A block that could not be read and everything after it; the division holds what was read
    // before it. A save drops it, so the window asks first and tablewick-cli refuses to change
    // the file.
    TUnreadableTail UnreadableTail;
    // Every change made to the division, oldest first: the history block (history.h).
    THistory History;
    // The sort rules after the first SortRulesCapacity, which the header's SortRules holds,
    // and the order decided (by lots or a deciding match) for teams level on every other
    // rule: team numbers, the first ranking highest; the teams it leaves out follow in
    // team-number order. Both in the rules block (rulesblock.h).
    std::string MoreSortRules;
    std::vector<std::uint8_t> DecidedOrder;
    // The season calendar; empty when the division has none (no block is written).
    TCalendar Calendar;
    // The states of matches and teams (awarded, void, withdrawn, ...); empty when none is set
    // (no block is written).
    TStates States;
    // Names the fields cannot hold, in the names block (namesblock.h): [0] the table's, [t]
    // team t's. Given by SetTeamName and SetTableName (names.h).
    std::array<TWideName, MaxTeams + 1> WideNames{};

    TTeamRec& Team(int t) { return Teams[static_cast<size_t>(t)]; }
    const TTeamRec& Team(int t) const { return Teams[static_cast<size_t>(t)]; }
    TMatchRec& Match(int m) { return Matches[static_cast<size_t>(m)]; }
    const TMatchRec& Match(int m) const { return Matches[static_cast<size_t>(m)]; }
    int TeamCount() const { return Header.TeamCount; }
    int MatchCount() const { return Header.MatchCount; }
    // The names as every page, printout, export and the command line show them (UTF-8): the
    // names block's where it holds one for the field, else the field's.
    std::string TeamNameUtf8(int t) const;
    std::string TableNameUtf8() const;
    // Every sort rule code in order of application: the header's, then MoreSortRules.
    std::string SortRules() const { return Header.SortRules.str() + MoreSortRules; }

    // Copies everything (the records, the blocks, the sort rules, the calendar, TableChanged)
    // into this division's own storage.
    void AssignFrom(const Division& other);

    Division(const Division&) = delete;
    Division& operator=(const Division&) = delete;
};

// The program's one division state: the division open, being created, or whose header is
// being inspected.
Division& TheDivision();

// Reads the first 64 bytes of the file. A file shorter than 64 bytes fails with
// "Read beyond end of file"; a file that is not a regular file fails with "File access denied".
// Opening never blocks (a named pipe is refused, not waited on). With tableName, also the
// table's name as shown (UTF-8): the names block's when the file has one holding it.
Outcome ReadDivHeader(const std::string& path, TDivHeader& header,
                      std::string* tableName = nullptr);

// Loads the file into a fresh state, upgrades versions 1 to 3 to version 4 in memory, checks
// that it is consistent ("Invalid division file" otherwise), and only then replaces `into`
// (TableChanged is left as it was). wasVersion1 tells whether the file had the version-1 layout.
Outcome LoadDivision(const std::string& path, Division& into, bool* wasVersion1 = nullptr);

// What the reader saw of a file besides its bytes.
struct FileSeen {
    std::uint64_t Size = 0;     // the whole file's, also when only part of it was read
    std::int64_t Modified = 0;  // the time of its last change, in nanoseconds since 1970
};
// The bytes LoadDivision reads (at most one more than MaxDivisionFileRead, which tells a longer
// file), with the same refusals.
Outcome ReadDivisionFile(const std::string& path, std::string& bytes, FileSeen* seen = nullptr);

// The same from the file's bytes. The blocks after the match records are read by
// DecodeBlocks (blocks.h); a block that cannot be read does not fail the load.
Outcome DecodeDivision(std::string_view bytes, Division& into, bool* wasVersion1 = nullptr);
// "Invalid division file" unless the header's counts fit the arrays and agree, every string's
// length fits its field and every match names two different teams of the division; a header
// whose points for a win are not 2 or 3 fails with the reason.
Outcome CheckDivision(const Division& div);

// Writes header, teams 1..TeamCount, matches 1..MatchCount and the blocks (EncodeBlocks). A
// division that would make a file the reader does not read whole is refused before anything
// is written. The old file stays intact until the new one is complete (WriteFileSafely). path
// is the system's bytes.
Outcome SaveDivision(const std::string& path, const Division& div);
// The bytes SaveDivision writes, or its refusal.
Outcome EncodeDivision(const Division& div, std::string& bytes);

// The size of a version-4 file of the division.
inline constexpr int DivisionFileSize(int teams, int matches) {
    return HeaderSize + TeamRecSize * teams + MatchRecSize * matches;
}

inline constexpr char InvalidDivisionFileMessage[] =
    QT_TRANSLATE_NOOP("DivisionFile", "Invalid division file");

// True when the adjustment names a team of the division, has -99..99 points other than 0, a
// date of 0 or a day number, and a reason that fits.
bool AdjustmentIsValid(const TAdjustment& a, int teamCount);

// How much of a file LoadDivision reads at most: far more than the largest division, so that
// blocks after the match records fit, and a huge file is not read whole. A block reaching
// beyond it cannot be read.
inline constexpr size_t MaxDivisionFileRead = 1 << 20;

// The refusal of a save whose file would be `size` bytes, beyond MaxDivisionFileRead.
std::string DivisionTooLargeText(size_t size);
