// Football.TXT: a "= Name Season" heading, round lines, date lines and match lines.

#include <array>
#include <cctype>

#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/import/readers.h"
#include "core/import/sourcetext.h"
#include "core/results/resultentry.h"

namespace {

// Strips spaces only; tabs have become spaces in Line before this is called. The result points
// into the same characters as the argument.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of UTF-8 letters are where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 1 to 12, or 0.
int MonthOf(std::string_view word) {
    static constexpr std::array<const char*, 12> Short = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    static constexpr std::array<const char*, 12> Long = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    const std::string w = Lower(word);
    // The whole word must match, so "Mar" and "March" give 3 while "Marches" gives 0.
    for (size_t m = 0; m < 12; ++m)
        if (w == Short[m] || w == Long[m]) return static_cast<int>(m) + 1;
    if (w == "sept") return 9;
    return 0;
}

// 0 (Monday) to 6, or -1.
int WeekdayOf(std::string_view word) {
    static constexpr std::array<const char*, 7> Short = {"mon", "tue", "wed", "thu",
                                                         "fri", "sat", "sun"};
    static constexpr std::array<const char*, 7> Long = {
        "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    std::string w = Lower(word);
    if (!w.empty() && w.back() == ',') w.pop_back();
    for (size_t d = 0; d < 7; ++d)
        if (w == Short[d] || w == Long[d]) return static_cast<int>(d);
    if (w == "tues") return 1;
    if (w == "thur" || w == "thurs") return 3;
    return -1;
}

// In the order of WeekdayOf's results, 0 for Monday, since ReadDateLine uses such a number as the
// index.
constexpr const char* WeekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};

// The two calendar years a season touches. They are equal when the heading names a single year.
struct Season {
    int FirstYear = 0;  // 0: the heading names none
    int SecondYear = 0;
};

// "2016/17", "2016-17", "2016/2017" or "2016" at the end of the heading.
Season SeasonOf(std::string_view heading) {
    Season season;
    for (size_t i = 0; i + 4 <= heading.size(); ++i) {
        if (!(IsDigit(heading[i]) && IsDigit(heading[i + 1]) && IsDigit(heading[i + 2]) &&
              IsDigit(heading[i + 3])))
            continue;
        // Together with the test after the fourth digit this accepts only a run of exactly four
        // digits, so no part of "12016" is taken for a year.
        if (i > 0 && IsDigit(heading[i - 1])) continue;
        size_t end = i + 4;
        if (end < heading.size() && IsDigit(heading[end])) continue;
        season.FirstYear = std::stoi(std::string(heading.substr(i, 4)));
        season.SecondYear = season.FirstYear;
        if (end + 1 < heading.size() && (heading[end] == '/' || heading[end] == '-')) {
            size_t digits = 0;
            while (end + 1 + digits < heading.size() && IsDigit(heading[end + 1 + digits]))
                ++digits;
            // The digits after the separator are only counted, not read: for "2016/17" there are
            // two, and the second year is 2016 + 1. With one or three digits both years stay the
            // same.
            if (digits == 2 || digits == 4) season.SecondYear = season.FirstYear + 1;
        }
    }
    return season;
}

// Splits at spaces, slashes and commas, and a run of them gives no empty word: "Sat Aug/13"
// becomes "Sat", "Aug", "13". The words point into text and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '/' || text[i] == ',')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '/' && text[i] != ',') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// No means the line is something else and Line goes on to try a round or a match. Wrong means it
// has the shape of a date but cannot be used. ReadDateLine sets the day only with Yes and the
// error only with Wrong.
enum class DateLine { No, Yes, Wrong };

// "[Sat Aug/13]" (the year from the season) or "Sat Aug 13 2016"; the weekday is optional and,
// when given, must be the date's.
DateLine ReadDateLine(std::string_view line, const Season& season, double& day,
                      std::string& error) {
    const bool bracketed = line.size() >= 2 && line.front() == '[' && line.back() == ']';
    // From here on line lacks its brackets, also in the error text below.
    if (bracketed) line = line.substr(1, line.size() - 2);
    std::vector<std::string_view> words = Words(line);
    int weekday = -1;
    // Only a recognised weekday is removed. Any other first word stays and then fails as a month,
    // which makes the line no date at all.
    if (!words.empty() && (weekday = WeekdayOf(words.front())) >= 0) words.erase(words.begin());
    if (words.size() < 2 || words.size() > 3) return DateLine::No;
    const int month = MonthOf(words[0]);
    // The length test keeps a longer number such as a year from being taken for the day of the
    // month.
    const std::optional<int> date = words[1].size() <= 2 ? ReadNumber(words[1]) : std::nullopt;
    if (month == 0 || !date) return DateLine::No;
    std::optional<int> year;
    if (words.size() == 3) {
        year = words[2].size() == 4 ? ReadNumber(words[2]) : std::nullopt;
        if (!year) return DateLine::No;
    } else if (season.FirstYear != 0) {
        // A season is taken to turn over in July: in 2016/17, "Aug 13" falls in 2016 and "Mar 4"
        // in 2017. In a season of one year both choices are the same.
        year = month >= 7 ? season.FirstYear : season.SecondYear;
    } else {
        error = Texts::translate("Import", "the date has no year, and no heading names the season");
        return DateLine::Wrong;
    }
    // The day has had no range check so far; a day the month does not have is left for this call
    // to refuse.
    const std::optional<double> encoded = TryEncodeDay(*year, month, *date);
    if (!encoded) {
        error = Texts::Fill(Texts::translate("Import", "'%1' is not a date"), {line});
        return DateLine::Wrong;
    }
    // Catches a mistyped day or a wrong season: "[Sun Aug/13]" in 2016 is refused, because that
    // day was a Saturday.
    if (weekday >= 0 && Weekday(*encoded) != weekday) {
        error = Texts::Fill(
            Texts::translate("Import", "%1 was a %2, not a %3"),
            {IsoDate(*encoded), WeekdayNames[Weekday(*encoded)], WeekdayNames[weekday]});
        return DateLine::Wrong;
    }
    day = *encoded;
    return DateLine::Yes;
}

// The first score "2-1" standing alone in the text: its start and end, and the goals.
bool FindScore(std::string_view text, size_t& start, size_t& end, int& home, int& away) {
    for (size_t i = 0; i < text.size(); ++i) {
        // A score starts the text or follows a space, so digits at the end of a name, as in
        // "Reds2-1", do not begin one.
        if (!IsDigit(text[i]) || (i > 0 && text[i - 1] != ' ')) continue;
        size_t j = i;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j >= text.size() || text[j] != '-' || j + 1 >= text.size() || !IsDigit(text[j + 1]))
            continue;
        size_t k = j + 1;
        while (k < text.size() && IsDigit(text[k])) ++k;
        if (k < text.size() && text[k] != ' ') continue;
        // At most three digits a side. This skips text like "2016-17" and keeps both numbers
        // within what stoi can convert without throwing.
        if (j - i > 3 || k - j - 1 > 3) continue;
        // In "Reds  2-1  Blues" start is 6 and end is 9, one past the last digit, so the caller
        // can cut the two names out around them.
        start = i;
        end = k;
        home = std::stoi(std::string(text.substr(i, j - i)));
        away = std::stoi(std::string(text.substr(j + 1, k - j - 1)));
        return true;
    }
    return false;
}

