#include "core/export/calendarfeeds.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "core/calendar/calendaredits.h"
#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/counted.h"
#include "core/export/exporttext.h"
#include "core/states/statetexts.h"

namespace {

std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// YYYY-MM-DD; empty for no date.
std::string DateText(double day) {
    return DecodeDay(day).Year != 0 ? IsoDate(day) : std::string();
}

// YYYYMMDD, as iCalendar writes a date; empty for no date.
std::string IcsDate(double day) {
    std::string date = DateText(day);
    std::erase(date, '-');
    return date;
}

std::string Name(const Division& div, int team) {
    return div.TeamNameUtf8(team);
}

std::string Score(const TMatchRec& m) {
    return std::to_string(m.HomeGoals) + "-" + std::to_string(m.AwayGoals);
}

// The score of a match as it counts: its result's, or an award's ("3-0", or "W-L" without
// goals); empty for a match not played.
std::string CountedScore(const TMatchRec& m, const CountedMatch& c) {
    if (c.How == Counting::Awarded)
        return c.WithGoals ? std::to_string(c.HomeGoals) + "-" + std::to_string(c.AwayGoals)
                           : (c.Outcome == HomeWin ? "W-L" : "L-W");
    return m.Played != 0 ? Score(m) : std::string();
}

// iCalendar TEXT: backslash, semicolon, comma and line breaks escaped.
std::string IcsText(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// A content line folded at 75 octets (a continuation line begins with a space), never inside
// a UTF-8 sequence, ended by CR LF.
void AppendFolded(std::string& out, const std::string& line) {
    size_t at = 0;
    size_t room = 75;
    while (line.size() - at > room) {
        size_t cut = at + room;
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line, at, cut - at);
        out += "\r\n ";
        at = cut;
        room = 74;
    }
    out.append(line, at, std::string::npos);
    out += "\r\n";
}

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string KickOffText(std::uint16_t kickOff) {
    if (kickOff >= MinutesPerDay) return std::string();
    return TwoDigits(kickOff / 60) + ":" + TwoDigits(kickOff % 60);
}

bool ReadKickOff(const std::string& text, std::uint16_t& kickOff) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 1 || colon > 2 || text.size() != colon + 3)
        return false;
    int hours = 0;
    int minutes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == colon) continue;
        if (text[i] < '0' || text[i] > '9') return false;
        int& part = i < colon ? hours : minutes;
        part = part * 10 + (text[i] - '0');
    }
    if (hours > 23 || minutes > 59) return false;
    kickOff = static_cast<std::uint16_t>(hours * 60 + minutes);
    return true;
}

std::string FixturesCsv(const Division& div, int round, int team) {
    // Read by other programs: English whatever the program speaks.
    const TextLanguage english("en");
    const bool states = !div.States.NoneSet();
    const MatchCounter counter(div);
    std::string out = states ? "Round,Match,Date,Time,Home,Away,Score,State\n"
                             : "Round,Match,Date,Time,Home,Away,Score\n";
    for (int m : CalendarSelection(div, round, team)) {
        const TMatchRec& rec = div.Match(m);
        const TCalendarMatch& planned = div.Calendar.Match(m);
        const CountedMatch c = states ? counter.At(m) : CountedMatch{};
        std::vector<std::string> fields = {
            planned.Round != 0 ? std::to_string(planned.Round) : std::string(),
            std::to_string(m),
            DateText(planned.Date),
            KickOffText(planned.KickOff),
            Name(div, rec.HomeTeam),
            Name(div, rec.AwayTeam),
            CountedScore(rec, c)};
        if (states) fields.push_back(MatchStateText(div, m, c));
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            out += CsvField(fields[i]);
        }
        out += '\n';
    }
    return out;
}

std::string CalendarICalendar(const Division& div, int round, int team, std::int64_t nowUtc) {
    // Read by other programs: English whatever the program speaks.
    const TextLanguage english("en");
    const std::string table = div.TableNameUtf8();
    std::string identity;
    for (std::uint8_t b : div.Calendar.Identity) {
        static const char hex[] = "0123456789abcdef";
        identity += hex[b >> 4];
        identity += hex[b & 15];
    }
    const std::time_t now = static_cast<std::time_t>(nowUtc);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    std::string out;
    auto line = [&](const std::string& text) { AppendFolded(out, text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tablewick//Tablewick " TABLEWICK_VERSION "//EN");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    line("X-WR-CALNAME:" + IcsText(team != 0 ? table + ": " + Name(div, team) : table));
    const bool states = !div.States.NoneSet();
    const MatchCounter counter(div);
    for (int m : CalendarSelection(div, round, team)) {
        const TMatchRec& rec = div.Match(m);
        const TCalendarMatch& planned = div.Calendar.Match(m);
        const std::string date = IcsDate(planned.Date);
        if (date.empty()) continue;
        line("BEGIN:VEVENT");
        line("UID:" + identity + "-" + std::to_string(m) + "@tablewick");
        line(std::string("DTSTAMP:") + stamp);
        if (planned.KickOff < MinutesPerDay) {
            line("DTSTART:" + date + "T" + TwoDigits(planned.KickOff / 60) +
                 TwoDigits(planned.KickOff % 60) + "00");
            line("DURATION:PT2H");
        } else {
            line("DTSTART;VALUE=DATE:" + date);
        }
        line("SEQUENCE:" + std::to_string(planned.Changes));
        line("SUMMARY:" + IcsText(Name(div, rec.HomeTeam) + " v " + Name(div, rec.AwayTeam)));
        std::string description = table;
        if (planned.Round != 0) description += ", round " + std::to_string(planned.Round);
        const CountedMatch c = states ? counter.At(m) : CountedMatch{};
        const std::string score = CountedScore(rec, c);
        if (!score.empty()) description += ", result " + score;
        // A match with a state says it; one that is not to be played is cancelled.
        if (c.Mark != StateMark::None) description += ", " + MatchStateText(div, m, c);
        line("DESCRIPTION:" + IcsText(description));
        if (c.How == Counting::Nowhere) line("STATUS:CANCELLED");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

std::string CalendarJson(const Division& div, int round, int team) {
    // Read by other programs: English whatever the program speaks.
    const TextLanguage english("en");
    std::string out = "{\n  \"name\": " + JsonString(div.TableNameUtf8()) + ",\n  \"matches\": [";
    bool first = true;
    for (int m : CalendarSelection(div, round, team)) {
        const TMatchRec& rec = div.Match(m);
        const TCalendarMatch& planned = div.Calendar.Match(m);
        out += first ? "\n" : ",\n";
        first = false;
        out += "    {";
        std::vector<std::string> fields;
        if (planned.Round != 0)
            fields.push_back("\"round\": " +
                             JsonString("Matchday " + std::to_string(planned.Round)));
        const std::string date = DateText(rec.Played != 0 ? rec.MatchDate : planned.Date);
        if (!date.empty()) fields.push_back("\"date\": " + JsonString(date));
        if (planned.KickOff < MinutesPerDay)
            fields.push_back("\"time\": " + JsonString(KickOffText(planned.KickOff)));
        fields.push_back("\"team1\": " + JsonString(Name(div, rec.HomeTeam)));
        fields.push_back("\"team2\": " + JsonString(Name(div, rec.AwayTeam)));
        if (rec.Played != 0)
            fields.push_back("\"score\": {\"ft\": [" + std::to_string(rec.HomeGoals) + ", " +
                             std::to_string(rec.AwayGoals) + "]}");
        for (size_t i = 0; i < fields.size(); ++i) out += (i > 0 ? ", " : "") + fields[i];
        out += "}";
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}
