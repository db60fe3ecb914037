#include "core/import/seasonbuild.h"

#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/calendar/calendaredits.h"
#include "core/division/fixtures.h"
#include "core/division/names.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/sortrules.h"
#include "core/export/calendarfeeds.h"
#include "core/results/resultentry.h"
#include "core/results/takeback.h"

namespace {

using Pair = std::pair<int, int>;

std::string Quoted(const std::string& utf8) {
    return "'" + utf8 + "'";
}

// "1 team", "12 teams": one and many are patterns with %1.
std::string Plural(int n, const char* one, const char* many) {
    return Texts::Fill(Texts::translate("Import", n == 1 ? one : many), {std::to_string(n)});
}

std::string Teams(int n) {
    return Plural(n, QT_TRANSLATE_NOOP("Import", "%1 team"),
                  QT_TRANSLATE_NOOP("Import", "%1 teams"));
}

std::string Errors(int n) {
    return Plural(n, QT_TRANSLATE_NOOP("Import", "%1 error"),
                  QT_TRANSLATE_NOOP("Import", "%1 errors"));
}

// What every plan starts from: the source's format, problems, counts and dates.
ImportSummary Base(const SeasonRecord& season) {
    ImportSummary s;
    s.Format = season.Format;
    s.Encoding = season.Encoding;
    s.Errors = season.Errors;
    s.Notes = season.Notes;
    for (const SeasonMatch& m : season.Matches) {
        ++(m.Played ? s.Results : s.Fixtures);
        if (m.Date == 0) continue;
        if (s.FirstDate == 0 || m.Date < s.FirstDate) s.FirstDate = m.Date;
        if (m.Date > s.LastDate) s.LastDate = m.Date;
    }
    return s;
}

void SortErrors(ImportSummary& s) {
    std::stable_sort(
        s.Errors.begin(), s.Errors.end(),
        [](const SourceProblem& a, const SourceProblem& b) { return a.Line < b.Line; });
}

// The stored name the source's team gets: the rename given for it, else its own.
std::string StoredName(const SeasonTeam& team, const std::string& key, const TeamRenames& renames) {
    const auto found = renames.find(key);
    return found != renames.end() ? TrimmedName(found->second) : team.Name;
}

// A new division's plan: the summary, the team number of each source team key and the
// names (UTF-8, in any alphabet) in team-number order.
struct NewPlan {
    ImportSummary Summary;
    std::unordered_map<std::string, int> Numbers;
    std::vector<std::string> Names;
    std::string TableName;
    std::vector<TAdjustment> Adjustments;
};

NewPlan Plan(const SeasonRecord& season, const NewDivisionChoices& choices) {
    NewPlan plan;
    ImportSummary& s = plan.Summary;
    s = Base(season);

    // The names, each storable and each once.
    struct Named {
        QString Text;
        std::string Utf8;
        size_t Index;
    };
    std::vector<Named> named;
    std::unordered_map<std::string, size_t> storedKeys;
    for (size_t i = 0; i < season.Teams.size(); ++i) {
        const SeasonTeam& team = season.Teams[i];
        const std::string& key = season.TeamKeys[i];
        const std::string stored = StoredName(team, key, choices.Renames);
        ImportedTeam imported{team.Name, stored, team.Line, true};
        if (const std::string why = NameProblem(stored); !why.empty()) {
            imported.Storable = false;
            s.Errors.push_back(
                {team.Line,
                 stored == team.Name
                     ? Texts::Fill(Texts::translate(
                                       "Import", "%1 %2: give the team a name that can be stored"),
                                   {Quoted(team.Name), why})
                     : Texts::Fill(Texts::translate("Import", "the name given for %1, %2, %3"),
                                   {Quoted(team.Name), Quoted(stored), why})});
        } else if (const auto [at, added] = storedKeys.emplace(NameKey(stored), i); !added) {
            s.Errors.push_back(
                {team.Line,
                 Texts::Fill(
                     Texts::translate("Import", "%1 and %2 would both be named %3"),
                     {Quoted(team.Name), Quoted(season.Teams[at->second].Name), Quoted(stored)})});
        } else {
            named.push_back(
                {QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())), stored,
                 i});
        }
        s.Teams.push_back(std::move(imported));
    }
    const int teams = static_cast<int>(season.Teams.size());
    // A file that could not be read at all has no teams to count.
    if ((teams < 8 && (teams > 0 || season.Errors.empty())) || teams > MaxTeams)
        s.Errors.push_back(
            {0, Texts::Fill(Texts::translate("Import", "the file names %1; a division has 8 to 24"),
                            {Teams(teams)})});

    // Team numbers in the order of the names.
    std::stable_sort(named.begin(), named.end(),
                     [](const Named& a, const Named& b) { return TeamNameLess(a.Text, b.Text); });
    std::vector<ImportedTeam> ordered;
    std::vector<bool> numbered(s.Teams.size(), false);
    for (size_t n = 0; n < named.size(); ++n) {
        plan.Numbers[season.TeamKeys[named[n].Index]] = static_cast<int>(n) + 1;
        plan.Names.push_back(named[n].Utf8);
        ordered.push_back(s.Teams[named[n].Index]);
        numbered[named[n].Index] = true;
    }
    // The teams whose names have errors follow.
    for (size_t i = 0; i < s.Teams.size(); ++i)
        if (!numbered[i]) ordered.push_back(s.Teams[i]);
    s.Teams = std::move(ordered);

    // The matches: both teams numbered, and no ordered pair more often than the meetings allow.
    // Four meetings when a pair meets more than once at the same home.
    const auto number = [&](const std::string& name) {
        const auto found = plan.Numbers.find(NameKey(name));
        return found == plan.Numbers.end() ? 0 : found->second;
    };
    std::map<Pair, int> count;
    int most = 0;
    for (const SeasonMatch& m : season.Matches)
        most = std::max(most, ++count[{number(m.Home), number(m.Away)}]);
    s.Meetings = choices.Meetings.value_or(most > 1 ? 4 : 2);
    const int perHome = CyclesFromMeetings(s.Meetings);
    count.clear();
    for (const SeasonMatch& m : season.Matches) {
        const int home = number(m.Home), away = number(m.Away);
        if (home == 0 || away == 0) continue;  // a team with an error of its own
        if (++count[{home, away}] == perHome + 1)
            s.Errors.push_back(
                {m.Line,
                 Texts::Fill(Texts::translate(
                                 "Import",
                                 "%1 are at home to %2 more often than teams meeting %3 times are"),
                             {Quoted(m.Home), Quoted(m.Away), std::to_string(s.Meetings)})});
    }

    // The table name and the rules.
    const std::string name = choices.Name           ? TrimmedName(*choices.Name)
                             : !season.Name.empty() ? season.Name
                                                    : TrimmedName(choices.FallbackName);
    s.Name = name;
    std::string why;
    plan.TableName = name;
    if (name.empty())
        s.Errors.push_back({0, Texts::translate("Import", "the division needs a table name")});
    else if (why = NameProblem(name); !why.empty())
        s.Errors.push_back(
            {choices.Name || season.Name.empty() ? 0 : season.NameLine,
             Texts::Fill(Texts::translate("Import", "the table name %1 %2"), {Quoted(name), why})});
    s.PointsForWin = choices.PointsForWin.value_or(season.PointsForWin.value_or(3));
    if (s.PointsForWin != 2 && s.PointsForWin != 3)
        s.Errors.push_back({0, Texts::translate("Import", "the points for a win are 2 or 3")});
    if (choices.Promoted < 0 || choices.Playoff < 0 || choices.Relegated < 0 ||
        choices.Promoted + choices.Playoff + choices.Relegated > teams)
        s.Errors.push_back(
            {0,
             Texts::Fill(Texts::translate(
                             "Import",
                             "the promotion, play-off and relegation places are more than the %1"),
                         {Teams(teams)})});
    if (choices.OwnTeam < 0 || choices.OwnTeam > teams)
        s.Errors.push_back({0, Texts::Fill(Texts::translate("Import", "there is no team number %1"),
                                           {std::to_string(choices.OwnTeam)})});
    if (!SortRulesProblem(choices.Rules).empty())
        s.Errors.push_back(
            {0, Texts::Fill(Texts::translate("Import",
                                             "the sort rules %1 are not one to sixteen different "
                                             "codes of rules (1 to 9, A to C)"),
                            {Quoted(choices.Rules)})});

    // The points adjustments (a Tablewick export's).
    for (const SeasonAdjustment& a : season.Adjustments) {
        const int team = number(a.Team);
        const std::string key = NameKey(a.Team);
        std::string reason;
        if (std::find(season.TeamKeys.begin(), season.TeamKeys.end(), key) ==
            season.TeamKeys.end()) {
            s.Errors.push_back(
                {a.Line, Texts::Fill(Texts::translate("Import", "%1 is not a team of the file"),
                                     {Quoted(a.Team)})});
        } else if (team == 0) {
            continue;  // the team's name has an error of its own
        } else if (!a.Reason.empty() && !StorableName(a.Reason, ReasonCapacity, reason, why)) {
            s.Errors.push_back({a.Line, Texts::Fill(Texts::translate("Import", "the reason %1 %2"),
                                                    {Quoted(a.Reason), why})});
        } else {
            TAdjustment adjustment;
            adjustment.Team = static_cast<std::uint8_t>(team);
            adjustment.Points = static_cast<std::int8_t>(a.Points);
            adjustment.Date = a.Date;
            adjustment.Reason.set(reason);
            plan.Adjustments.push_back(adjustment);
        }
    }
    s.Adjustments = static_cast<int>(plan.Adjustments.size());
    SortErrors(s);
    return plan;
}

