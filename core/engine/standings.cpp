#include "core/engine/standings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/engine/sortrules.h"

namespace {

std::int16_t GoalsScored(const TStanding& s) {
    return static_cast<std::int16_t>(s.HomeFor + s.AwayFor);
}

// A signed value as a 16-bit key field that orders as the value does; values beyond 16 bits
// (only in a mini-league of hundreds of games) are held at its ends.
std::uint64_t SignedField(int v) {
    return static_cast<std::uint16_t>(std::clamp(v, -0x8000, 0x7FFF)) ^ 0x8000u;
}
constexpr int FieldBits = 16;
constexpr std::uint64_t FieldMask = 0xFFFF;

// The place of each team in the decided order, 1 first: the listed teams in their order, then
// the others in team-number order.
using DecidedPlaces = std::array<std::uint8_t, MaxTeams + 1>;

// One 16-bit field of the sort key per overall rule; a larger field ranks higher.
std::uint64_t RuleField(char code, const TStanding& s, int team, const DecidedPlaces& decided) {
    switch (code) {
        case '1':
            return static_cast<std::uint16_t>(s.Points) ^ 0x8000u;
        case '2':
            return static_cast<std::uint16_t>(s.GoalDifference) ^ 0x8000u;
        case '3':
            return static_cast<std::uint16_t>(GoalsScored(s)) ^ 0x8000u;
        case '4':
            return FieldMask - static_cast<unsigned>(team);
        case '8':
            return static_cast<unsigned>(s.HomeWon + s.AwayWon);
        case '9':
            return static_cast<std::uint16_t>(s.AwayFor) ^ 0x8000u;
        case 'A':
            return s.AwayWon;
        case 'C':
            return FieldMask - decided[static_cast<size_t>(team)];
        default:
            return 0;
    }
}

// The value a key field holds for the rule, as the user reads it.
int FieldValue(char code, std::uint64_t field) {
    switch (code) {
        case '4':
        case 'C':
            return static_cast<int>(FieldMask - field);
        case '8':
        case 'A':
            return static_cast<int>(field);
        default:
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(field ^ 0x8000u));
    }
}

// A run of rules that read one table (the overall standings, or a head-to-head mini-table)
// and are applied as one step: up to four codes, the first in the highest key field.
struct Run {
    std::array<char, 4> Codes{};
    int Length = 0;
    std::string_view codes() const { return {Codes.data(), static_cast<size_t>(Length)}; }
};

// What the sort keeps, when asked, of each split: the step's codes, its mini-league and the
// keys of the group it split, so that the teams that end up either side of the new group
// boundary can be told apart by the field that separated them.
struct SplitRecord {
    Run Step;
    std::uint32_t MiniLeague = 0;
    std::array<std::uint64_t, MaxTeams + 1> Key;
};
using SplitRecords = std::array<SplitRecord, MaxTeams + 2>;  // by the position starting a group

// The league order as an ordered partition of TableOrder[1..n]: GroupStart[p] marks the first
// position of a group. Each rule splits every group by its value, better first, stably.
struct Partition {
    std::array<std::uint16_t, MaxTeams + 1>& Order;
    SplitRecords* Records = nullptr;
    std::array<bool, MaxTeams + 2> GroupStart{};
    int Count = 0;

    // The end (exclusive) of the group starting at position p.
    int GroupEnd(int p) const {
        int e = p + 1;
        while (e <= Count && !GroupStart[static_cast<size_t>(e)]) ++e;
        return e;
    }

    // Sorts positions [lo, hi) by key descending, stably, and starts a group wherever the key
    // changes.
    void Split(int lo, int hi, const std::array<std::uint64_t, 256>& key, const Run& step,
               std::uint32_t miniLeague) {
        for (int i = lo + 1; i < hi; ++i) {
            const std::uint16_t team = Order[static_cast<size_t>(i)];
            const std::uint64_t k = key[team];
            int j = i - 1;
            while (j >= lo && key[Order[static_cast<size_t>(j)]] < k) {
                Order[static_cast<size_t>(j + 1)] = Order[static_cast<size_t>(j)];
                --j;
            }
            Order[static_cast<size_t>(j + 1)] = team;
        }
        for (int i = lo + 1; i < hi; ++i)
            if (key[Order[static_cast<size_t>(i)]] != key[Order[static_cast<size_t>(i - 1)]]) {
                GroupStart[static_cast<size_t>(i)] = true;
                if (Records) Record(i, lo, hi, key, step, miniLeague);
            }
    }