// The fields of the text between runs of two or more spaces.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        // A single space belongs to the field, which keeps names of several words whole: "Red Town
        // Blue Town" gives two fields, not four.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            if (i > start) fields.push_back(Trim(text.substr(start, i - start)));
            while (i < text.size() && text[i] == ' ') ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // The last field has no gap after it to close it, so it is added here.
    if (start < text.size()) fields.push_back(Trim(text.substr(start)));
    return fields;
}

// The mark is compared byte by byte, and size() counts its bytes, not its characters. rest is set
// only when a mark is found, and is empty when nothing follows the mark, which clears the current
// round.
bool IsRoundMark(std::string_view line, std::string_view& rest) {
    for (std::string_view mark :
         {std::string_view("\u00BB"), std::string_view("\u25AA"), std::string_view("::")}) {
        if (line.substr(0, mark.size()) == mark) {
            rest = Trim(line.substr(mark.size()));
            return true;
        }
    }
    return false;
}

// Reads one season line by line. Heading, date and round lines change the state that later match
// lines take up, so the lines must come in file order and each season needs its own reader.
class TxtReader {
  public:
    explicit TxtReader(SeasonRecord& season) : season_(season) {}

    void Line(int number, std::string_view raw) {
        std::string text(raw);
        // A tab becomes two spaces, so that Fields sees it as a gap between fields and not as part
        // of a name.
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\t') text.replace(i, 1, "  ");
        // A comment runs from a '#' that starts the line or follows a space.
        for (size_t i = 0; i < text.size(); ++i) {
            // A '#' inside a word, as in "Reds#2", is kept as text.
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ')) {
                text.resize(i);
                break;
            }
        }
        // line points into the local text, so whatever must last beyond this call is copied into a
        // string.
        const std::string_view line = Trim(text);
        if (line.empty()) return;