// The division's team number for each of the source's team keys.
struct IntoPlan {
    ImportSummary Summary;
    std::unordered_map<std::string, int> Numbers;
    // Each result of the source by its index in the season: the fixture it lands on and
    // whether it is new there.
    struct Landing {
        size_t Index = 0;
        int Match = 0;
        bool New = false;
        bool Same = false;
    };
    std::vector<Landing> Landings;
};

IntoPlan PlanInto(const Division& div, const SeasonRecord& season, const TeamRenames& renames) {
    IntoPlan plan;
    ImportSummary& s = plan.Summary;
    s = Base(season);
    s.Name = div.TableNameUtf8();

    std::unordered_map<std::string, int> divisionTeams;
    for (int t = 1; t <= div.TeamCount(); ++t) divisionTeams[NameKey(div.TeamNameUtf8(t))] = t;
    std::map<int, size_t> taken;
    for (size_t i = 0; i < season.Teams.size(); ++i) {
        const SeasonTeam& team = season.Teams[i];
        const std::string stored = StoredName(team, season.TeamKeys[i], renames);
        const auto found = divisionTeams.find(NameKey(stored));
        ImportedTeam imported{team.Name, stored, team.Line, true};
        if (found == divisionTeams.end()) {
            imported.Storable = false;
            s.Errors.push_back(
                {team.Line,
                 Texts::Fill(Texts::translate("Import", "%1 is not a team of the division"),
                             {Quoted(stored)})});
        } else if (const auto [at, added] = taken.emplace(found->second, i); !added) {
            s.Errors.push_back(
                {team.Line,
                 Texts::Fill(Texts::translate("Import", "%1 and %2 are both taken as %3"),
                             {Quoted(team.Name), Quoted(season.Teams[at->second].Name),
                              Quoted(div.TeamNameUtf8(found->second))})});
        } else {
            imported.Stored = div.TeamNameUtf8(found->second);
            plan.Numbers[season.TeamKeys[i]] = found->second;
        }
        s.Teams.push_back(std::move(imported));
    }
    const auto number = [&](const std::string& name) {
        const auto found = plan.Numbers.find(NameKey(name));
        return found == plan.Numbers.end() ? 0 : found->second;
    };

    // The results of each pair, in the order of the source.
    std::map<Pair, std::vector<size_t>> pairs;
    std::vector<Pair> order;
    for (size_t i = 0; i < season.Matches.size(); ++i) {
        const SeasonMatch& m = season.Matches[i];
        const int home = number(m.Home), away = number(m.Away);
        if (!m.Played || home == 0 || away == 0) continue;
        auto& list = pairs[{home, away}];
        if (list.empty()) order.push_back({home, away});
        list.push_back(i);
    }
    for (const Pair& pair : order) {
        std::vector<int> played, unplayed;
        for (int m = 1; m <= div.MatchCount(); ++m) {
            const TMatchRec& rec = div.Match(m);
            if (rec.HomeTeam == pair.first && rec.AwayTeam == pair.second)
                (rec.Played ? played : unplayed).push_back(m);
        }
        std::vector<bool> claimed(played.size(), false);
        std::vector<size_t> rest;
        // A result is the recorded one of its pair on the same date, if there is one.
        for (size_t index : pairs[pair]) {
            const SeasonMatch& m = season.Matches[index];
            bool found = false;
            for (size_t p = 0; p < played.size() && !found; ++p) {
                if (claimed[p] || div.Match(played[p]).MatchDate != m.Date) continue;
                claimed[p] = found = true;
                plan.Landings.push_back({index, played[p], false, false});
            }
            if (!found) rest.push_back(index);
        }
        // Otherwise it takes the next unplayed fixture, or else differs from a recorded result
        // that no other result of the source is.
        size_t nextUnplayed = 0;
        for (size_t index : rest) {
            if (nextUnplayed < unplayed.size()) {
                plan.Landings.push_back({index, unplayed[nextUnplayed++], true, false});
                continue;
            }
            const auto free = std::find(claimed.begin(), claimed.end(), false);
            if (free == claimed.end()) {
                const SeasonMatch& m = season.Matches[index];
                s.Errors.push_back(
                    {m.Line,
                     Texts::Fill(
                         Texts::translate(
                             "Import",
                             "%1 are at home to %2 more often than the division's meetings allow"),
                         {Quoted(m.Home), Quoted(m.Away)})});
                continue;
            }
            *free = true;
            plan.Landings.push_back(
                {index, played[static_cast<size_t>(free - claimed.begin())], false, false});
        }
    }
    std::sort(
        plan.Landings.begin(), plan.Landings.end(),
        [](const IntoPlan::Landing& a, const IntoPlan::Landing& b) { return a.Index < b.Index; });
    for (IntoPlan::Landing& landing : plan.Landings) {
        const SeasonMatch& m = season.Matches[landing.Index];
        if (landing.New) {
            ++s.Added;
            continue;
        }
        const TMatchRec& rec = div.Match(landing.Match);
        if (rec.HomeGoals == m.HomeGoals && rec.AwayGoals == m.AwayGoals &&
            rec.MatchDate == m.Date) {
            landing.Same = true;
            ++s.Unchanged;
            continue;
        }
        s.Conflicts.push_back({m.Line, landing.Match, div.TeamNameUtf8(rec.HomeTeam),
                               div.TeamNameUtf8(rec.AwayTeam), rec.HomeGoals, rec.AwayGoals,
                               rec.MatchDate, m.HomeGoals, m.AwayGoals, m.Date});
    }
    if (!season.Adjustments.empty())
        s.Notes.push_back({season.Adjustments.front().Line,
                           Texts::translate("Import",
                                            "the points adjustments of the file are not imported "
                                            "into a division that exists")});
    SortErrors(s);
    return plan;
}