    void Record(int boundary, int lo, int hi, const std::array<std::uint64_t, 256>& key,
                const Run& step, std::uint32_t miniLeague) {
        SplitRecord& r = (*Records)[static_cast<size_t>(boundary)];
        r.Step = step;
        r.MiniLeague = miniLeague;
        for (int p = lo; p < hi; ++p) {
            const std::uint16_t team = Order[static_cast<size_t>(p)];
            r.Key[team] = key[team];
        }
    }
};

// The matches a table counts and how it counts them.
struct CountedMatches {
    int Matches;
    double CutOff;
    bool WithPredicted;
    bool CountHome;
    bool CountAway;
    // The states on CutOff; nullptr when the division has none.
    const MatchCounter* States = nullptr;

    bool Counts(const TMatchRec& rec) const {
        return rec.MatchDate <= CutOff &&
               (rec.Played != 0 || (WithPredicted && rec.MatchDate != 0));
    }
    // The same for a match as its state counts it.
    bool Counts(const CountedMatch& c, const TMatchRec& rec) const {
        switch (c.How) {
            case Counting::Result:
            case Counting::Awarded:
                return c.Date <= CutOff;
            case Counting::Open:
                return WithPredicted && rec.MatchDate != 0 && rec.MatchDate <= CutOff;
            case Counting::Replay:
            case Counting::Nowhere:
                break;
        }
        return false;
    }
};

// What the head-to-head rules read.
struct HeadToHead {
    const Division& Div;
    CountedMatches Counted;

    // Orders positions [lo, hi) by the mini-table among their teams under the run's codes,
    // then each smaller level subgroup again among itself alone.
    void Refine(Partition& part, int lo, int hi, const Run& run) const {
        std::array<bool, 256> member{};
        std::uint32_t miniLeague = 0;
        for (int p = lo; p < hi; ++p) {
            const std::uint16_t team = part.Order[static_cast<size_t>(p)];
            member[team] = true;
            miniLeague |= std::uint32_t{1} << team;
        }
        struct Mini {
            int Points = 0, For = 0, Against = 0, AwayFor = 0;
        };
        std::array<Mini, 256> mini{};
        const int win = Div.Header.PointsForWin;
        const bool awards = Div.States.AwardedInHeadToHead;
        for (int m = 1; m <= Counted.Matches; ++m) {
            const TMatchRec& rec = Div.Match(m);
            if (!member[rec.HomeTeam] || !member[rec.AwayTeam]) continue;
            int hg = rec.HomeGoals;
            int ag = rec.AwayGoals;
            int outcome;
            if (Counted.States) {
                const CountedMatch c = Counted.States->At(m);
                if (!Counted.Counts(c, rec) || (c.How == Counting::Awarded && !awards)) continue;
                hg = c.HomeGoals;
                ag = c.AwayGoals;
                outcome = c.Outcome;
            } else {
                if (!Counted.Counts(rec)) continue;
                outcome = OutcomeOf(hg, ag);
            }
            if (Counted.CountHome) {
                Mini& h = mini[rec.HomeTeam];
                h.Points += outcome == HomeWin ? win : outcome == Draw ? 1 : 0;
                h.For += hg;
                h.Against += ag;
            }
            if (Counted.CountAway) {
                Mini& a = mini[rec.AwayTeam];
                a.Points += outcome == AwayWin ? win : outcome == Draw ? 1 : 0;
                a.For += ag;
                a.Against += hg;
                a.AwayFor += ag;
            }
        }
        std::array<std::uint64_t, 256> key{};
        for (int p = lo; p < hi; ++p) {
            const std::uint16_t team = part.Order[static_cast<size_t>(p)];
            const Mini& s = mini[team];
            std::uint64_t k = 0;
            for (char c : run.codes()) {
                const int v = c == '5'   ? s.Points
                              : c == '6' ? s.For - s.Against
                              : c == '7' ? s.For
                                         : s.AwayFor;
                k = (k << FieldBits) | SignedField(v);
            }
            key[team] = k;
        }
        part.Split(lo, hi, key, run, miniLeague);
        for (int p = lo; p < hi;) {
            const int e = part.GroupEnd(p);
            if (e - p >= 2 && e - p < hi - lo) Refine(part, p, e, run);
            p = e;
        }
    }
};

