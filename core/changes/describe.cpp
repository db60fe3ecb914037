#include "core/changes/describe.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/division/adjustments.h"
#include "core/division/blocks.h"
#include "core/division/calendarblock.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/namesblock.h"
#include "core/division/statesblock.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/sortrules.h"
#include "core/export/calendarfeeds.h"

namespace {

std::string Name(const Division& div, int team) {
    return div.TeamNameUtf8(team);
}

std::string Fixture(const Division& div, const TMatchRec& m) {
    return Texts::Fill(Texts::translate("ChangeText", "%1 v %2"),
                       {Name(div, m.HomeTeam), Name(div, m.AwayTeam)});
}

// "Result recorded: Avon v Brent".
std::string Titled(const std::string& what, const std::string& subject) {
    return Texts::Fill(Texts::translate("ChangeText", "%1: %2"), {what, subject});
}

// "2-1 (2024-08-12)", or "2-1" without a date.
std::string Score(const TMatchRec& m) {
    std::string text = std::to_string(m.HomeGoals) + "-" + std::to_string(m.AwayGoals);
    if (m.MatchDate != 0) text += " (" + IsoDate(m.MatchDate) + ")";
    return text;
}

std::string Places(const TDivHeader& h) {
    return Texts::Fill(
        Texts::translate("ChangeText", "%1 promoted, %2 in play-offs, %3 relegated"),
        {std::to_string(h.Promoted), std::to_string(h.PlayoffPlaces), std::to_string(h.Relegated)});
}

std::string RuleNames(const std::string& codes) {
    std::string text;
    for (char code : codes) {
        const std::string name = SortRuleTitle(code);
        if (!text.empty()) text += ", ";
        text += !name.empty() ? name : std::string(1, code);
    }
    return text;
}

std::string TeamList(const Division& div, const std::vector<std::uint8_t>& teams) {
    std::string text;
    for (std::uint8_t t : teams) {
        if (!text.empty()) text += ", ";
        text += t >= 1 && t <= div.TeamCount() ? Name(div, t) : std::to_string(t);
    }
    return text;
}

// "-3 points (2024-08-12): reason".
std::string Adjustment(const TAdjustment& a) {
    std::string text = Texts::Fill(Texts::translate("ChangeText", "%1 points"),
                                   {(a.Points > 0 ? "+" : "") + std::to_string(a.Points)});
    if (a.Date != 0) text += " (" + IsoDate(a.Date) + ")";
    if (a.Reason.Length > 0) text = Titled(text, Cp1252ToUtf8(a.Reason.str()));
    return text;
}

// "2024-08-12 15:00", or the date alone without a kick-off; "none" without a date.
std::string Planned(const TCalendarMatch& m) {
    if (m.Date == 0) return Texts::translate("ChangeText", "none");
    std::string text = IsoDate(m.Date);
    if (m.KickOff != NoKickOff) text += " " + KickOffText(m.KickOff);
    return text;
}

// "38 rounds from 2024-08-10 to 2025-05-18".
std::string CalendarSpan(const TCalendar& c) {
    double first = 0, last = 0;
    for (size_t m = 1; m < c.Matches.size(); ++m) {
        const double date = c.Matches[m].Date;
        if (date == 0) continue;
        first = first == 0 || date < first ? date : first;
        last = std::max(last, date);
    }
    const std::string rounds = std::to_string(c.Rounds());
    if (first == 0) return Texts::Fill(Texts::translate("ChangeText", "%1 rounds"), {rounds});
    return Texts::Fill(Texts::translate("ChangeText", "%1 rounds from %2 to %3"),
                       {rounds, IsoDate(first), IsoDate(last)});
}

std::string WithReason(std::string text, const ShortString<StateReasonCapacity>& reason) {
    if (reason.Length > 0) text = Titled(text, Cp1252ToUtf8(reason.str()));
    return text;
}

// "awarded to Avon, 3-0", "void: pitch waterlogged", "postponed from 2024-08-12"; "none".
std::string MatchStateWords(const Division& div, const TMatchState* s) {
    if (!s) return Texts::translate("ChangeText", "none");
    const TMatchRec& rec = div.Match(s->Match);
    switch (s->State) {
        case MatchState::AwardedHome:
        case MatchState::AwardedAway: {
            const int to = s->State == MatchState::AwardedHome ? rec.HomeTeam : rec.AwayTeam;
            const std::string text =
                s->WithScore
                    ? Texts::Fill(Texts::translate("ChangeText", "awarded to %1, %2"),
                                  {Name(div, to), std::to_string(s->HomeGoals) + "-" +
                                                      std::to_string(s->AwayGoals)})
                    : Texts::Fill(Texts::translate("ChangeText", "awarded to %1 without goals"),
                                  {Name(div, to)});
            return WithReason(text, s->Reason);
        }
        case MatchState::Void:
            return WithReason(Texts::translate("ChangeText", "void"), s->Reason);
        case MatchState::Abandoned:
            return WithReason(Texts::translate("ChangeText", "abandoned"), s->Reason);
        case MatchState::Postponed: {
            const std::string text =
                s->OriginalDate != 0
                    ? Texts::Fill(Texts::translate("ChangeText", "postponed from %1"),
                                  {IsoDate(s->OriginalDate)})
                    : Texts::translate("ChangeText", "postponed");
            return WithReason(text, s->Reason);
        }
        case MatchState::Played:
            break;
    }
    return Texts::translate("ChangeText", "none");
}

// "record expunged on 2024-11-02 (club folded)", "record stands".
std::string WithdrawalWords(const TTeamState& w) {
    std::string text = w.Kind == WithdrawalKind::RecordStands
                           ? Texts::translate("ChangeText", "record stands")
                       : w.Kind == WithdrawalKind::ExpungedLeftOut
                           ? Texts::translate("ChangeText", "record expunged, left out")
                           : Texts::translate("ChangeText", "record expunged");
    if (w.Date != 0)
        text = Texts::Fill(Texts::translate("ChangeText", "%1 on %2"), {text, IsoDate(w.Date)});
    if (w.Reason.Length > 0)
        text = Texts::Fill(Texts::translate("ChangeText", "%1 (%2)"),
                           {text, Cp1252ToUtf8(w.Reason.str())});
    return text;
}

// "1 match", "12 matches": one and many are patterns with %1.
std::string Count(size_t n, const char* one, const char* many) {
    return Texts::Fill(Texts::translate("ChangeText", n == 1 ? one : many), {std::to_string(n)});
}

// "1 match", "12 matches".
std::string MatchesCounted(size_t n) {
    return Count(n, QT_TRANSLATE_NOOP("ChangeText", "%1 match"),
                 QT_TRANSLATE_NOOP("ChangeText", "%1 matches"));
}

class Describer {
  public:
    Describer(const Division& before, const Division& after) : b_(before), a_(after) {}

