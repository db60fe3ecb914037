#include "core/division/rulesblock.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/division/division.h"
#include "core/division/translate.h"

namespace {

// A code is a visible ASCII character; codes this program does not know (a later program's
// rules) are kept and passed over by the sort.
bool IsCode(char c) {
    return c > ' ' && c <= '~';
}

// Team numbers of the division, each at most once.
bool IsDecidedOrder(std::string_view teams, int teamCount) {
    std::vector<bool> seen(static_cast<size_t>(teamCount) + 1);
    for (char c : teams) {
        const auto t = static_cast<std::uint8_t>(c);
        if (t < 1 || t > teamCount || seen[t]) return false;
        seen[t] = true;
    }
    return true;
}

bool DecodeRules(std::string_view payload, Division& div) {
    PayloadReader in(payload);
    const bool extends = in.StampHolds(div.Header.SortRules.str());
    const std::string_view more = in.Bytes(in.U8());
    const std::string_view order = in.Bytes(in.U8());
    if (!in.AtEnd() || more.size() > static_cast<size_t>(MoreSortRulesCapacity) ||
        !std::all_of(more.begin(), more.end(), IsCode) || !IsDecidedOrder(order, div.TeamCount()))
        return false;
    // Rules that extend header rules an earlier program has since changed no longer belong.
    div.MoreSortRules = extends ? std::string(more) : std::string();
    div.DecidedOrder.assign(order.begin(), order.end());
    return true;
}

Outcome EncodeRules(const Division& div, std::optional<std::string>& payload) {
    if (div.MoreSortRules.empty() && div.DecidedOrder.empty()) return Outcome::Success();
    const std::string order(div.DecidedOrder.begin(), div.DecidedOrder.end());
    if (div.MoreSortRules.size() > static_cast<size_t>(MoreSortRulesCapacity) ||
        !std::all_of(div.MoreSortRules.begin(), div.MoreSortRules.end(), IsCode) ||
        !IsDecidedOrder(order, div.TeamCount()))
        return Outcome::Failure(
            Texts::translate("DivisionFile",
                             "This division cannot be saved: its sort rules or decided order are "
                             "not valid."));
    PayloadWriter out;
    out.Stamp(div.Header.SortRules.str());
    out.U8(static_cast<std::uint8_t>(div.MoreSortRules.size()));
    out.Bytes(div.MoreSortRules);
    out.U8(static_cast<std::uint8_t>(order.size()));
    out.Bytes(order);
    payload = out.Take();
    return Outcome::Success();
}

}  // namespace

const BlockCodec RulesBlock{RulesTag, RulesVersion, DecodeRules, EncodeRules, [](Division& div) {
                                div.MoreSortRules.clear();
                                div.DecidedOrder.clear();
                            }};
