#include "cli/args.h"

#include <QString>
#include <algorithm>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/engine/presets.h"
#include "core/settings/language.h"

std::optional<double> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8};
    const size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    }
    double day = 0;
    if (!EncodeDay(parts[0], parts[1], parts[2], day)) return std::nullopt;
    return day;
}

std::optional<int> ParseInteger(std::string_view text) {
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size() || text.size() - i > 6) return std::nullopt;
    int v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -v : v;
}

double DateArgument(const std::string& text) {
    std::optional<double> day = ParseDate(text);
    if (!day) throw UsageError{"'" + text + "' is not a date of the form YYYY-MM-DD"};
    return *day;
}

int MatchArgument(const std::string& text) {
    const std::optional<int> match = ParseInteger(text);
    if (!match || *match < 1) throw UsageError{"--match takes a match number, not '" + text + "'"};
    return *match;
}

std::string ReasonArgument(const std::string& text) {
    std::string reason;
    if (!ToCp1252(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), reason))
        throw UsageError{"the reason holds a character a division file cannot hold"};
    if (HasControlCharacter(reason))
        throw UsageError{"the reason holds a control character (a tab, a line break, an escape)"};
    if (reason.size() > static_cast<size_t>(ReasonCapacity))
        throw UsageError{"the reason is longer than 60 characters"};
    return reason;
}

std::string LanguageArgument(const std::string& text) {
    std::string codes;
    for (size_t i = 0; i < ProgramLanguages.size(); ++i) {
        if (text == ProgramLanguages[i].Code) return text;
        codes += i == 0 ? "" : i + 1 == ProgramLanguages.size() ? " or " : ", ";
        codes += ProgramLanguages[i].Code;
    }
    throw UsageError{"--language takes " + codes + ", not '" + text + "'"};
}

const SortPreset& PresetArgument(const std::string& text) {
    const SortPreset* preset = FindSortPreset(text);
    if (!preset) throw UsageError{"--preset takes " + SortPresetNames() + ", not '" + text + "'"};
    return *preset;
}

ArgReader::ArgReader(std::string command, const std::vector<std::string>& args)
    : command_(std::move(command)), args_(args) {}

bool ArgReader::NextOption() {
    while (true) {
        if (started_) ++i_;
        started_ = true;
        if (i_ >= args_.size()) return false;
        const std::string& arg = args_[i_];
        if (arg == "--help") throw HelpRequested{};
        if (arg.size() >= 2 && arg.compare(0, 2, "--") == 0) return true;
        if (arg.empty()) throw UsageError{"an empty argument names no file"};
        Operands.push_back(arg);
    }
}

const std::string& ArgReader::Value() {
    if (std::find(given_.begin(), given_.end(), Option()) != given_.end())
        throw UsageError{"option '" + Option() + "' is given more than once"};
    given_.push_back(Option());
    return RepeatableValue();
}

const std::string& ArgReader::RepeatableValue() {
    if (i_ + 1 >= args_.size()) throw UsageError{"option '" + Option() + "' needs a value"};
    return args_[++i_];
}

double ArgReader::DateValue() {
    return DateArgument(Value());
}

void ArgReader::Unknown() const {
    throw UsageError{"'" + Option() + "' is not an option of " + command_};
}
