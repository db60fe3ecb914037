#include "core/division/adjustments.h"

#include <string>
#include <vector>

#include "core/division/bytes.h"
#include "core/division/division.h"
#include "core/division/translate.h"

namespace {

constexpr double LastDayNumber = 3652059;  // 31 December 9999

static_assert(AdjustmentRecSize == 1 + 1 + 8 + 1 + ReasonCapacity);

bool DecodeAdjustments(std::string_view payload, Division& div) {
    PayloadReader in(payload);
    const size_t count = in.U16();
    std::vector<TAdjustment> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        TAdjustment a;
        a.Team = in.U8();
        a.Points = static_cast<std::int8_t>(in.U8());
        a.Date = in.Double();
        a.Reason = in.String<ReasonCapacity>();
        if (!AdjustmentIsValid(a, div.TeamCount())) return false;
        list.push_back(a);
    }
    if (!in.AtEnd()) return false;
    div.Adjustments = std::move(list);
    return true;
}

Outcome EncodeAdjustments(const Division& div, std::optional<std::string>& payload) {
    const std::vector<TAdjustment>& list = div.Adjustments;
    if (list.empty()) return Outcome::Success();
    if (list.size() > MaxAdjustments)
        return Outcome::Failure(Texts::Fill(
            Texts::translate("DivisionFile",
                             "This division cannot be saved: it holds %1 points adjustments, and "
                             "a division file holds at most %2."),
            {std::to_string(list.size()), std::to_string(MaxAdjustments)}));
    PayloadWriter out;
    out.U16(static_cast<std::uint16_t>(list.size()));
    for (const TAdjustment& a : list) {
        out.U8(a.Team);
        out.U8(static_cast<std::uint8_t>(a.Points));
        out.Double(a.Date);
        out.String(a.Reason);
    }
    payload = out.Take();
    return Outcome::Success();
}

}  // namespace

const BlockCodec AdjustmentsBlock{AdjustmentsTag, AdjustmentsVersion, DecodeAdjustments,
                                  EncodeAdjustments,
                                  [](Division& div) { div.Adjustments.clear(); }};

bool AdjustmentIsValid(const TAdjustment& a, int teamCount) {
    return a.Team >= 1 && a.Team <= teamCount && a.Points != 0 &&
           a.Points >= -MaxAdjustmentPoints && a.Points <= MaxAdjustmentPoints &&
           (a.Date == 0 || (a.Date >= 1 && a.Date <= LastDayNumber)) && LengthFits(a.Reason);
}
