#include "core/engine/presets.h"

#include "core/division/translate.h"
#include "core/engine/sortrules.h"

const SortPreset* FindSortPreset(std::string_view name) {
    for (const SortPreset& preset : SortPresets)
        if (name == preset.Name) return &preset;
    return nullptr;
}

std::string SortPresetNames() {
    std::string names;
    for (size_t i = 0; i < SortPresets.size(); ++i) {
        if (i > 0) names += i + 1 == SortPresets.size() ? " or " : ", ";
        names += SortPresets[i].Name;
    }
    return names;
}

std::string SortPresetSeasons(const SortPreset& preset) {
    return Texts::translate("SortPreset", preset.Seasons);
}

std::string SortPresetInfo(const SortPreset& preset) {
    return Texts::Fill(
        Texts::translate("SortPreset", "%1.\n\"Decided order\": %2"),
        {SortPresetSeasons(preset), Texts::translate("SortPreset", preset.DecidedBy)});
}

Outcome ApplySortPreset(Division& div, const SortPreset& preset) {
    return ChangeSortRules(div, preset.Rules);
}