std::string Number(long long v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Reads the reasons off the finished partition: a boundary between two positions was made by
// one split, and the first key field of that split in which the two teams differ is the rule
// that decided; positions without a boundary are level.
void ReadReasons(const Partition& part, const SplitRecords& records, const LeagueTable& table,
                 TieReasons& out) {
    out.Count = part.Count > 0 ? part.Count - 1 : 0;
    int groupStart = 1;
    for (int p = 1; p <= out.Count; ++p) {
        if (part.GroupStart[static_cast<size_t>(p)]) groupStart = p;
        TieReason& reason = out.At[static_cast<size_t>(p)];
        reason = TieReason{};
        // An expunged team's place comes from its withdrawal, not from a rule.
        if (table.IsExpunged(part.Order[static_cast<size_t>(p) + 1])) {
            reason.Expunged = true;
            continue;
        }
        if (!part.GroupStart[static_cast<size_t>(p) + 1]) {
            reason.SharedRank = groupStart;
            continue;
        }
        const SplitRecord& r = records[static_cast<size_t>(p) + 1];
        const std::uint64_t above = r.Key[part.Order[static_cast<size_t>(p)]];
        const std::uint64_t below = r.Key[part.Order[static_cast<size_t>(p) + 1]];
        for (int f = 0; f < r.Step.Length; ++f) {
            const int shift = FieldBits * (r.Step.Length - 1 - f);
            const std::uint64_t a = (above >> shift) & FieldMask;
            const std::uint64_t b = (below >> shift) & FieldMask;
            if (a == b) continue;
            const char code = r.Step.Codes[static_cast<size_t>(f)];
            reason.Rule = code;
            reason.Value = FieldValue(code, a);
            reason.NextValue = FieldValue(code, b);
            reason.MiniLeague = r.MiniLeague;
            break;
        }
    }
}

// Applies the division's rules from the first code to the last to the partition that starts
// as one group in team-number order. Consecutive codes of one kind form one step; codes that
// no rule knows are passed over.
void SortTeams(const Division& div, const CountedMatches& counted, LeagueTable& out,
               Partition& part) {
    const int teams = out.TeamCount;
    part.Count = teams;
    // The teams that count in team-number order, one group; below them each expunged team in
    // a group of its own, those listed first, then those left out.
    int p = 1;
    for (int t = 1; t <= teams; ++t)
        if (!out.IsExpunged(t))
            out.TableOrder[static_cast<size_t>(p++)] = static_cast<std::uint16_t>(t);
    const int counting = p - 1;
    for (const bool leftOut : {false, true})
        for (int t = 1; t <= teams; ++t)
            if (out.IsExpunged(t) &&
                (out.Withdrawn[static_cast<size_t>(t)] ==
                 static_cast<std::uint8_t>(WithdrawalKind::ExpungedLeftOut) + 1) == leftOut)
                out.TableOrder[static_cast<size_t>(p++)] = static_cast<std::uint16_t>(t);
    part.GroupStart[1] = true;
    for (int q = counting + 1; q <= teams + 1; ++q) part.GroupStart[static_cast<size_t>(q)] = true;

    // The header's codes and the ones after them, without allocating.
    std::array<char, SortRulesCapacity + MoreSortRulesCapacity> ruleCodes;
    const std::string_view header(reinterpret_cast<const char*>(div.Header.SortRules.Chars.data()),
                                  std::min<size_t>(div.Header.SortRules.Length, SortRulesCapacity));
    const std::string_view more =
        std::string_view(div.MoreSortRules).substr(0, MoreSortRulesCapacity);
    std::copy(header.begin(), header.end(), ruleCodes.begin());
    std::copy(more.begin(), more.end(), ruleCodes.begin() + static_cast<long>(header.size()));
    const std::string_view rules(ruleCodes.data(), header.size() + more.size());

    DecidedPlaces decided{};
    if (rules.find('C') != std::string_view::npos) {
        std::uint8_t place = 0;
        for (std::uint8_t t : div.DecidedOrder)
            if (t >= 1 && t <= teams && decided[t] == 0) decided[t] = ++place;
        for (int t = 1; t <= teams; ++t)
            if (decided[static_cast<size_t>(t)] == 0) decided[static_cast<size_t>(t)] = ++place;
    }

    const HeadToHead h2h{div, counted};
    std::array<std::uint64_t, 256> key{};
    size_t i = 0;
    while (i < rules.size()) {
        if (!IsSortRule(rules[i])) {
            ++i;
            continue;
        }
        const bool headToHead = IsHeadToHeadRule(rules[i]);
        // The step: consecutive codes of the same kind, each once (a repeated code can only
        // tie again), unknown codes passed over; at most four, so that the key fits 64 bits
        // (every head-to-head code fits one step).
        Run run;
        while (i < rules.size()) {
            const char c = rules[i];
            if (IsSortRule(c) && IsHeadToHeadRule(c) != headToHead) break;
            const bool seen = run.codes().find(c) != std::string_view::npos;
            if (IsSortRule(c) && !seen && run.Length == static_cast<int>(run.Codes.size())) break;
            ++i;
            if (IsSortRule(c) && !seen) run.Codes[static_cast<size_t>(run.Length++)] = c;
        }
        if (!headToHead) {
            for (int t = 1; t <= teams; ++t) {
                std::uint64_t k = 0;
                for (char c : run.codes())
                    k = (k << FieldBits) |
                        RuleField(c, out.Standing[static_cast<size_t>(t)], t, decided);
                key[static_cast<size_t>(t)] = k;
            }
        }
        for (int p = 1; p <= teams;) {
            const int e = part.GroupEnd(p);
            if (e - p >= 2) {
                if (headToHead)
                    h2h.Refine(part, p, e, run);
                else
                    part.Split(p, e, key, run, 0);
            }
            p = e;
        }
    }
}

// The sort with the reasons recorded, out of line so that the plain sort carries none of it.
[[gnu::noinline]] void SortExplained(const Division& div, const CountedMatches& counted,
                                     LeagueTable& out, TieReasons& reasons) {
    SplitRecords records;
    Partition part{out.TableOrder, &records};
    SortTeams(div, counted, out, part);
    ReadReasons(part, records, out, reasons);
}

// One team's results and goals, in packed fields that a match adds to with one addition
// each: won, drawn and lost in 16 bits each (a division holds at most MatchCapacity matches),
// goals for in the low and against in the high 32 bits (at most 255 a match). The record
// fields are narrower; narrowing the sums wraps them exactly as adding one by one would.
struct Tally {
    std::uint64_t HomeResults = 0, HomeGoals = 0, AwayResults = 0, AwayGoals = 0;
};
static_assert(MatchCapacity < 0x10000 && 255 * MatchCapacity < 0x100000000LL);

inline int Field16(std::uint64_t packed, int field) {
    return static_cast<int>((packed >> (16 * field)) & 0xFFFF);
}

// Slot 0 of a tally takes the team numbers no division has (0 and above MaxTeams) and is
// never read.
inline size_t Slot(std::uint8_t team) {
    return team <= MaxTeams ? team : 0;
}

// Adds one counted match with outcome 0 home win, 1 draw, 2 away win.
template <bool CountHome, bool CountAway>
inline void AddToTally(std::array<Tally, MaxTeams + 1>& tally, const TMatchRec& rec,
                       std::uint64_t hg, std::uint64_t ag, int outcome) {
    // The result fields a home and an away team add to, by outcome.
    static constexpr std::uint64_t HomeAdds[3] = {1, 1 << 16, std::uint64_t{1} << 32};
    static constexpr std::uint64_t AwayAdds[3] = {std::uint64_t{1} << 32, 1 << 16, 1};
    if constexpr (CountHome) {
        Tally& h = tally[Slot(rec.HomeTeam)];
        h.HomeResults += HomeAdds[outcome];
        h.HomeGoals += hg | (ag << 32);
    }
    if constexpr (CountAway) {
        Tally& a = tally[Slot(rec.AwayTeam)];
        a.AwayResults += AwayAdds[outcome];
        a.AwayGoals += ag | (hg << 32);
    }
}

// Adds the counted matches into tally.
template <bool CountHome, bool CountAway>
void Accrue(const Division& div, const CountedMatches& counted,
            std::array<Tally, MaxTeams + 1>& tally) {
    tally.fill(Tally{});
    for (int m = 1; m <= counted.Matches; ++m) {
        const TMatchRec& rec = div.Match(m);
        if (!counted.Counts(rec)) continue;
        const std::uint64_t hg = rec.HomeGoals;
        const std::uint64_t ag = rec.AwayGoals;
        // Computed without a branch, since results do not follow a pattern the processor
        // could predict.
        const int outcome = (hg < ag) - (hg > ag) + 1;
        AddToTally<CountHome, CountAway>(tally, rec, hg, ag, outcome);
    }
}

// The same with the states: each match as its state counts it. closed counts each team's
// matches that count nowhere and are not to be played.
template <bool CountHome, bool CountAway>
void AccrueWithStates(const Division& div, const CountedMatches& counted,
                      std::array<Tally, MaxTeams + 1>& tally,
                      std::array<int, MaxTeams + 1>& closed) {
    tally.fill(Tally{});
    closed.fill(0);
    for (int m = 1; m <= counted.Matches; ++m) {
        const TMatchRec& rec = div.Match(m);
        const CountedMatch c = counted.States->At(m);
        if (c.How == Counting::Nowhere) {
            ++closed[Slot(rec.HomeTeam)];
            ++closed[Slot(rec.AwayTeam)];
            continue;
        }
        if (!counted.Counts(c, rec)) continue;
        AddToTally<CountHome, CountAway>(tally, rec, c.HomeGoals, c.AwayGoals, c.Outcome);
    }
}

}  // namespace

