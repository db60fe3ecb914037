// Named rule lists of real competitions, as their regulations rank teams level on points.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/division/division.h"
#include "core/division/translate.h"

struct SortPreset {
    const char* Name;       // as typed: "english-2019"
    const char* Rules;      // the sort rule codes in order of application
    const char* Seasons;    // the competition and the seasons the list applies to
    const char* DecidedBy;  // what the regulations decide by where 'C' (Decided order) stands
};

// 'C' stands last in each: what the regulations leave to a play-off, the fair-play table or
// lots is entered on the Sort Order tab as the decided order.
inline constexpr std::array<SortPreset, 7> SortPresets{{
    // Points, goal difference, goals scored; then a play-off.
    {"english-1992", "123C", QT_TRANSLATE_NOOP("SortPreset", "Premier League, 1992-93 to 2018-19"),
     QT_TRANSLATE_NOOP("SortPreset", "a play-off")},
    // Then points and away goals in the matches between the clubs level, then a play-off.
    {"english-2019", "1235BC", QT_TRANSLATE_NOOP("SortPreset", "Premier League, from 2019-20"),
     QT_TRANSLATE_NOOP("SortPreset", "a play-off")},
    // Goal difference, goals scored, the aggregate of the matches between them (their goal
    // difference), their away goals, away goals in all matches; then a play-off.
    {"german", "1236B9C",
     QT_TRANSLATE_NOOP("SortPreset",
                       "Bundesliga and 2. Bundesliga, DFL match regulations from 2018-19"),
     QT_TRANSLATE_NOOP("SortPreset", "a play-off")},
    // The matches between the clubs level first: points, goal difference (a mini-league among
    // more than two, applied again to those still level); then goal difference and goals
    // scored in all matches; then the fair-play table.
    {"spanish", "15623C",
     QT_TRANSLATE_NOOP("SortPreset", "La Liga, RFEF general regulations, from 2006-07"),
     QT_TRANSLATE_NOOP("SortPreset", "the fair-play table")},
    // The same order (the "classifica avulsa"), then lots.
    {"italian", "15623C", QT_TRANSLATE_NOOP("SortPreset", "Serie A, from 2005-06"),
     QT_TRANSLATE_NOOP("SortPreset", "lots, or a play-off for the title")},
    // Goal difference; then points, goal difference, goals and away goals in the matches
    // between the clubs level; then goals and away goals in all matches; then the fair-play
    // table.
    {"french-2023", "12567B39C", QT_TRANSLATE_NOOP("SortPreset", "Ligue 1, 2023-24 and 2024-25"),
     QT_TRANSLATE_NOOP("SortPreset", "the fair-play table")},
    // The matches between the teams level first (points, goal difference, goals, applied
    // again to those still level); then goal difference, goals, away goals, wins and away
    // wins in all group matches; then disciplinary points and the club coefficient.
    {"uefa", "15672398AC",
     QT_TRANSLATE_NOOP("SortPreset", "UEFA club competitions' group stages, 2021-22 to 2023-24"),
     QT_TRANSLATE_NOOP("SortPreset", "disciplinary points, then the club coefficient")},
}};

// The preset of that name; nullptr when there is none.
const SortPreset* FindSortPreset(std::string_view name);

// The names of the presets, as a list for a message: "english-1992, ..., french-2023 or uefa".
std::string SortPresetNames();

// What the Sort Order tab says of a preset, in the language of the texts: the seasons, and with
// them what decides the decided order ("Serie A, from 2005-06.\n"Decided order": lots, ...").
std::string SortPresetSeasons(const SortPreset& preset);
std::string SortPresetInfo(const SortPreset& preset);

// Makes the preset's rules the division's (the decided order stays); TableChanged is set only
// when the rules change.
Outcome ApplySortPreset(Division& div, const SortPreset& preset);