    TChangeText Describe() {
        Header();
        SortRules();
        Matches();
        Teams();
        Adjustments();
        Calendar();
        States();
        OtherBlocks();
        if (parts_.size() == 1) return parts_[0];
        TChangeText joined;
        for (const TChangeText& part : parts_) {
            if (!joined.What.empty()) joined.What += "; ";
            joined.What += part.What;
        }
        return joined;
    }

  private:
    void Add(std::string what, std::string old = {}, std::string now = {}) {
        parts_.push_back({std::move(what), std::move(old), std::move(now)});
    }

    void Header() {
        const TDivHeader& hb = b_.Header;
        const TDivHeader& ha = a_.Header;
        if (b_.TableNameUtf8() != a_.TableNameUtf8())
            Add(Texts::translate("ChangeText", "Table name"), b_.TableNameUtf8(),
                a_.TableNameUtf8());
        if (hb.OwnTeam != ha.OwnTeam)
            Add(Texts::translate("ChangeText", "Own team"), OwnTeam(b_), OwnTeam(a_));
        if (Places(hb) != Places(ha))
            Add(Texts::translate("ChangeText", "Places"), Places(hb), Places(ha));
        if (hb.PointsForWin != ha.PointsForWin)
            Add(Texts::translate("ChangeText", "Points for a win"), std::to_string(hb.PointsForWin),
                std::to_string(ha.PointsForWin));
        // What the header holds beyond the fields above and the sort rules.
        TDivHeader restB = hb, restA = ha;
        for (TDivHeader* h : {&restB, &restA}) {
            h->TableName = {};
            h->OwnTeam = h->Promoted = h->PlayoffPlaces = h->Relegated = h->PointsForWin = 0;
            h->SortRules = {};
        }
        if (restB != restA) Add(Texts::translate("ChangeText", "Division header changed"));
    }

