#include "core/division/division.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/division/bytes.h"
#include "core/division/ioerror.h"
#include "core/division/namesblock.h"
#include "core/division/savefile.h"
#include "core/division/text.h"
#include "core/division/translate.h"

namespace {

// Field offsets of the three records.
namespace hdr {
constexpr int Magic = 0, Version = 6, TableName = 7, TeamCount = 38, MatchCount = 40,
              Reserved42 = 42, Reserved44 = 44, Reserved46 = 46, PointsForWin = 47, Relegated = 48,
              Promoted = 49, OwnTeam = 50, SortRules = 51, PlayoffPlaces = 60, Reserved61 = 61,
              Reserved62 = 62, End = 64;
}
namespace team {
constexpr int TeamName = 0, GamesPlayed = 31, TotalPoints = 32, End = 34;
}
namespace match {
constexpr int MatchNo = 0, Played = 2, HomeTeam = 3, AwayTeam = 4, HomeGoals = 5, AwayGoals = 6,
              MatchDate = 7, End = 15;
}

static_assert(hdr::TableName == hdr::Version + 1 && hdr::TeamCount == hdr::TableName + 31 &&
              hdr::SortRules == hdr::OwnTeam + 1 && hdr::PlayoffPlaces == hdr::SortRules + 9 &&
              hdr::End == hdr::Reserved62 + 2 && hdr::End == HeaderSize);
static_assert(hdr::SortRules == Version1HeaderSize);
static_assert(team::GamesPlayed == team::TeamName + 31 && team::End == team::TotalPoints + 2 &&
              team::End == TeamRecSize);
static_assert(match::MatchDate == match::AwayGoals + 1 && match::End == match::MatchDate + 8 &&
              match::End == MatchRecSize);
constexpr char MagicText[] = "DIVHD";

// A file opened for reading that refuses anything but a regular file and never blocks.
class ReadFile {
  public:
    ~ReadFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    Outcome Open(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return Outcome::Failure(IoErrorText(errno));
        if (::fstat(fd_, &st_) != 0) return Outcome::Failure(IoErrorText(errno));
        if (!S_ISREG(st_.st_mode)) return Outcome::Failure(IoText(FileAccessDeniedText));
        return Outcome::Success();
    }
    // The file's status when it was opened.
    const struct stat& Status() const { return st_; }
    Outcome Read(std::uint8_t* buffer, size_t count) {
        size_t done = 0;
        while (done < count) {
            ssize_t n = ::read(fd_, buffer + done, count - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return Outcome::Failure(IoErrorText(errno));
            }
            if (n == 0) return Outcome::Failure(IoText(ReadBeyondEndText));
            done += static_cast<size_t>(n);
        }
        return Outcome::Success();
    }
    // Reads to the end of the file, or `limit` bytes when the file is longer.
    Outcome ReadUpTo(size_t limit, std::string& bytes) {
        bytes.clear();
        char buffer[16384];
        while (bytes.size() < limit) {
            const size_t want = std::min(sizeof buffer, limit - bytes.size());
            const ssize_t n = ::read(fd_, buffer, want);
            if (n < 0) {
                if (errno == EINTR) continue;
                return Outcome::Failure(IoErrorText(errno));
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
        }
        return Outcome::Success();
    }

    // `count` bytes from `offset`, or false when they cannot all be read.
    bool ReadAt(size_t offset, size_t count, std::string& bytes) {
        bytes.resize(count);
        size_t done = 0;
        while (done < count) {
            const ssize_t n =
                ::pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

  private:
    int fd_ = -1;
    struct stat st_ {};
};

Outcome Invalid() {
    return Outcome::Failure(Texts::translate("DivisionFile", InvalidDivisionFileMessage));
}

bool IsUsableVersion(int version) {
    return version >= 1 && version <= CurrentVersion;
}

// The header's counts and strings, checked before any record is read into the arrays.
bool HeaderIsConsistent(const TDivHeader& h) {
    if (!HasMagic(h) || !IsUsableVersion(h.Version)) return false;
    if (!LengthFits(h.TableName) || !LengthFits(h.SortRules)) return false;
    const int teams = h.TeamCount;
    if (teams < 2 || teams > MaxTeams) return false;
    const int pairs = teams * (teams - 1);
    if (h.MatchCount > MatchCapacity) return false;
    if (h.MatchCount != pairs && h.MatchCount != 2 * pairs) return false;
    if (h.OwnTeam > teams) return false;
    return true;
}

}  // namespace

void EncodeHeader(const TDivHeader& h, std::uint8_t* out) {
    PutString(out + hdr::Magic, h.Magic);
    out[hdr::Version] = h.Version;
    PutString(out + hdr::TableName, h.TableName);
    PutU16(out + hdr::TeamCount, h.TeamCount);
    PutU16(out + hdr::MatchCount, h.MatchCount);
    PutU16(out + hdr::Reserved42, h.Reserved42);
    PutU16(out + hdr::Reserved44, h.Reserved44);
    out[hdr::Reserved46] = h.Reserved46;
    out[hdr::PointsForWin] = h.PointsForWin;
    out[hdr::Relegated] = h.Relegated;
    out[hdr::Promoted] = h.Promoted;
    out[hdr::OwnTeam] = h.OwnTeam;
    PutString(out + hdr::SortRules, h.SortRules);
    out[hdr::PlayoffPlaces] = h.PlayoffPlaces;
    out[hdr::Reserved61] = h.Reserved61;
    PutU16(out + hdr::Reserved62, h.Reserved62);
}

TDivHeader DecodeHeader(const std::uint8_t* in) {
    TDivHeader h;
    h.Magic = GetString<5>(in + hdr::Magic);
    h.Version = in[hdr::Version];
    h.TableName = GetString<NameCapacity>(in + hdr::TableName);
    h.TeamCount = GetU16(in + hdr::TeamCount);
    h.MatchCount = GetU16(in + hdr::MatchCount);
    h.Reserved42 = GetU16(in + hdr::Reserved42);
    h.Reserved44 = GetU16(in + hdr::Reserved44);
    h.Reserved46 = in[hdr::Reserved46];
    h.PointsForWin = in[hdr::PointsForWin];
    h.Relegated = in[hdr::Relegated];
    h.Promoted = in[hdr::Promoted];
    h.OwnTeam = in[hdr::OwnTeam];
    h.SortRules = GetString<SortRulesCapacity>(in + hdr::SortRules);
    h.PlayoffPlaces = in[hdr::PlayoffPlaces];
    h.Reserved61 = in[hdr::Reserved61];
    h.Reserved62 = GetU16(in + hdr::Reserved62);
    return h;
}

void EncodeTeam(const TTeamRec& t, std::uint8_t* out) {
    PutString(out + team::TeamName, t.TeamName);
    out[team::GamesPlayed] = t.GamesPlayed;
    PutU16(out + team::TotalPoints, t.TotalPoints);
}

TTeamRec DecodeTeam(const std::uint8_t* in) {
    TTeamRec t;
    t.TeamName = GetString<NameCapacity>(in + team::TeamName);
    t.GamesPlayed = in[team::GamesPlayed];
    t.TotalPoints = GetU16(in + team::TotalPoints);
    return t;
}

void EncodeMatch(const TMatchRec& m, std::uint8_t* out) {
    PutU16(out + match::MatchNo, m.MatchNo);
    out[match::Played] = m.Played;
    out[match::HomeTeam] = m.HomeTeam;
    out[match::AwayTeam] = m.AwayTeam;
    out[match::HomeGoals] = m.HomeGoals;
    out[match::AwayGoals] = m.AwayGoals;
    PutDouble(out + match::MatchDate, m.MatchDate);
}

TMatchRec DecodeMatch(const std::uint8_t* in) {
    TMatchRec m;
    m.MatchNo = GetU16(in + match::MatchNo);
    m.Played = in[match::Played];
    m.HomeTeam = in[match::HomeTeam];
    m.AwayTeam = in[match::AwayTeam];
    m.HomeGoals = in[match::HomeGoals];
    m.AwayGoals = in[match::AwayGoals];
    m.MatchDate = GetDouble(in + match::MatchDate);
    return m;
}

bool HasMagic(const TDivHeader& h) {
    return h.Magic.Length == 5 && std::memcmp(h.Magic.Chars.data(), MagicText, 5) == 0;
}

void SetMagic(TDivHeader& h) {
    h.Magic.set(MagicText);
}

Division::Division() : Matches(static_cast<size_t>(MatchCapacity) + 1) {}

void Division::AssignFrom(const Division& other) {
    if (&other == this) return;
    Header = other.Header;
    Teams = other.Teams;
    std::copy(other.Matches.begin(), other.Matches.end(), Matches.begin());
    Adjustments = other.Adjustments;
    UnknownBlocks = other.UnknownBlocks;
    UnreadableTail = other.UnreadableTail;
    History = other.History;
    MoreSortRules = other.MoreSortRules;
    DecidedOrder = other.DecidedOrder;
    Calendar = other.Calendar;
    States = other.States;
    WideNames = other.WideNames;
    TableChanged = other.TableChanged;
}

namespace {

std::string NameUtf8(const TWideName& wide, const std::string& field) {
    return !wide.Utf8.empty() && wide.Stamp == field ? wide.Utf8 : Cp1252ToUtf8(field);
}

}  // namespace

std::string Division::TeamNameUtf8(int t) const {
    return NameUtf8(WideNames[static_cast<size_t>(t)], Team(t).TeamName.str());
}

std::string Division::TableNameUtf8() const {
    return NameUtf8(WideNames[0], Header.TableName.str());
}

Division& TheDivision() {
    static Division division;
    return division;
}

Outcome ReadDivHeader(const std::string& path, TDivHeader& header, std::string* tableName) {
    ReadFile file;
    if (Outcome o = file.Open(path); !o) return o;
    std::uint8_t buffer[HeaderSize];
    if (Outcome o = file.Read(buffer, sizeof buffer); !o) return o;
    header = DecodeHeader(buffer);
    if (!tableName) return Outcome::Success();
    *tableName = Cp1252ToUtf8(header.TableName.str());
    // Only a file with blocks after its records is read further, and only those blocks.
    if (!HeaderIsConsistent(header)) return Outcome::Success();
    const size_t records =
        static_cast<size_t>(DivisionFileSize(header.TeamCount, header.MatchCount)) -
        (header.Version < 2 ? HeaderSize - Version1HeaderSize : 0);
    const auto size = static_cast<size_t>(file.Status().st_size);
    if (size <= records) return Outcome::Success();
    std::string blocks;
    if (!file.ReadAt(records, std::min(size, MaxDivisionFileRead) - records, blocks))
        return Outcome::Success();
    if (std::optional<std::string> wide = TableNameInBlocks(blocks, header.TableName.str()))
        *tableName = std::move(*wide);
    return Outcome::Success();
}

Outcome CheckDivision(const Division& div) {
    const TDivHeader& h = div.Header;
    if (!HeaderIsConsistent(h) || h.Version != CurrentVersion) return Invalid();
    if (h.PointsForWin != 2 && h.PointsForWin != 3)
        return Outcome::Failure(Texts::Fill(
            Texts::translate("DivisionFile",
                             "Invalid division file: a win gives %1 points, not 2 or 3"),
            {std::to_string(h.PointsForWin)}));
    for (int t = 1; t <= h.TeamCount; ++t)
        if (!LengthFits(div.Team(t).TeamName)) return Invalid();
    for (int m = 1; m <= h.MatchCount; ++m) {
        const TMatchRec& rec = div.Match(m);
        if (rec.HomeTeam < 1 || rec.HomeTeam > h.TeamCount || rec.AwayTeam < 1 ||
            rec.AwayTeam > h.TeamCount || rec.HomeTeam == rec.AwayTeam)
            return Invalid();
    }
    return Outcome::Success();
}

Outcome DecodeDivision(std::string_view bytes, Division& into, bool* wasVersion1) {
    auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    size_t at = 0;
    // The next `count` bytes of the file, or nothing when the file ends before them.
    auto take = [&](size_t count) -> const std::uint8_t* {
        if (bytes.size() - at < count) return nullptr;
        const std::uint8_t* p = data + at;
        at += count;
        return p;
    };
    const Outcome beyondEnd = Outcome::Failure(IoText(ReadBeyondEndText));

    std::uint8_t head[HeaderSize];
    const std::uint8_t* p = take(HeaderSize);
    if (!p) return beyondEnd;
    std::memcpy(head, p, HeaderSize);
    TDivHeader h = DecodeHeader(head);
    if (!HasMagic(h) || !IsUsableVersion(h.Version)) return Invalid();

    const bool version1 = h.Version < 2;
    if (version1) {
        // Only the first 51 bytes are header; the team records follow directly.
        std::memset(head + Version1HeaderSize, 0, HeaderSize - Version1HeaderSize);
        h = DecodeHeader(head);
        h.Version = 2;
        h.SortRules.set("1234");
        h.PlayoffPlaces = 0;
        h.Reserved61 = 0;
        h.Reserved62 = 0;
        at = Version1HeaderSize;
    }
    if (!HeaderIsConsistent(h)) return Invalid();

    auto fresh = std::make_unique<Division>();
    Division& div = *fresh;
    div.Header = h;
    for (int t = 1; t <= h.TeamCount; ++t) {
        if (!(p = take(TeamRecSize))) return beyondEnd;
        div.Team(t) = DecodeTeam(p);
    }
    for (int m = 1; m <= h.MatchCount; ++m) {
        if (!(p = take(MatchRecSize))) return beyondEnd;
        div.Match(m) = DecodeMatch(p);
    }
    if (div.Header.Version < CurrentVersion) {
        for (int m = 1; m <= h.MatchCount; ++m)
            if (div.Match(m).Played == 0) div.Match(m).MatchDate = 0;
        div.Header.Version = CurrentVersion;
    }
    if (Outcome o = CheckDivision(div); !o) return o;
    // The blocks' owners read them into a division whose records are checked.
    DecodeBlocks(bytes.substr(at), at < MaxDivisionFileRead ? MaxDivisionFileRead - at : 0, div);

    div.TableChanged = into.TableChanged;
    into.AssignFrom(div);
    if (wasVersion1) *wasVersion1 = version1;
    return Outcome::Success();
}

Outcome ReadDivisionFile(const std::string& path, std::string& bytes, FileSeen* seen) {
    ReadFile file;
    if (Outcome o = file.Open(path); !o) return o;
    // One byte more than is read tells a longer file, whose last block cannot be read.
    if (Outcome o = file.ReadUpTo(MaxDivisionFileRead + 1, bytes); !o) return o;
    if (seen) {
        const struct stat& st = file.Status();
        seen->Size = static_cast<std::uint64_t>(st.st_size);
        seen->Modified =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return Outcome::Success();
}

Outcome LoadDivision(const std::string& path, Division& into, bool* wasVersion1) {
    std::string bytes;
    if (Outcome o = ReadDivisionFile(path, bytes); !o) return o;
    return DecodeDivision(bytes, into, wasVersion1);
}

Outcome EncodeDivision(const Division& div, std::string& bytes) {
    const int teams = std::clamp<int>(div.Header.TeamCount, 0, MaxTeams);
    const int matches = std::clamp<int>(div.Header.MatchCount, 0, MatchCapacity);
    std::string out(static_cast<size_t>(DivisionFileSize(teams, matches)), '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(out.data());
    EncodeHeader(div.Header, p);
    p += HeaderSize;
    for (int t = 1; t <= teams; ++t, p += TeamRecSize) EncodeTeam(div.Team(t), p);
    for (int m = 1; m <= matches; ++m, p += MatchRecSize) EncodeMatch(div.Match(m), p);
    if (Outcome o = EncodeBlocks(div, out); !o) return o;
    if (out.size() > MaxDivisionFileRead) return Outcome::Failure(DivisionTooLargeText(out.size()));
    bytes = std::move(out);
    return Outcome::Success();
}

std::string DivisionTooLargeText(size_t size) {
    return Texts::Fill(Texts::translate("DivisionFile",
                                        "This division cannot be saved: its file would take %1 "
                                        "bytes, and a division file holds at most %2."),
                       {std::to_string(size), std::to_string(MaxDivisionFileRead)});
}

Outcome SaveDivision(const std::string& path, const Division& div) {
    std::string bytes;
    if (Outcome o = EncodeDivision(div, bytes); !o) return o;
    return WriteFileSafely(path, bytes);
}