int GamesPerTeam(const Division& div) {
    int teams = div.TeamCount();
    if (teams <= 0) return 0;
    return (div.MatchCount() / teams) * 2;
}

void FillTable(const Division& div, double cutOff, int content, int selection, LeagueTable& out,
               TieReasons* reasons) {
    // A loaded division has 8 to 24 teams and team numbers in range; the bounds here only
    // keep a damaged state from writing outside the tables.
    const int teams = std::clamp(div.TeamCount(), 0, MaxTeams);
    const int matches = std::clamp(div.MatchCount(), 0, MatchCapacity);
    const int win = div.Header.PointsForWin;
    out.TeamCount = teams;

    const bool withPredicted = content == ContentPlayedPredicted;
    const bool countHome = selection != SelectionAwayOnly;
    const bool countAway = selection != SelectionHomeOnly;
    CountedMatches counted{matches, cutOff, withPredicted, countHome, countAway};
    std::array<Tally, MaxTeams + 1> tally;
    std::array<int, MaxTeams + 1> closed{};
    std::optional<MatchCounter> states;
    out.LeftOut = 0;
    if (div.States.NoneSet()) {
        out.Withdrawn.fill(0);
        if (countHome && countAway)
            Accrue<true, true>(div, counted, tally);
        else if (countHome)
            Accrue<true, false>(div, counted, tally);
        else
            Accrue<false, true>(div, counted, tally);
    } else {
        states.emplace(div, cutOff);
        counted.States = &*states;
        for (int t = 0; t <= MaxTeams; ++t) {
            const TTeamState* w = t <= teams ? states->Withdrawal(t) : nullptr;
            out.Withdrawn[static_cast<size_t>(t)] =
                w ? static_cast<std::uint8_t>(static_cast<int>(w->Kind) + 1) : 0;
            if (w && w->Kind == WithdrawalKind::ExpungedLeftOut) ++out.LeftOut;
        }
        if (countHome && countAway)
            AccrueWithStates<true, true>(div, counted, tally, closed);
        else if (countHome)
            AccrueWithStates<true, false>(div, counted, tally, closed);
        else
            AccrueWithStates<false, true>(div, counted, tally, closed);
    }

    for (int t = 1; t <= teams; ++t) {
        const Tally& k = tally[static_cast<size_t>(t)];
        TStanding& s = out.Standing[static_cast<size_t>(t)];
        const int hw = Field16(k.HomeResults, 0), hd = Field16(k.HomeResults, 1),
                  hl = Field16(k.HomeResults, 2);
        const int aw = Field16(k.AwayResults, 0), ad = Field16(k.AwayResults, 1),
                  al = Field16(k.AwayResults, 2);
        s.Played = static_cast<std::uint8_t>(hw + hd + hl + aw + ad + al);
        s.HomeWon = static_cast<std::uint8_t>(hw);
        s.HomeDrawn = static_cast<std::uint8_t>(hd);
        s.HomeLost = static_cast<std::uint8_t>(hl);
        s.HomeFor = static_cast<std::int16_t>(static_cast<std::uint32_t>(k.HomeGoals));
        s.HomeAgainst = static_cast<std::int16_t>(k.HomeGoals >> 32);
        s.AwayWon = static_cast<std::uint8_t>(aw);
        s.AwayDrawn = static_cast<std::uint8_t>(ad);
        s.AwayLost = static_cast<std::uint8_t>(al);
        s.AwayFor = static_cast<std::int16_t>(static_cast<std::uint32_t>(k.AwayGoals));
        s.AwayAgainst = static_cast<std::int16_t>(k.AwayGoals >> 32);
        s.Points = static_cast<std::int16_t>(win * (hw + aw) + hd + ad);
        out.Adjusted[static_cast<size_t>(t)] = false;
    }

    // An adjustment is neither a home nor an away game: only the whole table counts it.
    // The sums are kept in a width that cannot wrap; a total beyond the points field (which
    // only a file written elsewhere can hold) stops at its end.
    out.CutOff = cutOff;
    out.CountsAdjustments = countHome && countAway;
    std::array<long long, MaxTeams + 1> adjusted{};
    for (const TAdjustment& a : div.Adjustments) {
        if (!CountsAdjustment(out, a) || a.Team < 1 || a.Team > teams || out.IsExpunged(a.Team))
            continue;
        adjusted[a.Team] += a.Points;
        out.Adjusted[a.Team] = true;
    }
    auto points16 = [](long long v) {
        return static_cast<std::int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
    };

    const int games = GamesPerTeam(div);
    for (int t = 1; t <= teams; ++t) {
        TStanding& s = out.Standing[static_cast<size_t>(t)];
        out.TableOrder[static_cast<size_t>(t)] = static_cast<std::uint16_t>(t);
        s.GoalDifference =
            static_cast<std::int16_t>((s.HomeFor + s.AwayFor) - (s.HomeAgainst + s.AwayAgainst));
        const long long total = s.Points + adjusted[static_cast<size_t>(t)];
        s.Points = points16(total);
        s.PossiblePoints =
            points16(total + win * (games - s.Played - closed[static_cast<size_t>(t)]));
    }

    if (reasons) {
        SortExplained(div, counted, out, *reasons);
    } else {
        Partition part{out.TableOrder};
        SortTeams(div, counted, out, part);
    }
}

