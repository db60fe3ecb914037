// The history of a division's changes: when, from where, what, the old and the new value.
// Kept in the history block (HISTR) after the match records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/translate.h"

// Where a change was made.
enum class HistoryWhere : std::uint8_t { Window = 0, CommandLine = 1 };

struct THistoryEntry {
    std::int64_t When = 0;  // seconds since 1970-01-01 00:00 UTC
    HistoryWhere Where = HistoryWhere::Window;
    bool Undone = false;
    // UTF-8, each at most HistoryTextCapacity bytes.
    std::string What;
    std::string Old;
    std::string New;
    bool operator==(const THistoryEntry&) const = default;
};

struct THistory {
    // Oldest first.
    std::vector<THistoryEntry> Entries;
    // How many older entries were dropped to keep the history within HistoryCapacity; the
    // number of the first entry kept, counted over the division's whole history.
    std::uint32_t Dropped = 0;

    bool empty() const { return Entries.empty() && Dropped == 0; }
    bool operator==(const THistory&) const = default;
};

struct BlockCodec;
// The history block's codec: Division::History.
extern const BlockCodec HistoryBlock;

inline constexpr char HistoryTag[] = "HISTR";
inline constexpr std::uint8_t HistoryVersion = 1;
// The most the history block's payload takes; older entries are dropped beyond it.
inline constexpr size_t HistoryCapacity = 256 * 1024;
inline constexpr size_t HistoryTextCapacity = 255;

// The entry's texts cut to HistoryTextCapacity bytes on a character boundary, and control
// characters (and bytes that are not UTF-8) replaced by U+FFFD.
std::string HistoryText(std::string_view utf8);

// Adds the entry (its texts made fit by HistoryText) as the newest, then drops the oldest ones
// until the payload fits HistoryCapacity.
void AppendHistory(THistory& history, THistoryEntry entry);

// The payload of the history block; the history decoded from it, false when it is not valid.
std::string EncodeHistoryPayload(const THistory& history);
bool DecodeHistoryPayload(std::string_view payload, THistory& history);

// The entry's Where as the history lists it: "window", "command line" (English; translated
// where shown).
const char* HistoryWhereText(HistoryWhere where);
// The note in place of the entries that were dropped.
inline constexpr char HistoryDroppedNote[] =
    QT_TRANSLATE_NOOP("History", "Earlier history was dropped");