        if (line[0] == '=') {
            // Only the second heading itself is refused. The lines after it are still read, with
            // the years, date and round already in force.
            if (headed_) {
                season_.Error(
                    number, Texts::translate(
                                "Import", "a second heading: the file holds more than one season"));
                return;
            }
            headed_ = true;
            std::string_view name = line;
            while (!name.empty() && name.front() == '=') name.remove_prefix(1);
            season_.Name = TrimmedName(name);
            season_.NameLine = number;
            // Date lines without a year depend on this, so the heading has to come before them.
            dates_ = SeasonOf(season_.Name);
            return;
        }
        double day = 0;
        std::string error;
        // Dates are tried before matches because Match would misread them: "Sat Aug 13 2016" is
        // one field ending in a digit, which it takes for a round name, and "[Sat Aug/13]" would
        // be an unknown mark.
        switch (ReadDateLine(line, dates_, day, error)) {
            case DateLine::Yes:
                date_ = day;
                dateWrong_ = false;
                return;
            case DateLine::Wrong:
                season_.Error(number, error);
                // The previous date is cleared so that the matches below do not silently get it.
                // The flag lets Match drop played ones without an error for each.
                date_ = 0;
                dateWrong_ = true;
                return;
            case DateLine::No:
                break;
        }
        std::string_view round;
        if (IsRoundMark(line, round)) {
            round_ = std::string(round);
            return;
        }
        Match(number, line);
    }

  private:
    // Takes the line apart from its edges: bracketed marks, venue and kick-off time are removed in
    // turn, so that the score and the names are looked for in what remains. Every error returns
    // before AddMatch, so a faulty line adds no match.
    void Match(int number, std::string_view line) {
        std::string text(line);
        SeasonMatch match;
        match.Line = number;
        match.Round = round_;
        match.Date = date_;
        // Marks in brackets.
        std::string note;
        for (size_t open = text.find('['); open != std::string::npos; open = text.find('[')) {
            const size_t close = text.find(']', open);
            if (close == std::string::npos) {
                season_.Error(number, Texts::translate("Import", "a '[' without its ']'"));
                return;
            }
            const std::string mark =
                Lower(Trim(std::string_view(text).substr(open + 1, close - open - 1)));
            if (mark == "awarded" || mark == "cancelled" || mark == "canceled") {
                // Both spellings become "cancelled", the one the tests below compare with.
                note = mark == "awarded" ? "awarded" : "cancelled";
            } else {
                season_.Error(
                    number,
                    Texts::Fill(
                        Texts::translate("Import", "the mark '[%1]' is not one the importer knows"),
                        {text.substr(open + 1, close - open - 1)}));
                return;
            }
            // Each pass removes the mark it has read, so the search from the start finds the next
            // one and the loop ends.
            text.erase(open, close - open + 1);
        }
        // The venue.
        if (const size_t at = text.find(" @ "); at != std::string::npos) text.resize(at);
        // rest points into text, so text must not be changed from here on.
        std::string_view rest = Trim(text);
        // The kick-off time: "15.00" or "15:00".
        const size_t sep = rest.find_first_of(".:");
        if ((sep == 1 || sep == 2) && IsDigit(rest[0]) && IsDigit(rest[sep - 1]) &&
            sep + 3 < rest.size() && IsDigit(rest[sep + 1]) && IsDigit(rest[sep + 2]) &&
            rest[sep + 3] == ' ') {
            const int hours = std::stoi(std::string(rest.substr(0, sep)));
            const int minutes = std::stoi(std::string(rest.substr(sep + 1, 2)));
            if (hours > 23 || minutes > 59) {
                season_.Error(number,
                              Texts::Fill(Texts::translate("Import", "'%1' is not a time of day"),
                                          {rest.substr(0, sep + 3)}));
                return;
            }
            // Stored as HH:MM whatever the separator: "9.30" becomes "09:30".
            match.Time = std::string(sep == 1 ? "0" : "") + std::string(rest.substr(0, sep)) + ":" +
                         std::string(rest.substr(sep + 1, 2));
            rest = Trim(rest.substr(sep + 3));
        }

        size_t start = 0, end = 0;
        int home = 0, away = 0;
        if (FindScore(rest, start, end, home, away)) {
            std::string_view after = Trim(rest.substr(end));
            // The half-time score.
            if (!after.empty() && after[0] == '(') {
                const size_t close = after.find(')');
                if (close == std::string_view::npos) {
                    season_.Error(number,
                                  Texts::translate("Import", "the half-time score has no ')'"));
                    return;
                }
                // Whatever the brackets hold is skipped unread, so "(1-0) Blues" leaves "Blues".
                after = Trim(after.substr(close + 1));
            }
            match.Home = std::string(Trim(rest.substr(0, start)));
            match.Away = std::string(after);
            // FindScore accepts up to 999 a side, so the real limit is applied here.
            if (home > MaxScore || away > MaxScore) {
                season_.Error(number, Texts::Fill(Texts::translate(
                                                      "Import", "'%1-%2' is not a possible score"),
                                                  {std::to_string(home), std::to_string(away)}));
                return;
            }
            if (note == "cancelled") {
                season_.Error(number, Texts::translate("Import", "a cancelled match with a score"));
                return;
            }
            match.Played = true;
            match.HomeGoals = home;
            match.AwayGoals = away;
        } else {
            const std::vector<std::string_view> fields = Fields(rest);
            // A dash between spaces goes first, since "Reds  -  Blues" would otherwise count as
            // three fields. In the two-field case below, a lone "-" as second field is a missing
            // opponent and ends in the error.
            if (const size_t dash = std::string(rest).find(" - "); dash != std::string::npos) {
                match.Home = std::string(Trim(rest.substr(0, dash)));
                match.Away = std::string(Trim(rest.substr(dash + 3)));
            } else if (fields.size() == 2 && fields[1] != "-") {
                match.Home = std::string(fields[0]);
                match.Away = std::string(fields[1]);
            } else if (fields.size() == 1 && note.empty() && match.Time.empty() &&
                       IsDigit(rest.back())) {
                round_ = std::string(rest);  // "Matchday 1", "Postponed Matchday 34"
                return;
            } else {
                season_.Error(
                    number,
                    Texts::translate("Import",
                                     "this line is none of a heading, a round, a date or a match"));
                return;
            }
            // A cancelled match passes here without a score and is added as not played.
            if (note == "awarded") {
                season_.Error(number,
                              Texts::translate("Import", "an awarded match without its score"));
                return;
            }
        }
        if (match.Played && match.Date == 0 && dateWrong_) return;  // its date line has the error
        // A result must have a date, whereas a match still to be played may go without one and
        // keeps 0.
        if (match.Played && match.Date == 0) {
            season_.Error(number,
                          Texts::translate("Import", "the result has no date line before it"));
            return;
        }
        // The note is written before AddMatch because the move there may empty the names.
        if (!note.empty())
            season_.Notes.push_back(
                {number,
                 Texts::Fill(note == "awarded" ? Texts::translate("Import", "%1 v %2: awarded")
                                               : Texts::translate("Import", "%1 v %2: cancelled"),
                             {TrimmedName(match.Home), TrimmedName(match.Away)})});
        AddMatch(std::move(match), season_);
    }

    // Not owned: the season must outlive the reader.
    SeasonRecord& season_;
    bool headed_ = false;
    Season dates_;
    // The day of the last date line, used for every match until the next one; 0 means none. A
    // round line does not reset it.
    double date_ = 0;
    bool dateWrong_ = false;
    // Stays in force until the next round line, marked or not.
    std::string round_;
};

}  // namespace

void ReadFootballTxt(std::string_view text, SeasonRecord& season) {
    TxtReader reader(season);
    int number = 0;
    // The number goes up before Line decides to skip a blank or comment line, so such lines count
    // too.
    for (std::string_view line : SplitLines(text)) reader.Line(++number, line);
}