// The round a source names: the first number in "Matchday 5", "Round 12"; 0 for none.
int RoundNumber(const std::string& round) {
    int n = 0;
    bool digits = false;
    for (char c : round) {
        if (c >= '0' && c <= '9') {
            n = std::min(n * 10 + (c - '0'), MaxRound + 1);
            digits = true;
        } else if (digits) {
            break;
        }
    }
    return n <= MaxRound ? n : 0;
}

// The season's calendar as the source gives it, when it gives a round or a date for a fixture
// to come: each match of the source on its fixture (results where they were recorded, each
// fixture to come on the lowest of its pair not yet given one) with its round, date and
// kick-off time. Its identity comes from the season, so that the same season imported again
// keeps its matches' feed identities.
void ImportCalendar(const SeasonRecord& season,
                    const std::function<int(const std::string&)>& number, Division& div) {
    const bool planned = std::any_of(
        season.Matches.begin(), season.Matches.end(),
        [](const SeasonMatch& m) { return !m.Played && (m.Date != 0 || !m.Round.empty()); });
    if (!planned) return;
    TCalendar calendar;
    calendar.Matches.resize(static_cast<size_t>(div.MatchCount() + 1));
    std::vector<bool> given(static_cast<size_t>(div.MatchCount() + 1), false);
    for (const SeasonMatch& m : season.Matches) {
        const int home = number(m.Home), away = number(m.Away);
        for (int k = 1; k <= div.MatchCount(); ++k) {
            const TMatchRec& rec = div.Match(k);
            if (given[static_cast<size_t>(k)] || rec.HomeTeam != home || rec.AwayTeam != away ||
                (rec.Played != 0) != m.Played)
                continue;
            given[static_cast<size_t>(k)] = true;
            TCalendarMatch& planned = calendar.Match(k);
            planned.Round = static_cast<std::uint16_t>(RoundNumber(m.Round));
            planned.Date = m.Date;
            std::uint16_t kickOff = NoKickOff;
            if (ReadKickOff(m.Time, kickOff)) planned.KickOff = kickOff;
            break;
        }
    }
    div.Calendar = std::move(calendar);
    div.Calendar.Identity = IdentityOf(div);
}

}  // namespace

