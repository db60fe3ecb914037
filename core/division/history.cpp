#include "core/division/history.h"

#include <algorithm>

#include "core/division/blocks.h"
#include "core/division/division.h"

namespace {

constexpr size_t PayloadHeadSize = 4 + 4;  // dropped, count
constexpr std::uint8_t UndoneFlag = 1;

size_t EntrySize(const THistoryEntry& e) {
    return 8 + 1 + 1 + 3 + e.What.size() + e.Old.size() + e.New.size();
}

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

void WriteText(PayloadWriter& out, const std::string& text) {
    out.U8(static_cast<std::uint8_t>(text.size()));
    out.Bytes(text);
}

bool DecodeHistoryBlock(std::string_view payload, Division& div) {
    return DecodeHistoryPayload(payload, div.History);
}

Outcome EncodeHistoryBlock(const Division& div, std::optional<std::string>& payload) {
    if (!div.History.empty()) payload = EncodeHistoryPayload(div.History);
    return Outcome::Success();
}

}  // namespace

const BlockCodec HistoryBlock{HistoryTag, HistoryVersion, DecodeHistoryBlock, EncodeHistoryBlock,
                              [](Division& div) { div.History = {}; }};

std::string HistoryText(std::string_view utf8) {
    constexpr char Replacement[] = "\xEF\xBF\xBD";
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        size_t n = SequenceLength(lead);
        bool valid = n > 0 && at + n <= utf8.size();
        for (size_t k = 1; valid && k < n; ++k)
            valid = (static_cast<unsigned char>(utf8[at + k]) & 0xC0) == 0x80;
        // C0 controls, DEL and the C1 controls (U+0080 to U+009F).
        const bool control =
            (n == 1 && (lead < 0x20 || lead == 0x7F)) ||
            (valid && n == 2 && lead == 0xC2 && static_cast<unsigned char>(utf8[at + 1]) < 0xA0);
        const std::string_view piece =
            valid && !control ? utf8.substr(at, n) : std::string_view(Replacement);
        if (out.size() + piece.size() > HistoryTextCapacity) break;
        out.append(piece);
        at += valid ? n : 1;
    }
    return out;
}

void AppendHistory(THistory& history, THistoryEntry entry) {
    entry.What = HistoryText(entry.What);
    entry.Old = HistoryText(entry.Old);
    entry.New = HistoryText(entry.New);
    history.Entries.push_back(std::move(entry));
    size_t size = PayloadHeadSize;
    for (const THistoryEntry& e : history.Entries) size += EntrySize(e);
    size_t drop = 0;
    while (size > HistoryCapacity && drop + 1 < history.Entries.size())
        size -= EntrySize(history.Entries[drop++]);
    history.Entries.erase(history.Entries.begin(),
                          history.Entries.begin() + static_cast<std::ptrdiff_t>(drop));
    history.Dropped += static_cast<std::uint32_t>(drop);
}

std::string EncodeHistoryPayload(const THistory& history) {
    PayloadWriter out;
    out.U32(history.Dropped);
    out.U32(static_cast<std::uint32_t>(history.Entries.size()));
    for (const THistoryEntry& e : history.Entries) {
        const auto when = static_cast<std::uint64_t>(e.When);
        out.U32(static_cast<std::uint32_t>(when));
        out.U32(static_cast<std::uint32_t>(when >> 32));
        out.U8(static_cast<std::uint8_t>(e.Where));
        out.U8(e.Undone ? UndoneFlag : 0);
        WriteText(out, e.What);
        WriteText(out, e.Old);
        WriteText(out, e.New);
    }
    return out.Take();
}

bool DecodeHistoryPayload(std::string_view payload, THistory& history) {
    PayloadReader in(payload);
    THistory read;
    read.Dropped = in.U32();
    const std::uint32_t count = in.U32();
    // Each entry takes at least 13 bytes: a count beyond what is left is not valid.
    if (!in.ok() || count > in.Left() / 13) return false;
    read.Entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        THistoryEntry e;
        const std::uint64_t low = in.U32();
        const std::uint64_t high = in.U32();
        e.When = static_cast<std::int64_t>(low | (high << 32));
        const std::uint8_t where = in.U8();
        const std::uint8_t flags = in.U8();
        if (where > static_cast<std::uint8_t>(HistoryWhere::CommandLine) || flags > UndoneFlag)
            return false;
        e.Where = static_cast<HistoryWhere>(where);
        e.Undone = flags == UndoneFlag;
        for (std::string* text : {&e.What, &e.Old, &e.New}) *text = in.Bytes(in.U8());
        if (!in.ok()) return false;
        read.Entries.push_back(std::move(e));
    }
    if (!in.AtEnd()) return false;
    history = std::move(read);
    return true;
}

const char* HistoryWhereText(HistoryWhere where) {
    return where == HistoryWhere::CommandLine ? QT_TRANSLATE_NOOP("History", "command line")
                                              : QT_TRANSLATE_NOOP("History", "window");
}
