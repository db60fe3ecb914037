// The calendar block (CALDR), version 1:
//   identity           16 bytes
//   scheme, apart      1 byte each
//   seed               8 bytes (two 4-byte halves, the low one first)
//   first date         8 bytes (a day number; 0 when the calendar has no plan)
//   every              2 bytes
//   dates left out     2-byte count, then each range's first and last day (8 bytes each)
//   shared grounds     1-byte count, then each pair's two team numbers (1 byte each)
//   matches            2-byte count (the division's MatchCount), then for each match in
//                      match-number order its round (2), date (8), kick-off (2, 0xFFFF for
//                      none) and change count (2)
#include "core/division/calendarblock.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/division/calendar.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/translate.h"

namespace {

bool IsDayOrNone(double day) {
    return day == 0 || (day >= 1 && day == std::floor(day) && DecodeDay(day).Year != 0);
}

bool DecodeCalendar(std::string_view payload, Division& div) {
    PayloadReader in(payload);
    TCalendar c;
    const std::string_view identity = in.Bytes(CalendarIdentitySize);
    if (!in.ok()) return false;
    std::copy(identity.begin(), identity.end(), c.Identity.begin());
    const int scheme = in.U8();
    if (scheme != static_cast<int>(SecondHalf::Mirror) &&
        scheme != static_cast<int>(SecondHalf::Apart))
        return false;
    c.Plan.Scheme = static_cast<SecondHalf>(scheme);
    c.Plan.Apart = in.U8();
    const std::uint64_t low = in.U32();
    c.Plan.Seed = low | static_cast<std::uint64_t>(in.U32()) << 32;
    c.Plan.Dates.First = in.Double();
    c.Plan.Dates.Every = in.U16();
    if (!IsDayOrNone(c.Plan.Dates.First) || c.Plan.Dates.Every < 1 || c.Plan.Dates.Every > MaxEvery)
        return false;
    for (int n = in.U16(); n > 0 && in.ok(); --n) {
        const DateRange r{in.Double(), in.Double()};
        if (r.From == 0 || !IsDayOrNone(r.From) || !IsDayOrNone(r.To) || r.To < r.From)
            return false;
        c.Plan.Dates.LeftOut.push_back(r);
    }
    std::vector<bool> sharing(static_cast<size_t>(div.TeamCount() + 1), false);
    for (int n = in.U8(); n > 0 && in.ok(); --n) {
        const GroundShare g{in.U8(), in.U8()};
        for (int t : {g.First, g.Second}) {
            if (t < 1 || t > div.TeamCount() || sharing[static_cast<size_t>(t)]) return false;
            sharing[static_cast<size_t>(t)] = true;
        }
        c.Plan.SharedGrounds.push_back(g);
    }
    if (in.U16() != div.MatchCount()) return false;
    c.Matches.resize(static_cast<size_t>(div.MatchCount() + 1));
    for (int m = 1; m <= div.MatchCount() && in.ok(); ++m) {
        TCalendarMatch& match = c.Match(m);
        match.Round = in.U16();
        match.Date = in.Double();
        match.KickOff = in.U16();
        match.Changes = in.U16();
        if (match.Round > MaxRound || !IsDayOrNone(match.Date) ||
            (match.KickOff != NoKickOff && match.KickOff >= MinutesPerDay))
            return false;
    }
    if (!in.AtEnd()) return false;
    div.Calendar = std::move(c);
    return true;
}

Outcome EncodeCalendar(const Division& div, std::optional<std::string>& payload) {
    const TCalendar& c = div.Calendar;
    if (c.empty()) return Outcome::Success();
    if (static_cast<int>(c.Matches.size()) != div.MatchCount() + 1 ||
        c.Plan.Dates.LeftOut.size() > 0xFFFF || c.Plan.SharedGrounds.size() > 0xFF)
        return Outcome::Failure(Texts::translate(
            "DivisionFile",
            "This division cannot be saved: its calendar does not fit its matches."));
    PayloadWriter out;
    out.Bytes(
        std::string_view(reinterpret_cast<const char*>(c.Identity.data()), c.Identity.size()));
    out.U8(static_cast<std::uint8_t>(c.Plan.Scheme));
    out.U8(static_cast<std::uint8_t>(c.Plan.Apart));
    out.U32(static_cast<std::uint32_t>(c.Plan.Seed));
    out.U32(static_cast<std::uint32_t>(c.Plan.Seed >> 32));
    out.Double(c.Plan.Dates.First);
    out.U16(static_cast<std::uint16_t>(c.Plan.Dates.Every));
    out.U16(static_cast<std::uint16_t>(c.Plan.Dates.LeftOut.size()));
    for (const DateRange& r : c.Plan.Dates.LeftOut) {
        out.Double(r.From);
        out.Double(r.To);
    }
    out.U8(static_cast<std::uint8_t>(c.Plan.SharedGrounds.size()));
    for (const GroundShare& g : c.Plan.SharedGrounds) {
        out.U8(static_cast<std::uint8_t>(g.First));
        out.U8(static_cast<std::uint8_t>(g.Second));
    }
    out.U16(static_cast<std::uint16_t>(div.MatchCount()));
    for (int m = 1; m <= div.MatchCount(); ++m) {
        const TCalendarMatch& match = c.Match(m);
        out.U16(match.Round);
        out.Double(match.Date);
        out.U16(match.KickOff);
        out.U16(match.Changes);
    }
    payload = out.Take();
    return Outcome::Success();
}

}  // namespace

const BlockCodec CalendarBlock{CalendarTag, CalendarVersion, DecodeCalendar, EncodeCalendar,
                               [](Division& div) { div.Calendar = {}; }};
