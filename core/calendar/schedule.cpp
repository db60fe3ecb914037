#include "core/calendar/schedule.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "core/calendar/seedrandom.h"
#include "core/division/translate.h"

// Every schedule is drawn from one single round robin on positions 0..N-1 (the circle: for an
// even N, position N-1 stays put while the others turn). Its home and away sides make every
// position alternate round by round, so that read as a ring each position has exactly one
// break (two home or two away games running). A half is that ring cut open at some round and
// read forwards or backwards; cutting where two positions have their break leaves the fewest
// breaks a half allows (N - 2 for an even N, none for an odd N). The second half is the same
// rounds played the other way round, in the same order (the mirror) or in another. The teams
// are placed on the positions by the seed.

namespace {

struct BaseRounds {
    int Teams = 0;
    int Half = 0;
    // Side[r][x]: +1 when position x is at home in base round r, -1 away, 0 without a game.
    std::vector<std::vector<std::int8_t>> Side;
    std::vector<std::vector<std::uint8_t>> Opponent;
    // Opposite[x][y]: x and y are never both at home (nor both away) in a round.
    std::vector<std::vector<bool>> Opposite;
};

BaseRounds MakeBase(int teams) {
    BaseRounds base;
    base.Teams = teams;
    const bool even = teams % 2 == 0;
    const int turning = even ? teams - 1 : teams;
    base.Half = turning;
    base.Side.assign(static_cast<size_t>(turning), std::vector<std::int8_t>(teams, 0));
    base.Opponent.assign(static_cast<size_t>(turning), std::vector<std::uint8_t>(teams, 0));
    for (int r = 0; r < turning; ++r) {
        auto game = [&](int home, int away) {
            base.Side[r][home] = 1;
            base.Side[r][away] = -1;
            base.Opponent[r][home] = static_cast<std::uint8_t>(away);
            base.Opponent[r][away] = static_cast<std::uint8_t>(home);
        };
        if (even) {
            if (r % 2 == 0)
                game(r, teams - 1);
            else
                game(teams - 1, r);
        }
        for (int i = 1; i <= (turning - 1) / 2; ++i) {
            const int plus = (r + i) % turning;
            const int minus = (r - i + turning) % turning;
            if (i % 2 == 1)
                game(plus, minus);
            else
                game(minus, plus);
        }
    }
    base.Opposite.assign(static_cast<size_t>(teams), std::vector<bool>(teams, false));
    for (int x = 0; x < teams; ++x)
        for (int y = 0; y < teams; ++y) {
            bool opposite = x != y;
            for (int r = 0; r < turning && opposite; ++r)
                if (base.Side[r][x] * base.Side[r][y] > 0) opposite = false;
            base.Opposite[x][y] = opposite;
        }
    return base;
}

// One way of laying the base rounds over a cycle: the base round of each round of the first
// half, and of each round of the second half (played the other way round).
struct Layout {
    std::vector<int> First;
    std::vector<int> Second;
    int Breaks = 0;   // in the first and the second half
    int Triples = 0;  // three home or three away games running, over the season
};

bool Fewer(const Layout& a, const Layout& b) {
    return a.Triples != b.Triples ? a.Triples < b.Triples : a.Breaks < b.Breaks;
}

// Counts the breaks within the halves and the runs of three over `cycles` cycles. With `beat`,
// stops (and returns false) as soon as the layout cannot have fewer than it.
bool Measure(const BaseRounds& base, int cycles, Layout& layout, const Layout* beat = nullptr) {
    layout.Breaks = 0;
    layout.Triples = 0;
    const int h = base.Half;
    for (int x = 0; x < base.Teams; ++x) {
        int last = 0;
        int run = 0;
        for (int c = 0; c < cycles; ++c) {
            for (int half = 0; half < 2; ++half) {
                const std::vector<int>& order = half == 0 ? layout.First : layout.Second;
                const int sign = half == 0 ? 1 : -1;
                int lastInHalf = 0;
                for (int k = 0; k < h; ++k) {
                    const int side = base.Side[order[k]][x] * sign;
                    if (side == 0) continue;
                    if (c == 0 && side == lastInHalf) ++layout.Breaks;
                    lastInHalf = side;
                    run = side == last ? run + 1 : 1;
                    last = side;
                    if (run >= 3) ++layout.Triples;
                }
            }
        }
        if (beat && !Fewer(layout, *beat)) return false;
    }
    return true;
}

// The first halves with the fewest breaks, fewest runs of three (in the mirrored season)
// first, equals in the seed's order.
std::vector<Layout> FirstHalves(const BaseRounds& base, int cycles, SeedRandom& random) {
    const int h = base.Half;
    std::vector<Layout> all;
    for (int backwards = 0; backwards < 2; ++backwards) {
        for (int cut = 0; cut < h; ++cut) {
            Layout layout;
            for (int k = 0; k < h; ++k)
                layout.First.push_back(backwards ? (cut - k + h) % h : (cut + k) % h);
            layout.Second = layout.First;
            Measure(base, cycles, layout);
            all.push_back(std::move(layout));
        }
    }
    const int fewest =
        std::min_element(all.begin(), all.end(), [](const Layout& a, const Layout& b) {
            return a.Breaks < b.Breaks;
        })->Breaks;
    std::erase_if(all, [&](const Layout& l) { return l.Breaks != fewest; });
    random.Shuffle(all);
    std::stable_sort(all.begin(), all.end(),
                     [](const Layout& a, const Layout& b) { return a.Triples < b.Triples; });
    return all;
}

// The orders of the second half other than the mirror: the half turned on by d rounds; the
// half cut into blocks of `length` rounds each turned on by `step`; a stretch of two to four
// rounds turned on or reversed.
std::vector<std::vector<int>> SecondHalfOrders(int h) {
    std::vector<std::vector<int>> orders;
    for (int d = 1; d < h; ++d) {
        std::vector<int> order;
        for (int q = 0; q < h; ++q) order.push_back((q + d) % h);
        orders.push_back(std::move(order));
    }
    for (int length = 2; length < h; ++length) {
        for (int step = 1; step < length; ++step) {
            std::vector<int> order;
            for (int start = 0; start < h; start += length) {
                const int size = std::min(length, h - start);
                for (int q = 0; q < size; ++q)
                    order.push_back(size == length ? start + (q + step) % length : start + q);
            }
            orders.push_back(std::move(order));
        }
    }
    // One short stretch of the half turned on or reversed, the rest as in the first half.
    for (int start = 0; start < h; ++start)
        for (int length = 2; length <= 4 && start + length <= h; ++length)
            for (int step = 1; step <= length; ++step) {
                std::vector<int> order(static_cast<size_t>(h));
                std::iota(order.begin(), order.end(), 0);
                for (int q = 0; q < length; ++q)
                    order[start + q] =
                        step < length ? start + (q + step) % length : start + length - 1 - q;
                if (length == 2 && step == 2) continue;  // the same as turning it on by one
                orders.push_back(std::move(order));
            }
    return orders;
}

// Layouts with another order of the second half, a pair's meetings at least `apart` rounds
// apart (across the cycles too). With `all`, every one, fewest runs of three and then fewest
// breaks first, equals in the seed's order; otherwise the best one met in the seed's order,
// stopping at one without runs of three and with at most three breaks more than the first
// half, or after `MaxTries` layouts.
constexpr int MaxTries = 3000;

std::vector<Layout> ApartLayouts(const BaseRounds& base, int cycles, int apart,
                                 const std::vector<Layout>& firsts, bool all, SeedRandom& random) {
    const int h = base.Half;
    std::vector<std::vector<int>> orders = SecondHalfOrders(h);
    std::erase_if(orders, [&](const std::vector<int>& order) {
        for (int q = 0; q < h; ++q) {
            const int p = order[q];  // the pair met at position p of the first half
            if (h + q - p < apart || (cycles > 1 && h - q + p < apart)) return true;
        }
        return false;
    });
    std::vector<std::pair<int, int>> tries;  // first half, order
    for (size_t f = 0; f < firsts.size(); ++f)
        for (size_t o = 0; o < orders.size(); ++o)
            tries.push_back({static_cast<int>(f), static_cast<int>(o)});
    random.Shuffle(tries);
    std::vector<Layout> layouts;
    int measured = 0;
    for (const auto& [f, o] : tries) {
        if (!all && ++measured > MaxTries) break;
        Layout layout;
        layout.First = firsts[f].First;
        for (int q = 0; q < h; ++q) layout.Second.push_back(layout.First[orders[o][q]]);
        if (layout.Second == layout.First) continue;
        const Layout* kept = all || layouts.empty() ? nullptr : &layouts.front();
        if (!Measure(base, cycles, layout, kept)) continue;
        // The second half seldom has as few breaks as the first; a few more will do.
        const bool best = layout.Triples == 0 && layout.Breaks <= firsts[f].Breaks + 3;
        if (kept)
            layouts.front() = std::move(layout);
        else
            layouts.push_back(std::move(layout));
        if (!all && best) break;
    }
    std::stable_sort(layouts.begin(), layouts.end(), Fewer);
    return layouts;
}

// A fixed match as a demand on the positions: the home team on a position that is on `side`
// in base round `base`, the away team on its opponent.
struct Demand {
    int Home = 0;
    int Away = 0;
    int Base = 0;
    int Side = 0;
};

// Places teams 1..N on positions, keeping the demands and the shared grounds; false when no
// placement does (or the search runs out of `budget`).
class Placement {
  public:
    Placement(const BaseRounds& base, const std::vector<Demand>& demands,
              const std::vector<GroundShare>& grounds, SeedRandom& random, long& budget)
        : base_(base), grounds_(grounds), budget_(budget) {
        const int n = base.Teams;
        position_.assign(static_cast<size_t>(n + 1), -1);
        taken_.assign(static_cast<size_t>(n), false);
        choices_.resize(static_cast<size_t>(n + 1));
        for (int t = 1; t <= n; ++t) {
            std::vector<int>& c = choices_[static_cast<size_t>(t)];
            c.resize(static_cast<size_t>(n));
            std::iota(c.begin(), c.end(), 0);
            random.Shuffle(c);
        }
        // Teams tied by demands or grounds are placed one after another, so that each after
        // the first of a group is fixed by one already placed.
        std::vector<std::vector<int>> links(static_cast<size_t>(n + 1));
        demandsOf_.resize(static_cast<size_t>(n + 1));
        for (const Demand& d : demands) {
            links[d.Home].push_back(d.Away);
            links[d.Away].push_back(d.Home);
            demandsOf_[d.Home].push_back(&d);
            demandsOf_[d.Away].push_back(&d);
        }
        for (const GroundShare& g : grounds) {
            links[g.First].push_back(g.Second);
            links[g.Second].push_back(g.First);
        }
        std::vector<int> teams(static_cast<size_t>(n));
        std::iota(teams.begin(), teams.end(), 1);
        random.Shuffle(teams);
        std::stable_sort(teams.begin(), teams.end(),
                         [&](int a, int b) { return links[a].size() > links[b].size(); });
        std::vector<bool> queued(static_cast<size_t>(n + 1), false);
        for (int start : teams) {
            if (queued[start]) continue;
            queued[start] = true;
            size_t next = order_.size();
            order_.push_back(start);
            while (next < order_.size())
                for (int linked : links[order_[next++]])
                    if (!queued[linked]) {
                        queued[linked] = true;
                        order_.push_back(linked);
                    }
        }
    }