    static std::string OwnTeam(const Division& div) {
        const int t = div.Header.OwnTeam;
        return t >= 1 && t <= div.TeamCount() ? Name(div, t)
                                              : Texts::translate("ChangeText", "none");
    }

    void SortRules() {
        if (b_.SortRules() != a_.SortRules())
            Add(Texts::translate("ChangeText", "Sort rules"), RuleNames(b_.SortRules()),
                RuleNames(a_.SortRules()));
        if (b_.DecidedOrder != a_.DecidedOrder)
            Add(Texts::translate("ChangeText", "Decided order"), TeamList(b_, b_.DecidedOrder),
                TeamList(a_, a_.DecidedOrder));
        rulesSeen_ = b_.SortRules() != a_.SortRules() || b_.DecidedOrder != a_.DecidedOrder;
    }

    enum MatchKind { Recorded, Corrected, Cancelled, Predicted, Other, KindCount };

    void Matches() {
        std::vector<int> changed[KindCount];
        const int count = std::max(b_.MatchCount(), a_.MatchCount());
        for (int m = 1; m <= count; ++m) {
            const TMatchRec& mb = b_.Match(m);
            const TMatchRec& ma = a_.Match(m);
            if (mb == ma && std::memcmp(&mb.MatchDate, &ma.MatchDate, sizeof(double)) == 0)
                continue;
            changed[KindOf(mb, ma)].push_back(m);
        }
        static const char* const Singular[KindCount] = {
            QT_TRANSLATE_NOOP("ChangeText", "Result recorded"),
            QT_TRANSLATE_NOOP("ChangeText", "Result corrected"),
            QT_TRANSLATE_NOOP("ChangeText", "Result cancelled"),
            QT_TRANSLATE_NOOP("ChangeText", "Prediction"),
            QT_TRANSLATE_NOOP("ChangeText", "Match changed")};
        static const char* const Plural[KindCount] = {
            QT_TRANSLATE_NOOP("ChangeText", "Results recorded"),
            QT_TRANSLATE_NOOP("ChangeText", "Results corrected"),
            QT_TRANSLATE_NOOP("ChangeText", "Results cancelled"),
            QT_TRANSLATE_NOOP("ChangeText", "Predictions"),
            QT_TRANSLATE_NOOP("ChangeText", "Matches changed")};
        for (int k = 0; k < KindCount; ++k) {
            if (changed[k].empty()) continue;
            matchesSeen_ = true;
            if (changed[k].size() > 1) {
                Add(Titled(Texts::translate("ChangeText", Plural[k]),
                           MatchesCounted(changed[k].size())));
                continue;
            }
            const int m = changed[k][0];
            const TMatchRec& mb = b_.Match(m);
            const TMatchRec& ma = a_.Match(m);
            const std::string singular = Texts::translate("ChangeText", Singular[k]);
            const std::string what = Titled(singular, Fixture(a_, ma));
            switch (k) {
                case Recorded:
                    Add(what, "", Score(ma));
                    break;
                case Cancelled:
                    Add(what, Score(mb), "");
                    break;
                case Other:
                    Add(Titled(singular, Texts::Fill(Texts::translate("ChangeText", "match %1"),
                                                     {std::to_string(m)})));
                    break;
                default:
                    Add(what, Score(mb), Score(ma));
                    break;
            }
        }
    }

    static MatchKind KindOf(const TMatchRec& b, const TMatchRec& a) {
        if (b.HomeTeam != a.HomeTeam || b.AwayTeam != a.AwayTeam || b.MatchNo != a.MatchNo)
            return Other;
        if (b.Played == 0 && a.Played != 0) return Recorded;
        if (b.Played != 0 && a.Played == 0) return Cancelled;
        return a.Played != 0 ? Corrected : Predicted;
    }

