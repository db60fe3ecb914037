// The blocks after the match records: the one frame every block uses, the codecs of the blocks
// this program knows, and what a division keeps of the blocks it cannot or does not read.
//
// A block is its tag (a length byte 5 and five capital letters), a version byte, the payload's
// length (4 bytes, little-endian), the payload, and a CRC-32 (4 bytes, little-endian) of all
// that goes before it. The adjustments block of version 1 has no length field: its payload is
// a 2-byte count and that many 71-byte records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/division/outcome.h"
#include "core/division/shortstring.h"
#include "core/division/translate.h"

struct Division;

inline constexpr size_t BlockTagSize = 6;
inline constexpr size_t BlockHeadSize = BlockTagSize + 1 + 4;  // tag, version, length
inline constexpr size_t BlockCrcSize = 4;

// A block that could not be read (its length passes the end of what is read, its CRC differs,
// or its content is not valid for the division) and everything after it, as read.
struct TUnreadableTail {
    std::string Bytes;
    // The block that could not be read is the points adjustments, and nothing follows it.
    bool AdjustmentsOnly = false;

    bool empty() const { return Bytes.empty(); }
    bool operator==(const TUnreadableTail&) const = default;
};

// How the payload of one version of one block is read into a division and written from it.
struct BlockCodec {
    std::string_view Tag;  // five capital letters
    std::uint8_t Version = 1;
    // Reads the payload into div, replacing its set; div's header, teams and matches are read
    // and checked (other blocks may not be read yet). False when the payload is not valid for the
    // division; div is then left as it was.
    bool (*Decode)(std::string_view payload, Division& div) = nullptr;
    // The payload of div's set, or nothing when the set is empty (no block is written); a
    // failure, with the user's text, when the set cannot be written. Null for a version that
    // is only read (a later version writes the set).
    Outcome (*Encode)(const Division& div, std::optional<std::string>& payload) = nullptr;
    // Empties div's set, as a division without the block holds it. Undo and redo set a block's
    // set from its payload (Decode, which replaces the set) or empty it with this; every codec
    // that writes its set gives one (a test checks).
    void (*Clear)(Division& div) = nullptr;
};

// The codecs of the blocks this program knows (the list is in blocks.cpp).
const std::vector<const BlockCodec*>& KnownBlockCodecs();

// Adds a codec to the known ones while it lives; tests make blocks of their own this way.
class ExtraBlockCodec {
  public:
    explicit ExtraBlockCodec(const BlockCodec& codec);
    ~ExtraBlockCodec();
    ExtraBlockCodec(const ExtraBlockCodec&) = delete;
    ExtraBlockCodec& operator=(const ExtraBlockCodec&) = delete;

  private:
    const BlockCodec* codec_;
};

// Reads the blocks that follow the match records into div: known ones by their codecs,
// unknown tags and versions into div.UnknownBlocks, and the first block that cannot be read,
// with everything after it, into div.UnreadableTail. Only the first `readable` bytes can hold
// whole blocks (the rest of a longer file is not read).
void DecodeBlocks(std::string_view bytes, size_t readable, Division& div);
// Appends div's blocks: the known ones in a fixed order (the adjustments first, then by tag),
// then the unknown ones as they were read. The unreadable tail is not written.
Outcome EncodeBlocks(const Division& div, std::string& out);

// The payload of the block of that tag and version among the blocks that bytes begin with,
// read as DecodeBlocks reads them up to the first that cannot be read; nothing when there is
// none before it.
std::optional<std::string_view> FindBlockPayload(std::string_view bytes, std::string_view tag,
                                                 std::uint8_t version);

// The whole block: head, payload and CRC.
std::string FrameBlock(std::string_view tag, std::uint8_t version, std::string_view payload);
// The size of the block at the start of bytes as its head declares it; nothing when bytes do
// not begin with a tag or end within the head.
std::optional<size_t> DeclaredBlockSize(std::string_view bytes);

// Reads a payload field by field. A read past the end gives zeros and makes ok() false.
class PayloadReader {
  public:
    explicit PayloadReader(std::string_view payload) : rest_(payload) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    double Double();
    // A string[N]: a length byte and N bytes.
    template <int N>
    ShortString<N> String() {
        ShortString<N> s;
        const std::string_view bytes = Bytes(N + 1);
        if (ok_) {
            s.Length = static_cast<std::uint8_t>(bytes[0]);
            std::copy(bytes.begin() + 1, bytes.end(), s.Chars.begin());
        }
        return s;
    }
    std::string_view Bytes(size_t count);

    bool ok() const { return ok_; }
    // Everything was read, and nothing was missing.
    bool AtEnd() const { return ok_ && rest_.empty(); }
    size_t Left() const { return rest_.size(); }

    // The entry rule of blocks that extend a field of the header or of a team record (a name
    // in any alphabet, sort rules beyond the header's): each entry is written with the value
    // the field holds then (its stamp, PayloadWriter::Stamp). When an earlier program has
    // changed the field without knowing the block, the entry no longer belongs to it: the
    // reader skips it, so it is not in the division and the next save drops it.
    // Reads an entry's stamp: true when it still equals the field's value.
    bool StampHolds(std::string_view field);

  private:
    std::string_view rest_;
    bool ok_ = true;
};

// Builds a payload field by field.
class PayloadWriter {
  public:
    void U8(std::uint8_t v);
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void Double(double v);
    template <int N>
    void String(const ShortString<N>& s) {
        Bytes(std::string_view(reinterpret_cast<const char*>(&s.Length), 1));
        Bytes(std::string_view(reinterpret_cast<const char*>(s.Chars.data()), N));
    }
    void Bytes(std::string_view bytes) { bytes_.append(bytes); }
    // The field's value an entry belongs to (a string field's characters, a number's bytes;
    // at most 255 bytes), read back by PayloadReader::StampHolds.
    void Stamp(std::string_view field);

    std::string Take() { return std::move(bytes_); }
    size_t Size() const { return bytes_.size(); }

  private:
    std::string bytes_;
};

// What the window says on opening a division with an unreadable tail, and asks before a save
// drops it: the points adjustments' own texts when they are all that was lost; in the language
// of the texts (the constants are English).
std::string UnreadableTailText(const TUnreadableTail& tail, const std::string& fileName);
std::string DropTailQuestion(const TUnreadableTail& tail);

// fileName as shown.
std::string AdjustmentsUnreadableText(const std::string& fileName);
inline constexpr char ReplaceAdjustmentsQuestion[] =
    QT_TRANSLATE_NOOP("DivisionFile",
                      "The points adjustments in this file could not be read. Saving replaces "
                      "them with the adjustments shown now. Save anyway?");
std::string TailUnreadableText(const std::string& fileName);
inline constexpr char DropUnreadableTailQuestion[] =
    QT_TRANSLATE_NOOP("DivisionFile",
                      "Some of the data at the end of this file could not be read. Saving drops "
                      "it and keeps what is shown now. Save anyway?");
