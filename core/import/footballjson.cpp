// football.json: {"name", "matches": [...]}, or the older {"name", "rounds": [{"name",
// "matches": [...]}]}.

#include <cmath>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/import/json.h"
#include "core/import/readers.h"
#include "core/results/resultentry.h"

namespace {

using Kind = JsonValue::Kind;

// A team: a string, or an object with a "name".
std::string TeamName(const JsonValue* team) {
    // Accepting null lets ReadMatch pass the result of Get straight in. A missing team, or one of
    // any other kind, gives an empty name and no error here.
    if (!team) return {};
    if (team->Is(Kind::String)) return team->String;
    // Get looks through Members, which the parser fills for objects alone, so a number or an array
    // finds no "name" and falls through to the empty result.
    if (const JsonValue* name = team->Get("name"); name && name->Is(Kind::String))
        return name->String;
    return {};
}

// A goal count: a whole number from 0 to the highest score; false when it is something else.
bool ReadGoal(const JsonValue& value, int& goals) {
    // The range is tested before the cast below, because converting a double that does not fit an
    // int is undefined. The floor comparison refuses 2.5 but lets 2.0 through as 2.
    if (!value.Is(Kind::Number) || value.Number < 0 || value.Number > MaxScore ||
        value.Number != std::floor(value.Number))
        return false;
    goals = static_cast<int>(value.Number);
    return true;
}

// Each problem is reported with its line and ends this match alone: the return comes before
// AddMatch, and the loop in ReadMatches goes on with the next item.
void ReadMatch(const JsonValue& item, const std::string& roundName, SeasonRecord& season) {
    if (!item.Is(Kind::Object)) {
        season.Error(item.Line, Texts::translate("Import", "a match that is not an object"));
        return;
    }
    SeasonMatch match;
    match.Line = item.Line;
    match.Round = roundName;
    // A "round" string in the match itself replaces the name handed down by the caller.
    if (const JsonValue* round = item.Get("round"); round && round->Is(Kind::String))
        match.Round = round->String;
    match.Home = TeamName(item.Get("team1"));
    match.Away = TeamName(item.Get("team2"));
    if (const JsonValue* time = item.Get("time"); time && time->Is(Kind::String))
        match.Time = time->String;
    if (const JsonValue* date = item.Get("date"); date && !date->Is(Kind::Null)) {
        // A date of another kind, such as a number, takes the same error path as malformed text,
        // with an empty '%1'. A missing or null date is no error and leaves match.Date as it was.
        const std::optional<double> day =
            date->Is(Kind::String) ? ReadIsoDate(date->String) : std::nullopt;
        if (!day) {
            season.Error(
                date->Line,
                Texts::Fill(Texts::translate("Import", "'%1' is not a date of the form YYYY-MM-DD"),
                            {date->Is(Kind::String) ? date->String : std::string()}));
            return;
        }
        match.Date = *day;
    }

    // The score: "score": {"ft": [h, a]}, or "score1" and "score2"; none = to be played.
    const JsonValue* home = nullptr;
    const JsonValue* away = nullptr;
    // A "score" object decides alone: without an "ft", or with a null one, both pointers stay null
    // and the match is unplayed, even if "score1" and "score2" exist. They are read only when
    // "score" is missing or not an object.
    if (const JsonValue* score = item.Get("score"); score && score->Is(Kind::Object)) {
        if (const JsonValue* ft = score->Get("ft"); ft && !ft->Is(Kind::Null)) {
            if (!ft->Is(Kind::Array) || ft->Items.size() != 2) {
                season.Error(
                    ft->Line,
                    Texts::translate("Import", "the full-time score is not a pair of goal counts"));
                return;
            }
            home = &ft->Items[0];
            away = &ft->Items[1];
        }
    } else {
        home = item.Get("score1");
        away = item.Get("score2");
        if (home && home->Is(Kind::Null)) home = nullptr;
        if (away && away->Is(Kind::Null)) away = nullptr;
    }
    // One count without the other is an error, not an unplayed match. ReadGoal may already have
    // stored the home goals when the away count fails, which does no harm since the match is then
    // dropped.
    if (home || away) {
        if (!home || !away || !ReadGoal(*home, match.HomeGoals) ||
            !ReadGoal(*away, match.AwayGoals)) {
            season.Error(item.Line, Texts::translate("Import", "the score is not a possible one"));
            return;
        }
        match.Played = true;
    }
    AddMatch(std::move(match), season);
}

void ReadMatches(const JsonValue& matches, const std::string& round, SeasonRecord& season) {
    if (!matches.Is(Kind::Array)) {
        season.Error(matches.Line, Texts::translate("Import", "\"matches\" is not a list"));
        return;
    }
    for (const JsonValue& item : matches.Items) ReadMatch(item, round, season);
}

}  // namespace

void ReadFootballJson(std::string_view text, SeasonRecord& season) {
    JsonValue root;
    int line = 0;
    std::string error;
    // After a failed parse root may hold part of the tree, so nothing is read from it.
    if (!ParseJson(text, root, line, error)) {
        season.Error(
            line, Texts::Fill(Texts::translate("Import", "the JSON cannot be read: %1"), {error}));
        return;
    }
    if (!root.Is(Kind::Object)) {
        season.Error(root.Line, Texts::translate(
                                    "Import", "the JSON is not an object with a season's matches"));
        return;
    }
    if (const JsonValue* name = root.Get("name"); name && name->Is(Kind::String)) {
        season.Name = TrimmedName(name->String);
        season.NameLine = name->Line;
    }
    // With both keys present "matches" wins and "rounds" is ignored. These matches get an empty
    // round name unless they carry their own.
    if (const JsonValue* matches = root.Get("matches")) {
        ReadMatches(*matches, {}, season);
    } else if (const JsonValue* rounds = root.Get("rounds")) {
        if (!rounds->Is(Kind::Array)) {
            season.Error(rounds->Line, Texts::translate("Import", "\"rounds\" is not a list"));
            return;
        }
        for (const JsonValue& round : rounds->Items) {
            const JsonValue* name = round.Get("name");
            const JsonValue* matches = round.Get("matches");
            // A list entry that is not an object has no members, so it ends up here too. The other
            // rounds are still read.
            if (!matches) {
                season.Error(round.Line, Texts::translate("Import", "a round without \"matches\""));
                continue;
            }
            ReadMatches(*matches, name && name->Is(Kind::String) ? name->String : "", season);
        }
    } else {
        season.Error(root.Line,
                     Texts::translate("Import", "the JSON has neither \"matches\" nor \"rounds\""));
    }
}