bool CountsAdjustment(const LeagueTable& table, const TAdjustment& a) {
    return table.CountsAdjustments && a.Date <= table.CutOff;
}

std::vector<TAdjustment> CountedAdjustments(const Division& div, const LeagueTable& table) {
    std::vector<TAdjustment> counted;
    for (const TAdjustment& a : div.Adjustments)
        if (CountsAdjustment(table, a) && a.Team <= MaxTeams && !table.IsExpunged(a.Team))
            counted.push_back(a);
    return counted;
}

bool SwapNeeded(const LeagueTable& table, std::string_view rules, int i) {
    const int a = table.TableOrder[static_cast<size_t>(i)];
    const int b = table.TableOrder[static_cast<size_t>(i + 1)];
    const TStanding& sa = table.Standing[static_cast<size_t>(a)];
    const TStanding& sb = table.Standing[static_cast<size_t>(b)];
    for (char c : rules) {
        switch (c) {
            case '1':
                if (sb.Points != sa.Points) return sb.Points > sa.Points;
                break;
            case '2':
                if (sb.GoalDifference != sa.GoalDifference)
                    return sb.GoalDifference > sa.GoalDifference;
                break;
            case '3': {
                const std::int16_t ga = GoalsScored(sa);
                const std::int16_t gb = GoalsScored(sb);
                if (gb != ga) return gb > ga;
                break;
            }
            case '4':
                if (b != a) return b < a;
                break;
            default:
                break;
        }
    }
    return false;
}