    bool Run() { return Place(0); }
    // The team on each position.
    std::vector<int> TeamAt() const {
        std::vector<int> at(static_cast<size_t>(base_.Teams), 0);
        for (int t = 1; t <= base_.Teams; ++t) at[position_[t]] = t;
        return at;
    }

  private:
    bool Fits(int team, int x) {
        if (taken_[x]) return false;
        budget_ -= static_cast<long>(demandsOf_[team].size());
        for (const Demand* demand : demandsOf_[team]) {
            const Demand& d = *demand;
            if (d.Home == team) {
                if (base_.Side[d.Base][x] != d.Side) return false;
                const int away = position_[d.Away];
                if (away >= 0 && base_.Opponent[d.Base][x] != away) return false;
            } else {
                if (base_.Side[d.Base][x] != -d.Side) return false;
                const int home = position_[d.Home];
                if (home >= 0 && base_.Opponent[d.Base][x] != home) return false;
            }
        }
        for (const GroundShare& g : grounds_) {
            const int other = g.First == team ? g.Second : g.Second == team ? g.First : 0;
            if (other != 0 && position_[other] >= 0 && !base_.Opposite[x][position_[other]])
                return false;
        }
        return true;
    }

    bool Place(size_t i) {
        if (i == order_.size()) return true;
        if (--budget_ < 0) return false;
        const int team = order_[i];
        for (int x : choices_[team]) {
            if (!Fits(team, x)) continue;
            position_[team] = x;
            taken_[x] = true;
            if (Place(i + 1)) return true;
            position_[team] = -1;
            taken_[x] = false;
            if (budget_ < 0) return false;
        }
        return false;
    }

