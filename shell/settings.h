// The six program-wide settings and the settings file "twick.ini".
#pragma once

#include <cstdint>
#include <string>

#include "division/outcome.h"

// A colour as red + 256 * green + 65536 * blue.
using TColor = std::uint32_t;

struct Settings {
    TColor Colour1 = 65535;     // promotion places: yellow
    TColor Colour2 = 65280;     // play-off places: lime green
    TColor Colour3 = 16776960;  // relegation places: aqua
    TColor Colour4 = 255;       // own team's text: red
    bool ShowPoss = false;
    bool ShortTab = false;
    bool operator==(const Settings&) const = default;
};

inline constexpr char SettingsFileName[] = "twick.ini";

// The program's settings, read at start-up, changed by the Setup dialog.
Settings& TheSettings();

// Reads the six keys; a missing file, key or unreadable value gives the default.
Settings ReadSettings(const std::string& iniPath);
// Writes the six keys, keeping every other section and key of the file.
// Fails with "Unable to write to PATH".
Outcome WriteSettings(const std::string& iniPath, const Settings& settings);
// "0x" (either case) hexadecimal, else decimal; false when the text is not a number.
bool ParseSettingNumber(const std::string& text, long long& value);