    void Teams() {
        bool totals = false;
        for (int t = 1; t <= MaxTeams; ++t) {
            const TTeamRec& tb = b_.Team(t);
            const TTeamRec& ta = a_.Team(t);
            if (b_.TeamNameUtf8(t) != a_.TeamNameUtf8(t))
                Add(Texts::translate("ChangeText", "Team renamed"), b_.TeamNameUtf8(t),
                    a_.TeamNameUtf8(t));
            else if (tb.GamesPlayed != ta.GamesPlayed || tb.TotalPoints != ta.TotalPoints)
                totals = true;
        }
        // Results move the teams' totals with them; totals alone are a change of their own.
        if (totals && !matchesSeen_) Add(Texts::translate("ChangeText", "Team records changed"));
    }

    void Adjustments() {
        const std::vector<TAdjustment>& lb = b_.Adjustments;
        const std::vector<TAdjustment>& la = a_.Adjustments;
        if (lb == la) return;
        size_t head = 0;
        while (head < lb.size() && head < la.size() && lb[head] == la[head]) ++head;
        size_t tail = 0;
        while (tail < lb.size() - head && tail < la.size() - head &&
               lb[lb.size() - 1 - tail] == la[la.size() - 1 - tail])
            ++tail;
        const size_t goneCount = lb.size() - head - tail;
        const size_t newCount = la.size() - head - tail;
        const auto adjustments = [](size_t n) {
            return Count(n, QT_TRANSLATE_NOOP("ChangeText", "%1 adjustment"),
                         QT_TRANSLATE_NOOP("ChangeText", "%1 adjustments"));
        };
        if (goneCount == 0 && newCount == 1)
            Add(Titled(Texts::translate("ChangeText", "Adjustment added"), Name(a_, la[head].Team)),
                "", Adjustment(la[head]));
        else if (goneCount == 1 && newCount == 0)
            Add(Titled(Texts::translate("ChangeText", "Adjustment removed"),
                       Name(b_, lb[head].Team)),
                Adjustment(lb[head]), "");
        else if (goneCount == 1 && newCount == 1)
            Add(Titled(Texts::translate("ChangeText", "Adjustment changed"),
                       Name(a_, la[head].Team)),
                Adjustment(lb[head]), Adjustment(la[head]));
        else
            Add(Texts::translate("ChangeText", "Points adjustments changed"),
                adjustments(lb.size()), adjustments(la.size()));
    }

    // Made, made again (new rounds), or matches moved to other dates and kick-off times.
    void Calendar() {
        const TCalendar& cb = b_.Calendar;
        const TCalendar& ca = a_.Calendar;
        if (cb == ca) return;
        if (cb.empty() != ca.empty()) {
            if (cb.empty())
                Add(Texts::translate("ChangeText", "Calendar made"), "", CalendarSpan(ca));
            else
                Add(Texts::translate("ChangeText", "Calendar removed"), CalendarSpan(cb), "");
            return;
        }
        std::vector<int> moved;
        bool rounds = cb.Matches.size() != ca.Matches.size() || cb.Plan.Seed != ca.Plan.Seed ||
                      cb.Plan.Scheme != ca.Plan.Scheme || cb.Plan.Apart != ca.Plan.Apart ||
                      cb.Plan.SharedGrounds != ca.Plan.SharedGrounds;
        for (size_t m = 1; !rounds && m < ca.Matches.size(); ++m) {
            if (cb.Matches[m].Round != ca.Matches[m].Round) rounds = true;
            if (Planned(cb.Matches[m]) != Planned(ca.Matches[m])) moved.push_back(int(m));
        }
        if (rounds)
            Add(Texts::translate("ChangeText", "Calendar made again"), CalendarSpan(cb),
                CalendarSpan(ca));
        else if (moved.size() == 1)
            Add(Titled(Texts::translate("ChangeText", "Match moved"),
                       Fixture(a_, a_.Match(moved[0]))),
                Planned(cb.Match(moved[0])), Planned(ca.Match(moved[0])));
        else if (!moved.empty())
            Add(Titled(Texts::translate("ChangeText", "Matches re-dated"),
                       MatchesCounted(moved.size())),
                CalendarSpan(cb), CalendarSpan(ca));
        else
            Add(Texts::translate("ChangeText", "Calendar changed"));
    }