ImportSummary PlanNewDivision(const SeasonRecord& season, const NewDivisionChoices& choices) {
    return Plan(season, choices).Summary;
}

Outcome BuildImportedDivision(const SeasonRecord& season, const NewDivisionChoices& choices,
                              Division& out, ImportSummary* summary) {
    NewPlan plan = Plan(season, choices);
    const ImportSummary& s = plan.Summary;
    if (summary) *summary = s;
    if (!s.Errors.empty())
        return Outcome::Failure(
            Texts::Fill(Texts::translate("Import", "The file has %1; nothing was imported"),
                        {Errors(static_cast<int>(s.Errors.size()))}));

    auto div = std::make_unique<Division>();
    NewDivisionParams params;
    params.Utf8Names = true;
    params.TableName = plan.TableName;
    params.TeamNames = plan.Names;
    params.Meetings = s.Meetings;
    params.PointsForWin = s.PointsForWin;
    params.OwnTeam = choices.OwnTeam;
    params.Promoted = choices.Promoted;
    params.Relegated = choices.Relegated;
    BuildNewDivision(params, *div);
    div->Header.PlayoffPlaces = static_cast<std::uint8_t>(choices.Playoff);
    SetSortRules(*div, choices.Rules);

    const auto number = [&](const std::string& name) { return plan.Numbers.at(NameKey(name)); };
    for (const SeasonMatch& m : season.Matches)
        if (m.Played)
            RecordResult(*div, number(m.Home), number(m.Away), m.HomeGoals, m.AwayGoals, m.Date);
    // A Tablewick export's fixtures carry the dates its division predicted for them; the dates
    // of other sources' fixtures to come are a calendar's, not predictions.
    if (season.Format == SourceFormat::Tablewick) {
        for (const SeasonMatch& m : season.Matches) {
            if (m.Played || m.Date == 0) continue;
            const int home = number(m.Home), away = number(m.Away);
            for (int k = 1; k <= div->MatchCount(); ++k) {
                TMatchRec& rec = div->Match(k);
                if (rec.Played || rec.HomeTeam != home || rec.AwayTeam != away ||
                    rec.MatchDate != 0)
                    continue;
                rec.MatchDate = m.Date;
                break;
            }
        }
    } else {
        ImportCalendar(season, number, *div);
    }
    div->Adjustments = plan.Adjustments;
    div->TableChanged = out.TableChanged;
    out.AssignFrom(*div);
    return Outcome::Success();
}