std::vector<std::string> TableTitles(bool shortTab, bool showPoss) {
    static constexpr const char* Titles[16] = {
        QT_TRANSLATE_NOOP("TableTitle", "Pos"), QT_TRANSLATE_NOOP("TableTitle", "Team"),
        QT_TRANSLATE_NOOP("TableTitle", "P"),   QT_TRANSLATE_NOOP("TableTitle", "W"),
        QT_TRANSLATE_NOOP("TableTitle", "D"),   QT_TRANSLATE_NOOP("TableTitle", "L"),
        QT_TRANSLATE_NOOP("TableTitle", "F"),   QT_TRANSLATE_NOOP("TableTitle", "A"),
        QT_TRANSLATE_NOOP("TableTitle", "W"),   QT_TRANSLATE_NOOP("TableTitle", "D"),
        QT_TRANSLATE_NOOP("TableTitle", "L"),   QT_TRANSLATE_NOOP("TableTitle", "F"),
        QT_TRANSLATE_NOOP("TableTitle", "A"),   QT_TRANSLATE_NOOP("TableTitle", "GD"),
        QT_TRANSLATE_NOOP("TableTitle", "Pts"), QT_TRANSLATE_NOOP("TableTitle", "PP")};
    int cols = showPoss ? 16 : 15;
    if (shortTab) cols -= 5;
    std::vector<std::string> titles;
    for (int c = 0; c < cols; ++c) titles.push_back(Texts::translate("TableTitle", Titles[c]));
    if (shortTab) {
        titles[8] = Texts::translate("TableTitle", Titles[13]);
        titles[9] = PointsTitle();
        if (showPoss) titles[10] = Texts::translate("TableTitle", Titles[15]);
    }
    return titles;
}