    const BaseRounds& base_;
    const std::vector<GroundShare>& grounds_;
    std::vector<std::vector<const Demand*>> demandsOf_;
    long& budget_;
    std::vector<int> position_;  // by team; -1 while not placed
    std::vector<bool> taken_;
    std::vector<std::vector<int>> choices_;
    std::vector<int> order_;
};

// Places teams 1..N on positions with nothing fixed: the teams of each shared ground on two
// opposite positions, everyone else anywhere. Returns the team on each position.
std::vector<int> PlaceFreely(const BaseRounds& base, const std::vector<GroundShare>& grounds,
                             SeedRandom& random) {
    const int n = base.Teams;
    std::vector<std::pair<int, int>> opposite;
    std::vector<bool> paired(static_cast<size_t>(n), false);
    for (int x = 0; x < n; ++x)
        for (int y = x + 1; y < n && !paired[x]; ++y)
            if (!paired[y] && base.Opposite[x][y]) {
                paired[x] = paired[y] = true;
                opposite.push_back({x, y});
            }
    random.Shuffle(opposite);
    std::vector<int> teamAt(static_cast<size_t>(n), 0);
    std::vector<bool> placed(static_cast<size_t>(n + 1), false);
    for (size_t g = 0; g < grounds.size() && g < opposite.size(); ++g) {
        auto [x, y] = opposite[g];
        if (random.Below(2) == 1) std::swap(x, y);
        teamAt[x] = grounds[g].First;
        teamAt[y] = grounds[g].Second;
        placed[grounds[g].First] = placed[grounds[g].Second] = true;
    }
    std::vector<int> rest;
    for (int t = 1; t <= n; ++t)
        if (!placed[t]) rest.push_back(t);
    random.Shuffle(rest);
    for (int x = 0, i = 0; x < n; ++x)
        if (teamAt[x] == 0) teamAt[x] = rest[static_cast<size_t>(i++)];
    return teamAt;
}

// The fixtures by cycle, home and away team; 0 where the list has none.
struct FixtureIndex {
    int Cycles = 0;
    std::vector<int> Match;  // [(cycle * 25 + home) * 25 + away]
    std::vector<int> CycleOf;
    int& At(int cycle, int home, int away) {
        return Match[static_cast<size_t>((cycle * (MaxTeams + 1) + home) * (MaxTeams + 1) + away)];
    }
};

bool IndexFixtures(const Division& div, FixtureIndex& index) {
    const int n = div.TeamCount();
    const int pairs = n * (n - 1);
    if (pairs <= 0 || div.MatchCount() % pairs != 0) return false;
    index.Cycles = div.MatchCount() / pairs;
    if (index.Cycles < 1 || index.Cycles > 2) return false;
    index.Match.assign(static_cast<size_t>(index.Cycles * (MaxTeams + 1) * (MaxTeams + 1)), 0);
    index.CycleOf.assign(static_cast<size_t>(div.MatchCount() + 1), 0);
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TMatchRec& rec = div.Match(m);
        if (rec.HomeTeam < 1 || rec.HomeTeam > n || rec.AwayTeam < 1 || rec.AwayTeam > n ||
            rec.HomeTeam == rec.AwayTeam)
            return false;
        int cycle = 0;
        while (cycle < index.Cycles && index.At(cycle, rec.HomeTeam, rec.AwayTeam) != 0) ++cycle;
        if (cycle == index.Cycles) return false;
        index.At(cycle, rec.HomeTeam, rec.AwayTeam) = m;
        index.CycleOf[m] = cycle;
    }
    return true;
}

