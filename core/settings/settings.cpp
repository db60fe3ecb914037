#include "core/settings/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/division/ioerror.h"
#include "core/division/savefile.h"
#include "core/division/translate.h"

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

struct Key {
    const char* Section;
    const char* Name;
};
// The keys in the order they are written. The six first are always written; MarkDecided only
// when it is on or already in the file, Language only when one is chosen or it is already
// there, so that a file of the six keys stays as it was.
constexpr std::array<Key, 8> Keys{{{"Colours", "Colour1"},
                                   {"Colours", "Colour2"},
                                   {"Colours", "Colour3"},
                                   {"Colours", "Colour4"},
                                   {"Options", "ShowPoss"},
                                   {"Options", "ShortTab"},
                                   {"Options", "MarkDecided"},
                                   {"Options", "Language"}}};
constexpr size_t MarkDecidedKey = 6;
constexpr size_t LanguageKey = 7;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// One line of the file, as offsets into the text.
struct Line {
    size_t Begin = 0;  // first byte
    size_t End = 0;    // one past the last byte before the line end
    size_t Next = 0;   // the next line's first byte (after "\n", or the text's end)
    int Section = -1;  // index of the section this line belongs to; -1 before the first
    bool IsSection = false;
    std::string_view SectionName;  // of a section line
    std::string_view KeyName;      // of a key line: the trimmed text before '='
    size_t ValueBegin = 0;         // the trimmed value of a key line
    size_t ValueEnd = 0;
    bool Blank = false;
};

struct Parsed {
    size_t Start = 0;  // after a byte-order mark
    std::vector<Line> Lines;
    std::vector<std::string_view> Sections;  // names, in file order
    std::string_view LineEnd = "\n";         // the file's own
};

Parsed Parse(std::string_view text) {
    Parsed p;
    if (text.substr(0, Bom.size()) == Bom) p.Start = Bom.size();
    bool endFound = false;
    for (size_t at = p.Start; at < text.size();) {
        Line line;
        line.Begin = at;
        const size_t nl = text.find('\n', at);
        line.Next = nl == std::string_view::npos ? text.size() : nl + 1;
        line.End = nl == std::string_view::npos ? text.size() : nl;
        if (line.End > line.Begin && text[line.End - 1] == '\r') --line.End;
        if (!endFound && nl != std::string_view::npos) {
            p.LineEnd = line.End < nl ? "\r\n" : "\n";
            endFound = true;
        }
        const std::string_view content = text.substr(line.Begin, line.End - line.Begin);
        const std::string_view trimmed = Trim(content);
        line.Blank = trimmed.empty();
        const size_t close = trimmed.find(']');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string_view::npos) {
            line.IsSection = true;
            line.SectionName = Trim(trimmed.substr(1, close - 1));
            p.Sections.push_back(line.SectionName);
        } else if (const size_t eq = content.find('=');
                   eq != std::string_view::npos && !trimmed.empty() && trimmed[0] != ';') {
            line.KeyName = Trim(content.substr(0, eq));
            size_t vb = line.Begin + eq + 1, ve = line.End;
            while (vb < ve && IsBlank(text[vb])) ++vb;
            while (ve > vb && IsBlank(text[ve - 1])) --ve;
            line.ValueBegin = vb;
            line.ValueEnd = ve;
        }
        line.Section = static_cast<int>(p.Sections.size()) - 1;
        p.Lines.push_back(line);
        at = line.Next;
    }
    return p;
}

// The index of the first section of that name, or -1.
int FindSection(const Parsed& p, const char* name) {
    for (size_t s = 0; s < p.Sections.size(); ++s)
        if (SameName(p.Sections[s], name)) return static_cast<int>(s);
    return -1;
}

// The index of the line holding the key in the first section of its name, or -1.
int FindKey(const Parsed& p, const Key& key) {
    const int section = FindSection(p, key.Section);
    if (section < 0) return -1;
    for (size_t i = 0; i < p.Lines.size(); ++i) {
        const Line& line = p.Lines[i];
        if (line.Section == section && !line.IsSection && !line.KeyName.empty() &&
            SameName(line.KeyName, key.Name))
            return static_cast<int>(i);
    }
    return -1;
}

// The number a key holds, or nothing when it is missing or not a number that fits 32 bits.
std::optional<long long> Number(std::string_view text, const Parsed& p, const Key& key) {
    const int i = FindKey(p, key);
    if (i < 0) return std::nullopt;
    const Line& line = p.Lines[static_cast<size_t>(i)];
    long long n = 0;
    if (!ParseSettingNumber(
            std::string(text.substr(line.ValueBegin, line.ValueEnd - line.ValueBegin)), n))
        return std::nullopt;
    if (n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return n;
}

std::array<std::string, Keys.size()> Values(const Settings& s) {
    return {std::to_string(s.Colour1), std::to_string(s.Colour2),
            std::to_string(s.Colour3), std::to_string(s.Colour4),
            s.ShowPoss ? "1" : "0",    s.ShortTab ? "1" : "0",
            s.MarkDecided ? "1" : "0", s.Language};
}

// The whole file when it is a regular file no larger than the limit; false with errno set
// otherwise (ENOENT for a missing file, EISDIR for a folder, EFBIG for a huge one).
bool ReadWhole(const std::string& path, std::string& text) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && S_ISDIR(st.st_mode)) errno = EISDIR, ok = false;
    if (ok && !S_ISREG(st.st_mode)) errno = EACCES, ok = false;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (text.size() + static_cast<size_t>(n) > MaxSettingsFileSize)
            errno = EFBIG, ok = false;
        else
            text.append(buffer, static_cast<size_t>(n));
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

}  // namespace

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

