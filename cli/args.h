// Reading a command's arguments: operands, options and their values, dates and numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// Wrong arguments: the message goes to standard error with the usage, and the exit status is 2.
struct UsageError {
    std::string Message;
};
// --help where an option may stand: the usage goes to standard output.
struct HelpRequested {};

// YYYY-MM-DD as a day number.
std::optional<double> ParseDate(std::string_view text);
// A whole decimal number, with an optional sign, of at most a few digits.
std::optional<int> ParseInteger(std::string_view text);

// Walks the arguments after the command word, one at a time.
class ArgReader {
  public:
    ArgReader(std::string command, const std::vector<std::string>& args);

    // Moves to the next argument that is an option; operands met on the way are collected in
    // Operands (an empty one is refused). False at the end. --help throws HelpRequested.
    bool NextOption();
    const std::string& Option() const { return args_[i_]; }
    bool Is(std::string_view option) const { return Option() == option; }
    // The current option's value (the argument after it, whatever it is: "--reason --help" is
    // the reason "--help"). An option that takes one value is refused when given again.
    const std::string& Value();
    // The same for an option that may be given more than once, each time with its own value.
    const std::string& RepeatableValue();
    // The current option's value as a date of the form YYYY-MM-DD.
    double DateValue();
    // Refuses the current option as not one of this command's.
    [[noreturn]] void Unknown() const;

    const std::string& Command() const { return command_; }
    std::vector<std::string> Operands;

  private:
    std::string command_;
    const std::vector<std::string>& args_;
    size_t i_ = 0;
    bool started_ = false;
    std::vector<std::string> given_;  // the single-valued options met so far
};

// The text as a date, or the usage error naming it.
double DateArgument(const std::string& text);

// A --match value: a match number from 1 (the division's range is the command's to check).
int MatchArgument(const std::string& text);

// A --reason text (UTF-8) as the Windows-1252 bytes a division keeps, at most 60 characters;
// the usage error saying why not.
std::string ReasonArgument(const std::string& text);

// A --language value: the code of a language the program speaks, or the usage error listing
// them.
std::string LanguageArgument(const std::string& text);

struct SortPreset;
// The rule preset the text names, or the usage error listing the names.
const SortPreset& PresetArgument(const std::string& text);