std::string PointsTitle() {
    return Texts::translate("TableTitle", "Pts");
}

std::vector<std::string> TableRow(const Division& div, const LeagueTable& table, int r,
                                  bool shortTab, bool showPoss, bool markAdjusted) {
    const int t = table.TableOrder[static_cast<size_t>(r)];
    const TStanding& s = table.Standing[static_cast<size_t>(t)];
    std::vector<std::string> row;
    row.reserve(16);
    row.push_back(Number(r));
    row.push_back(div.TeamNameUtf8(t));
    row.push_back(Number(s.Played));
    if (shortTab) {
        row.push_back(Number(s.HomeWon + s.AwayWon));
        row.push_back(Number(s.HomeDrawn + s.AwayDrawn));
        row.push_back(Number(s.HomeLost + s.AwayLost));
        row.push_back(Number(static_cast<std::int16_t>(s.HomeFor + s.AwayFor)));
        row.push_back(Number(static_cast<std::int16_t>(s.HomeAgainst + s.AwayAgainst)));
    } else {
        row.push_back(Number(s.HomeWon));
        row.push_back(Number(s.HomeDrawn));
        row.push_back(Number(s.HomeLost));
        row.push_back(Number(s.HomeFor));
        row.push_back(Number(s.HomeAgainst));
        row.push_back(Number(s.AwayWon));
        row.push_back(Number(s.AwayDrawn));
        row.push_back(Number(s.AwayLost));
        row.push_back(Number(s.AwayFor));
        row.push_back(Number(s.AwayAgainst));
    }
    row.push_back(Number(s.GoalDifference));
    row.push_back(Number(s.Points));
    static_assert(PointsColumn(true) == 9 && PointsColumn(false) == 14);
    if (markAdjusted && table.Adjusted[static_cast<size_t>(t)]) row.back() += AdjustedMark;
    if (showPoss) row.push_back(Number(s.PossiblePoints));
    return row;
}

std::vector<std::vector<std::string>> TableRows(const Division& div, const LeagueTable& table,
                                                bool shortTab, bool showPoss, bool markAdjusted) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(table.Shown()) + 1);
    rows.push_back(TableTitles(shortTab, showPoss));
    for (int r = 1; r <= table.Shown(); ++r)
        rows.push_back(TableRow(div, table, r, shortTab, showPoss, markAdjusted));
    return rows;
}
