#include "core/division/namesblock.h"

#include <array>
#include <functional>

#include "core/division/division.h"
#include "core/division/names.h"
#include "core/division/translate.h"

namespace {

std::string Field(const Division& div, size_t index) {
    return index == 0 ? div.Header.TableName.str()
                      : div.Team(static_cast<int>(index)).TeamName.str();
}

bool HoldsName(const TWideName& wide, const std::string& field) {
    return !wide.Utf8.empty() && wide.Stamp == field;
}

// Reads the entries; each that still belongs to its field goes to names. False when the
// payload is not a list of valid names of the division's fields.
bool ReadEntries(std::string_view payload, int teamCount,
                 const std::function<std::string(size_t)>& field,
                 std::array<TWideName, MaxTeams + 1>& names) {
    PayloadReader in(payload);
    const int count = in.U8();
    std::array<bool, MaxTeams + 1> seen{};
    for (int i = 0; i < count; ++i) {
        const size_t index = in.U8();
        if (!in.ok() || index > static_cast<size_t>(teamCount) || seen[index]) return false;
        seen[index] = true;
        const std::string stamp = field(index);
        const bool holds = in.StampHolds(stamp);
        const std::string_view name = in.Bytes(in.U8());
        if (!in.ok() || !NameProblem(name).empty()) return false;
        if (holds) names[index] = {stamp, std::string(name)};
    }
    return in.AtEnd();
}

bool DecodeNames(std::string_view payload, Division& div) {
    std::array<TWideName, MaxTeams + 1> names{};
    if (!ReadEntries(
            payload, div.TeamCount(), [&](size_t i) { return Field(div, i); }, names))
        return false;
    div.WideNames = names;
    return true;
}

Outcome EncodeNames(const Division& div, std::optional<std::string>& payload) {
    PayloadWriter out;
    int count = 0;
    for (size_t index = 0; index <= static_cast<size_t>(div.TeamCount()); ++index) {
        const TWideName& wide = div.WideNames[index];
        if (!HoldsName(wide, Field(div, index))) continue;
        if (!NameProblem(wide.Utf8).empty())
            return Outcome::Failure(Texts::Fill(
                Texts::translate("DivisionFile",
                                 "This division cannot be saved: the name \"%1\" is not valid."),
                {wide.Utf8}));
        out.U8(static_cast<std::uint8_t>(index));
        out.Stamp(wide.Stamp);
        out.U8(static_cast<std::uint8_t>(wide.Utf8.size()));
        out.Bytes(wide.Utf8);
        ++count;
    }
    if (count == 0) return Outcome::Success();
    payload = static_cast<char>(count) + out.Take();
    return Outcome::Success();
}

void ClearNames(Division& div) {
    div.WideNames = {};
}

}  // namespace

const BlockCodec NamesBlock{NamesTag, NamesVersion, DecodeNames, EncodeNames, ClearNames};

std::optional<std::string> TableNameInBlocks(std::string_view blocks, std::string_view tableField) {
    const std::optional<std::string_view> payload =
        FindBlockPayload(blocks, NamesTag, NamesVersion);
    if (!payload) return std::nullopt;
    // Only the table's entry is wanted: the teams' fields are not known here.
    std::array<TWideName, MaxTeams + 1> names{};
    const auto field = [&](size_t index) {
        return index == 0 ? std::string(tableField) : std::string();
    };
    if (!ReadEntries(*payload, MaxTeams, field, names) || names[0].Utf8.empty())
        return std::nullopt;
    return names[0].Utf8;
}
