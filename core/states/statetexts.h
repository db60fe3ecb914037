// What the states say wherever they are shown: a match's state, a withdrawal, the notes under a
// table and the legend of the marks in a list of matches. Texts are UTF-8, in the language of
// the texts (core/division/translate.h), but for tablewick-cli's own names and cells.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/division.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/engine/standings.h"

// "Avon v Brent Town".
std::string MatchTitle(const Division& div, int m);

// A match's state, without its teams: "awarded to Avon, 3-0", "awarded to Avon without goals",
// "void", "abandoned, to be replayed", "postponed from 3/4/24", "expunged with Cray", "awarded
// to Brent: Cray withdrew"; then ": " and the reason when there is one. Empty when the match
// has no state.
std::string MatchStateText(const Division& div, int m, const CountedMatch& c);

// "Cray withdrew on 3/4/24: record expunged" (", left out of the table"), or "Cray withdrew:
// record stands, its remaining matches awarded to the opponents"; then " (" reason ")".
std::string WithdrawalText(const Division& div, const TTeamState& w);

// The state names of tablewick-cli match: "played", "awarded-home", "awarded-away", "void",
// "abandoned", "postponed".
const char* MatchStateName(MatchState state);
std::optional<MatchState> MatchStateFromName(std::string_view name);

// What follows a withdrawn team's name in a table's rows (translated where shown).
inline constexpr char WithdrawnMark[] = QT_TRANSLATE_NOOP("MatchState", "withdrawn");

// The notes under a table: each withdrawal in effect on its cut-off, then how many awarded
// matches it counts. None without states.
std::vector<std::string> TableStateNotes(const Division& div, const LeagueTable& table);

// A team's State cell in tablewick-cli table: its withdrawal ("withdrawn 3/4/24, expunged",
// "withdrawn, record stands") and the awarded matches among its counted games ("2 awarded"),
// joined by "; "; empty when none.
std::string TeamStateCell(const Division& div, const LeagueTable& table, int team);

// The marks that appear among matches, each once, in a fixed order; and their legend:
// "A awarded, V void".
struct MarksSeen {
    std::array<bool, 6> Seen{};
    void Add(StateMark mark) { Seen[static_cast<size_t>(mark)] = true; }
    bool Any() const;
};
std::string MarksLegend(const MarksSeen& marks);
// The same, one mark a line: "A awarded", "V void".
std::vector<std::string> MarksLegendLines(const MarksSeen& marks);