    // A match's state set, changed or taken away; a team withdrawing or its withdrawal taken
    // back; whether awarded matches count in the head-to-head rules.
    void States() {
        const TStates& sb = b_.States;
        const TStates& sa = a_.States;
        if (sb == sa) return;
        std::vector<int> matches;
        for (int m = 1; m <= std::max(b_.MatchCount(), a_.MatchCount()); ++m) {
            const TMatchState* x = sb.OfMatch(m);
            const TMatchState* y = sa.OfMatch(m);
            if ((x == nullptr) != (y == nullptr) || (x && !(*x == *y))) matches.push_back(m);
        }
        if (matches.size() == 1) {
            const int m = matches[0];
            Add(Titled(Texts::translate("ChangeText", "Match state"), Fixture(a_, a_.Match(m))),
                MatchStateWords(b_, sb.OfMatch(m)), MatchStateWords(a_, sa.OfMatch(m)));
        } else if (!matches.empty()) {
            Add(Titled(Texts::translate("ChangeText", "Match states"),
                       MatchesCounted(matches.size())));
        }
        for (int t = 1; t <= MaxTeams; ++t) {
            const TTeamState* x = sb.OfTeam(t);
            const TTeamState* y = sa.OfTeam(t);
            if (!x && !y) continue;
            if (!x)
                Add(Titled(Texts::translate("ChangeText", "Team withdrew"), Name(a_, t)), "",
                    WithdrawalWords(*y));
            else if (!y)
                Add(Titled(Texts::translate("ChangeText", "Withdrawal taken back"), Name(b_, t)),
                    WithdrawalWords(*x), "");
            else if (!(*x == *y))
                Add(Titled(Texts::translate("ChangeText", "Withdrawal changed"), Name(a_, t)),
                    WithdrawalWords(*x), WithdrawalWords(*y));
        }
        if (sb.AwardedInHeadToHead != sa.AwardedInHeadToHead) {
            auto words = [](bool counts) {
                return counts ? Texts::translate("ChangeText", "count")
                              : Texts::translate("ChangeText", "do not count");
            };
            Add(Texts::translate("ChangeText", "Awarded matches in head-to-head"),
                words(sb.AwardedInHeadToHead), words(sa.AwardedInHeadToHead));
        }
    }

    // Blocks described by nothing above, named by their tags.
    void OtherBlocks() {
        for (const BlockCodec* codec : KnownBlockCodecs()) {
            // The names are told as the renames of the table and the teams.
            if (!codec->Encode || codec == &HistoryBlock || codec == &AdjustmentsBlock ||
                codec == &CalendarBlock || codec == &StatesBlock || codec == &NamesBlock)
                continue;
            if (codec->Tag == "RULES" && rulesSeen_) continue;
            std::optional<std::string> pb, pa;
            if (!codec->Encode(b_, pb) || !codec->Encode(a_, pa) || pb == pa) continue;
            Add(Texts::Fill(Texts::translate("ChangeText", "%1 changed"), {BlockName(codec->Tag)}));
        }
    }

    static std::string BlockName(std::string_view tag) {
        static const std::pair<const char*, const char*> Names[] = {
            {"NAMES", QT_TRANSLATE_NOOP("ChangeText", "Names")},
            {"RULES", QT_TRANSLATE_NOOP("ChangeText", "Sort rules")},
        };
        for (const auto& [t, name] : Names)
            if (tag == t) return Texts::translate("ChangeText", name);
        return Texts::Fill(Texts::translate("ChangeText", "%1 block"), {std::string(tag)});
    }

    const Division& b_;
    const Division& a_;
    std::vector<TChangeText> parts_;
    bool matchesSeen_ = false;
    bool rulesSeen_ = false;
};

}  // namespace

TChangeText DescribeChange(const Division& before, const Division& after) {
    return Describer(before, after).Describe();
}