constexpr char FixtureListMessage[] = QT_TRANSLATE_NOOP(
    "Calendar",
    "The fixtures of this division are not every pair of teams once at home and once away in "
    "each cycle, so no calendar can be made for them.");
constexpr char FixedMessage[] = QT_TRANSLATE_NOOP(
    "Calendar",
    "The results already played do not fit a calendar with these options: the matches played "
    "would have to move to other rounds.");

}  // namespace

int RoundsPerHalf(int teams) {
    return teams % 2 == 0 ? teams - 1 : teams;
}

int MaxApart(int teams) {
    return RoundsPerHalf(teams) - 1;
}

Outcome MakeSchedule(const Division& div, const ScheduleOptions& options,
                     const std::vector<FixedRound>& fixed, Schedule& out) {
    const int n = div.TeamCount();
    FixtureIndex index;
    if (n < 2 || n > MaxTeams || !IndexFixtures(div, index))
        return Outcome::Failure(Texts::translate("Calendar", FixtureListMessage));
    const int h = RoundsPerHalf(n);
    const int cycles = index.Cycles;
    if (options.Scheme == SecondHalf::Apart && (options.Apart < 1 || options.Apart > MaxApart(n)))
        return Outcome::Failure(Texts::Fill(
            Texts::translate("Calendar",
                             "With %1 teams the meetings of a pair can be 1 to %2 rounds apart."),
            {std::to_string(n), std::to_string(MaxApart(n))}));
    std::vector<int> grounds(static_cast<size_t>(n + 1), 0);
    for (const GroundShare& g : options.SharedGrounds) {
        if (g.First < 1 || g.First > n || g.Second < 1 || g.Second > n || g.First == g.Second)
            return Outcome::Failure(Texts::translate(
                "Calendar", "A ground is shared by two different teams of the division."));
        if (++grounds[g.First] > 1 || ++grounds[g.Second] > 1)
            return Outcome::Failure(Texts::translate(
                "Calendar", "A team can share its ground with one other team only."));
    }
    const int rounds = cycles * 2 * h;
    for (const FixedRound& f : fixed)
        if (f.Match < 1 || f.Match > div.MatchCount() || f.Round < 1 || f.Round > rounds ||
            (f.Round - 1) / (2 * h) != index.CycleOf[f.Match])
            return Outcome::Failure(Texts::translate("Calendar", FixedMessage));

    SeedRandom random(options.Seed);
    const BaseRounds base = MakeBase(n);
    std::vector<Layout> layouts = FirstHalves(base, cycles, random);
    if (options.Scheme == SecondHalf::Apart) {
        layouts = ApartLayouts(base, cycles, options.Apart, layouts, !fixed.empty(), random);
    }
    // The whole season the other way round is as good; the seed picks which comes first.
    const bool flipFirst = random.Below(2) == 1;

    // Layouts that place the fixed matches' rounds alike fit or fail alike.
    std::map<std::vector<int>, std::vector<int>> tried;
    long budget = 50'000'000;
    for (const Layout& layout : layouts) {
        for (int f = 0; f < 2; ++f) {
            const int flip = (f == 1) != flipFirst ? -1 : 1;
            std::vector<Demand> demands;
            std::vector<int> signature;
            for (const FixedRound& fr : fixed) {
                const int k = (fr.Round - 1) % (2 * h);
                const bool second = k >= h;
                const TMatchRec& rec = div.Match(fr.Match);
                demands.push_back({rec.HomeTeam, rec.AwayTeam,
                                   second ? layout.Second[k - h] : layout.First[k],
                                   (second ? -1 : 1) * flip});
                signature.push_back(demands.back().Base * 2 + (demands.back().Side > 0));
            }
            auto known = tried.find(signature);
            if (known == tried.end() && fixed.empty()) {
                known = tried.emplace(signature, PlaceFreely(base, options.SharedGrounds, random))
                            .first;
            } else if (known == tried.end()) {
                Placement placement(base, demands, options.SharedGrounds, random, budget);
                const bool placed = placement.Run();
                if (budget < 0) return Outcome::Failure(Texts::translate("Calendar", FixedMessage));
                known = tried.emplace(signature, placed ? placement.TeamAt() : std::vector<int>())
                            .first;
            }
            const std::vector<int>& teamAt = known->second;
            if (teamAt.empty()) continue;
            out.Rounds = rounds;
            out.RoundOfMatch.assign(static_cast<size_t>(div.MatchCount() + 1), 0);
            for (int c = 0; c < cycles; ++c)
                for (int half = 0; half < 2; ++half)
                    for (int k = 0; k < h; ++k) {
                        const int b = half == 0 ? layout.First[k] : layout.Second[k];
                        const int sign = (half == 0 ? 1 : -1) * flip;
                        const int round = c * 2 * h + half * h + k + 1;
                        for (int x = 0; x < n; ++x) {
                            if (base.Side[b][x] * sign != 1) continue;
                            const int home = teamAt[x];
                            const int away = teamAt[base.Opponent[b][x]];
                            out.RoundOfMatch[index.At(c, home, away)] = round;
                        }
                    }
            return Outcome::Success();
        }
    }
    return Outcome::Failure(Texts::translate("Calendar", FixedMessage));
}
