#include "shell/settings.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

QString IniPath(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

// The key's number, or nothing when the key is missing or its text is not a number that fits
// a 32-bit value.
std::optional<long long> ReadNumber(const QSettings& ini, const char* key) {
    const QVariant value = ini.value(QString::fromLatin1(key));
    // A value with a comma reads as a list: not a number.
    if (!value.isValid() || value.typeId() != QMetaType::QString) return std::nullopt;
    long long number = 0;
    if (!ParseSettingNumber(value.toString().toStdString(), number)) return std::nullopt;
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return number;
}

TColor ReadColour(const QSettings& ini, const char* key, TColor fallback) {
    std::optional<long long> n = ReadNumber(ini, key);
    return n ? static_cast<TColor>(static_cast<std::uint32_t>(*n)) : fallback;
}

bool ReadFlag(const QSettings& ini, const char* key, bool fallback) {
    std::optional<long long> n = ReadNumber(ini, key);
    return n ? *n != 0 : fallback;
}

}  // namespace

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

bool ParseSettingNumber(const std::string& text, long long& value) {
    constexpr unsigned long long Limit = 1ULL << 40;  // far beyond any setting; no overflow
    size_t i = 0;
    bool hex = false;
    bool negative = false;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        i = 2;
    } else if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return false;
    unsigned long long n = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        n = n * (hex ? 16 : 10) + static_cast<unsigned long long>(digit);
        if (n > Limit) return false;
    }
    value = negative ? -static_cast<long long>(n) : static_cast<long long>(n);
    return true;
}

Settings ReadSettings(const std::string& iniPath) {
    Settings s;
    if (!QFileInfo(IniPath(iniPath)).isFile()) return s;
    QSettings ini(IniPath(iniPath), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Colours"));
    s.Colour1 = ReadColour(ini, "Colour1", s.Colour1);
    s.Colour2 = ReadColour(ini, "Colour2", s.Colour2);
    s.Colour3 = ReadColour(ini, "Colour3", s.Colour3);
    s.Colour4 = ReadColour(ini, "Colour4", s.Colour4);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Options"));
    s.ShowPoss = ReadFlag(ini, "ShowPoss", s.ShowPoss);
    s.ShortTab = ReadFlag(ini, "ShortTab", s.ShortTab);
    ini.endGroup();
    return s;
}

Outcome WriteSettings(const std::string& iniPath, const Settings& settings) {
    const Outcome failure = Outcome::Failure("Unable to write to " + iniPath);
    QSettings ini(IniPath(iniPath), QSettings::IniFormat);
    if (!ini.isWritable() || ini.status() != QSettings::NoError) return failure;
    // Numbers are written as text so that the file holds plain "Colour1=65535" lines.
    auto number = [](long long v) { return QString::number(v); };
    ini.beginGroup(QStringLiteral("Colours"));
    ini.setValue(QStringLiteral("Colour1"), number(settings.Colour1));
    ini.setValue(QStringLiteral("Colour2"), number(settings.Colour2));
    ini.setValue(QStringLiteral("Colour3"), number(settings.Colour3));
    ini.setValue(QStringLiteral("Colour4"), number(settings.Colour4));
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Options"));
    ini.setValue(QStringLiteral("ShowPoss"),
                 settings.ShowPoss ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(QStringLiteral("ShortTab"),
                 settings.ShortTab ? QStringLiteral("1") : QStringLiteral("0"));
    ini.endGroup();
    ini.sync();
    if (ini.status() != QSettings::NoError) return failure;
    return Outcome::Success();
}
