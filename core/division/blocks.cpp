#include "core/division/blocks.h"

#include <algorithm>
#include <tuple>

#include "core/division/adjustments.h"
#include "core/division/bytes.h"
#include "core/division/calendarblock.h"
#include "core/division/division.h"
#include "core/division/history.h"
#include "core/division/namesblock.h"
#include "core/division/rulesblock.h"
#include "core/division/statesblock.h"
#include "core/division/translate.h"

namespace {

// The blocks this program reads and writes; a new block adds its codec here.
std::vector<const BlockCodec*>& Codecs() {
    static std::vector<const BlockCodec*> codecs = {
        &AdjustmentsBlock, &CalendarBlock, &NamesBlock, &RulesBlock, &StatesBlock, &HistoryBlock,
    };
    return codecs;
}

const std::uint8_t* Data(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

bool IsTag(std::string_view bytes) {
    return bytes.size() >= BlockTagSize && bytes[0] == 5 &&
           std::all_of(bytes.begin() + 1, bytes.begin() + BlockTagSize,
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The adjustments block of version 1 has no length field; its count says how long it is.
bool IsCountedAdjustments(std::string_view tag, std::uint8_t version) {
    return tag == AdjustmentsTag && version == 1;
}

struct Frame {
    std::string_view Tag;
    std::uint8_t Version = 0;
    size_t PayloadAt = 0;
    size_t PayloadSize = 0;
    size_t Size() const { return PayloadAt + PayloadSize + BlockCrcSize; }
};

// The head of the block at the start of bytes.
std::optional<Frame> ReadHead(std::string_view bytes) {
    if (!IsTag(bytes) || bytes.size() < BlockTagSize + 1) return std::nullopt;
    Frame f;
    f.Tag = bytes.substr(1, BlockTagSize - 1);
    f.Version = static_cast<std::uint8_t>(bytes[BlockTagSize]);
    if (IsCountedAdjustments(f.Tag, f.Version)) {
        f.PayloadAt = BlockTagSize + 1;
        if (bytes.size() < f.PayloadAt + 2) return std::nullopt;
        f.PayloadSize = 2 + size_t{GetU16(Data(bytes) + f.PayloadAt)} * AdjustmentRecSize;
    } else {
        f.PayloadAt = BlockHeadSize;
        if (bytes.size() < f.PayloadAt) return std::nullopt;
        f.PayloadSize = GetU32(Data(bytes) + BlockTagSize + 1);
    }
    return f;
}

const BlockCodec* FindCodec(std::string_view tag, std::uint8_t version) {
    for (const BlockCodec* codec : Codecs())
        if (codec->Tag == tag && codec->Version == version) return codec;
    return nullptr;
}

// The block at the start of bytes when its head and CRC are right.
std::optional<Frame> WholeBlock(std::string_view bytes) {
    const std::optional<Frame> f = ReadHead(bytes);
    if (!f || f->Size() > bytes.size()) return std::nullopt;
    const size_t crcAt = f->Size() - BlockCrcSize;
    if (GetU32(Data(bytes) + crcAt) != Crc32(Data(bytes), crcAt)) return std::nullopt;
    return f;
}

// Reads the block at the start of bytes into div and returns its size; nothing when it cannot
// be read. read holds the tags already read by their codecs: a second block of one of them is
// not valid.
std::optional<size_t> ReadBlock(std::string_view bytes, Division& div,
                                std::vector<std::string_view>& read) {
    const std::optional<Frame> f = WholeBlock(bytes);
    if (!f) return std::nullopt;
    const std::string_view block = bytes.substr(0, f->Size());
    if (const BlockCodec* codec = FindCodec(f->Tag, f->Version)) {
        if (std::find(read.begin(), read.end(), f->Tag) != read.end()) return std::nullopt;
        if (!codec->Decode(block.substr(f->PayloadAt, f->PayloadSize), div)) return std::nullopt;
        read.push_back(f->Tag);
    } else {
        div.UnknownBlocks.emplace_back(block);
    }
    return block.size();
}

// The fixed order of the known blocks: the adjustments first, then by tag.
auto WriteRank(const BlockCodec* codec) {
    return std::make_tuple(codec->Tag != AdjustmentsTag, codec->Tag, codec->Version);
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* p, size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

const std::vector<const BlockCodec*>& KnownBlockCodecs() {
    return Codecs();
}

ExtraBlockCodec::ExtraBlockCodec(const BlockCodec& codec) : codec_(&codec) {
    Codecs().push_back(codec_);
}

ExtraBlockCodec::~ExtraBlockCodec() {
    std::erase(Codecs(), codec_);
}

void DecodeBlocks(std::string_view bytes, size_t readable, Division& div) {
    readable = std::min(readable, bytes.size());
    std::vector<std::string_view> read;
    size_t at = 0;
    while (at < bytes.size()) {
        const std::optional<size_t> size =
            ReadBlock(bytes.substr(at, readable > at ? readable - at : 0), div, read);
        if (!size) break;
        at += *size;
    }
    if (at == bytes.size()) return;
    const std::string_view tail = bytes.substr(at);
    div.UnreadableTail.Bytes = tail;
    // The adjustments' own texts fit when no adjustments were read and nothing else is lost.
    const std::optional<Frame> f = ReadHead(tail);
    div.UnreadableTail.AdjustmentsOnly =
        IsTag(tail) && tail.substr(1, BlockTagSize - 1) == AdjustmentsTag &&
        std::find(read.begin(), read.end(), AdjustmentsTag) == read.end() &&
        (!f || f->Size() >= tail.size());
}

Outcome EncodeBlocks(const Division& div, std::string& out) {
    std::vector<const BlockCodec*> writers;
    for (const BlockCodec* codec : Codecs())
        if (codec->Encode) writers.push_back(codec);
    std::sort(writers.begin(), writers.end(),
              [](const BlockCodec* a, const BlockCodec* b) { return WriteRank(a) < WriteRank(b); });
    for (const BlockCodec* codec : writers) {
        std::optional<std::string> payload;
        if (Outcome o = codec->Encode(div, payload); !o) return o;
        if (payload) out += FrameBlock(codec->Tag, codec->Version, *payload);
    }
    for (const std::string& block : div.UnknownBlocks) out += block;
    return Outcome::Success();
}

std::optional<std::string_view> FindBlockPayload(std::string_view bytes, std::string_view tag,
                                                 std::uint8_t version) {
    while (const std::optional<Frame> f = WholeBlock(bytes)) {
        if (f->Tag == tag && f->Version == version)
            return bytes.substr(f->PayloadAt, f->PayloadSize);
        bytes.remove_prefix(f->Size());
    }
    return std::nullopt;
}

std::string FrameBlock(std::string_view tag, std::uint8_t version, std::string_view payload) {
    std::string block;
    block.reserve(BlockHeadSize + payload.size() + BlockCrcSize);
    block += static_cast<char>(5);
    block += tag;
    block += static_cast<char>(version);
    if (!IsCountedAdjustments(tag, version)) {
        std::uint8_t length[4];
        PutU32(length, static_cast<std::uint32_t>(payload.size()));
        block.append(reinterpret_cast<const char*>(length), 4);
    }
    block += payload;
    std::uint8_t crc[4];
    PutU32(crc, Crc32(Data(block), block.size()));
    block.append(reinterpret_cast<const char*>(crc), 4);
    return block;
}

std::optional<size_t> DeclaredBlockSize(std::string_view bytes) {
    const std::optional<Frame> f = ReadHead(bytes);
    if (!f) return std::nullopt;
    return f->Size();
}

std::string_view PayloadReader::Bytes(size_t count) {
    if (!ok_ || rest_.size() < count) {
        ok_ = false;
        rest_ = {};
        return {};
    }
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
}

std::uint8_t PayloadReader::U8() {
    const std::string_view b = Bytes(1);
    return ok_ ? Data(b)[0] : 0;
}

std::uint16_t PayloadReader::U16() {
    const std::string_view b = Bytes(2);
    return ok_ ? GetU16(Data(b)) : 0;
}

std::uint32_t PayloadReader::U32() {
    const std::string_view b = Bytes(4);
    return ok_ ? GetU32(Data(b)) : 0;
}

double PayloadReader::Double() {
    const std::string_view b = Bytes(8);
    return ok_ ? GetDouble(Data(b)) : 0;
}

bool PayloadReader::StampHolds(std::string_view field) {
    const std::string_view stamp = Bytes(U8());
    return ok_ && stamp == field;
}

void PayloadWriter::U8(std::uint8_t v) {
    bytes_ += static_cast<char>(v);
}

void PayloadWriter::U16(std::uint16_t v) {
    std::uint8_t b[2];
    PutU16(b, v);
    bytes_.append(reinterpret_cast<const char*>(b), 2);
}

void PayloadWriter::U32(std::uint32_t v) {
    std::uint8_t b[4];
    PutU32(b, v);
    bytes_.append(reinterpret_cast<const char*>(b), 4);
}

void PayloadWriter::Double(double v) {
    std::uint8_t b[8];
    PutDouble(b, v);
    bytes_.append(reinterpret_cast<const char*>(b), 8);
}

void PayloadWriter::Stamp(std::string_view field) {
    field = field.substr(0, 0xFF);
    U8(static_cast<std::uint8_t>(field.size()));
    Bytes(field);
}

std::string AdjustmentsUnreadableText(const std::string& fileName) {
    return Texts::Fill(Texts::translate("DivisionFile",
                                        "The points adjustments in %1 could not be read. The "
                                        "division is opened without them; saving it replaces "
                                        "them."),
                       {fileName});
}

std::string TailUnreadableText(const std::string& fileName) {
    return Texts::Fill(Texts::translate("DivisionFile",
                                        "Some of the data at the end of %1 could not be read. The "
                                        "division is opened with everything before it; saving "
                                        "it drops what could not be read."),
                       {fileName});
}

std::string UnreadableTailText(const TUnreadableTail& tail, const std::string& fileName) {
    return tail.AdjustmentsOnly ? AdjustmentsUnreadableText(fileName)
                                : TailUnreadableText(fileName);
}

std::string DropTailQuestion(const TUnreadableTail& tail) {
    return Texts::translate("DivisionFile", tail.AdjustmentsOnly ? ReplaceAdjustmentsQuestion
                                                                 : DropUnreadableTailQuestion);
}