bool ParseSettingNumber(const std::string& text, long long& value) {
    constexpr unsigned long long Limit = 1ULL << 40;  // far beyond any setting; no overflow
    size_t i = 0;
    bool hex = false;
    bool negative = false;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        i = 2;
    } else if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return false;
    unsigned long long n = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        n = n * (hex ? 16 : 10) + static_cast<unsigned long long>(digit);
        if (n > Limit) return false;
    }
    value = negative ? -static_cast<long long>(n) : static_cast<long long>(n);
    return true;
}

Settings ParseSettings(std::string_view text) {
    const Parsed p = Parse(text);
    Settings s;
    auto colour = [&](const Key& key, TColor& c) {
        if (auto n = Number(text, p, key)) c = static_cast<TColor>(static_cast<std::uint32_t>(*n));
    };
    auto flag = [&](const Key& key, bool& f) {
        if (auto n = Number(text, p, key)) f = *n != 0;
    };
    colour(Keys[0], s.Colour1);
    colour(Keys[1], s.Colour2);
    colour(Keys[2], s.Colour3);
    colour(Keys[3], s.Colour4);
    flag(Keys[4], s.ShowPoss);
    flag(Keys[5], s.ShortTab);
    flag(Keys[MarkDecidedKey], s.MarkDecided);
    if (const int i = FindKey(p, Keys[LanguageKey]); i >= 0) {
        const Line& line = p.Lines[static_cast<size_t>(i)];
        s.Language = std::string(text.substr(line.ValueBegin, line.ValueEnd - line.ValueBegin));
    }
    return s;
}

std::string EditSettingsText(std::string_view text, const Settings& settings) {
    const Parsed p = Parse(text);
    const std::array<std::string, Keys.size()> values = Values(settings);
    const std::string lineEnd(p.LineEnd);

    // What replaces each key's value, and what is added after a line or at the end.
    std::vector<int> valueOf(p.Lines.size(), -1);
    std::vector<std::string> addedAfter(p.Lines.size());
    std::string addedAtEnd;
    for (size_t k = 0; k < Keys.size(); ++k) {
        const std::string keyLine = std::string(Keys[k].Name) + "=" + values[k] + lineEnd;
        if (const int i = FindKey(p, Keys[k]); i >= 0) {
            valueOf[static_cast<size_t>(i)] = static_cast<int>(k);
            continue;
        }
        if (k == MarkDecidedKey && !settings.MarkDecided) continue;
        if (k == LanguageKey && settings.Language.empty()) continue;
        // After the last non-blank line of the first section of that name.
        const int section = FindSection(p, Keys[k].Section);
        if (section < 0) {
            // A new section at the end; both keys of a new section go into it.
            const std::string header = std::string("[") + Keys[k].Section + "]" + lineEnd;
            if (addedAtEnd.find(header) == std::string::npos) {
                if (!p.Lines.empty() || !addedAtEnd.empty()) addedAtEnd += lineEnd;
                addedAtEnd += header;
            }
            addedAtEnd += keyLine;
            continue;
        }
        size_t last = 0;
        for (size_t i = 0; i < p.Lines.size(); ++i)
            if (p.Lines[i].Section == section && (p.Lines[i].IsSection || !p.Lines[i].Blank))
                last = i;
        addedAfter[last] += keyLine;
    }
    // A blank separating line is not needed after a file that ends in one.
    if (!addedAtEnd.empty() && !p.Lines.empty() && p.Lines.back().Blank &&
        p.Lines.back().Next == text.size() && p.Lines.back().End < text.size())
        addedAtEnd.erase(0, lineEnd.size());

    std::string out(text.substr(0, p.Start));
    for (size_t i = 0; i < p.Lines.size(); ++i) {
        const Line& line = p.Lines[i];
        if (valueOf[i] >= 0) {
            out.append(text.substr(line.Begin, line.ValueBegin - line.Begin));
            out.append(values[static_cast<size_t>(valueOf[i])]);
            out.append(text.substr(line.ValueEnd, line.Next - line.ValueEnd));
        } else {
            out.append(text.substr(line.Begin, line.Next - line.Begin));
        }
        const bool unterminated = line.Next == text.size() && text.back() != '\n';
        if ((!addedAfter[i].empty() || (i + 1 == p.Lines.size() && !addedAtEnd.empty())) &&
            unterminated)
            out.append(text.back() == '\r' && lineEnd == "\r\n" ? "\n" : lineEnd);
        out.append(addedAfter[i]);
    }
    out.append(addedAtEnd);
    return out;
}

Settings ReadSettings(const std::string& iniPath) {
    std::string text;
    if (!ReadWhole(iniPath, text)) return Settings{};
    return ParseSettings(text);
}

Outcome WriteSettings(const std::string& iniPath, const Settings& settings) {
    auto failure = [&](const std::string& reason) {
        return Outcome::Failure(Texts::Fill(
            Texts::translate("Settings", "Unable to write to %1\n%2"), {iniPath, reason}));
    };
    std::string text;
    // What cannot be read cannot be kept: such a file is left as it is.
    if (!ReadWhole(iniPath, text) && errno != ENOENT) {
        if (errno == EISDIR) return failure(IoText(TargetIsFolderText));
        return failure(IoErrorText(errno));
    }
    if (Outcome o = WriteFileSafely(iniPath, EditSettingsText(text, settings)); !o)
        return failure(o.message());
    return Outcome::Success();
}