ImportSummary PlanImportInto(const Division& div, const SeasonRecord& season,
                             const TeamRenames& renames) {
    return PlanInto(div, season, renames).Summary;
}

Outcome ImportInto(Division& div, const SeasonRecord& season, const IntoChoices& choices,
                   ImportSummary* summary) {
    IntoPlan plan = PlanInto(div, season, choices.Renames);
    ImportSummary& s = plan.Summary;
    const auto done = [&](Outcome outcome) {
        if (summary) *summary = s;
        return outcome;
    };
    if (!s.Errors.empty())
        return done(Outcome::Failure(
            Texts::Fill(Texts::translate("Import", "The file has %1; nothing was imported"),
                        {Errors(static_cast<int>(s.Errors.size()))})));
    if (!s.Conflicts.empty() && choices.Replace == ReplaceRecorded::Never)
        return done(Outcome::Failure(Plural(
            static_cast<int>(s.Conflicts.size()),
            QT_TRANSLATE_NOOP(
                "Import",
                "%1 result of the file differs from the recorded ones; nothing was imported"),
            QT_TRANSLATE_NOOP(
                "Import",
                "%1 results of the file differ from the recorded ones; nothing was imported"))));

    for (const IntoPlan::Landing& landing : plan.Landings) {
        const SeasonMatch& m = season.Matches[landing.Index];
        if (landing.New) {
            const int home = div.Match(landing.Match).HomeTeam;
            const int away = div.Match(landing.Match).AwayTeam;
            RecordResult(div, home, away, m.HomeGoals, m.AwayGoals, m.Date);
            continue;
        }
        if (landing.Same) continue;
        if (choices.Replace == ReplaceRecorded::Chosen && !choices.ReplaceLines.count(m.Line))
            continue;
        const TMatchRec& rec = div.Match(landing.Match);
        if (rec.HomeGoals != m.HomeGoals || rec.AwayGoals != m.AwayGoals)
            ChangeResultScore(div, landing.Match, m.HomeGoals, m.AwayGoals);
        if (rec.MatchDate != m.Date) ChangeResultDate(div, landing.Match, m.Date);
        ++s.Replaced;
    }
    return done(Outcome::Success());
}

bool StorableName(const std::string& utf8, int capacity, std::string& cp1252, std::string& why) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.isEmpty()) {
        why = Texts::translate("Import", "is empty");
        return false;
    }
    if (HasControlCharacter(text)) {
        why = Texts::translate("Import", "holds a control character");
        return false;
    }
    if (!ToCp1252(text, cp1252)) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (!FitsCp1252(text.mid(i, length))) {
                why = Texts::Fill(
                    Texts::translate("Import", "holds %1, which a division file cannot store"),
                    {Quoted(text.mid(i, length).toStdString())});
                break;
            }
            i += length - 1;
        }
        return false;
    }
    if (cp1252.size() > static_cast<size_t>(capacity)) {
        why = Texts::Fill(Texts::translate("Import", "is longer than %1 characters"),
                          {std::to_string(capacity)});
        return false;
    }
    return true;
}

TChangeText ImportedText(const std::string& fileName, const ImportSummary& summary) {
    return {Texts::Fill(Texts::translate("Import", "Results imported from %1"), {fileName}), "",
            Texts::Fill(Texts::translate("Import", "%1 added, %2 replaced"),
                        {std::to_string(summary.Added), std::to_string(summary.Replaced)})};
}
