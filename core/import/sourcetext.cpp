#include "core/import/sourcetext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>

#include "core/division/ioerror.h"
#include "core/division/text.h"
#include "core/division/translate.h"

namespace {

// True when bytes are well-formed UTF-8; ascii tells whether they are all below 0x80.
bool IsUtf8(std::string_view bytes, bool& ascii) {
    ascii = true;
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        ascii = false;
        int more = 0;
        unsigned int code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(more) >= bytes.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

}  // namespace

std::string EncodingTitle(const std::string& encoding) {
    return Texts::translate("Import", encoding.c_str());
}

SourceText DecodeSource(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bool ascii = false;
        if (IsUtf8(bytes.substr(3), ascii))
            return {std::string(bytes.substr(3)),
                    QT_TRANSLATE_NOOP("Import", "UTF-8 with byte-order mark")};
        // A mark that lies: the rest is read as the code page, and the names will show it.
        return {Cp1252ToUtf8(bytes.substr(3)), "Windows-1252"};
    }
    if (bytes.size() >= 2 &&
        (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        std::u16string units;
        units.reserve(bytes.size() / 2);
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
            const auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
            units.push_back(static_cast<char16_t>(lo | (hi << 8)));
        }
        const QByteArray utf8 =
            QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toUtf8();
        return {utf8.toStdString(), QT_TRANSLATE_NOOP("Import", "UTF-16 with byte-order mark")};
    }
    bool ascii = false;
    if (IsUtf8(bytes, ascii)) return {std::string(bytes), ascii ? "ASCII" : "UTF-8"};
    return {Cp1252ToUtf8(bytes), "Windows-1252"};
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool CsvRecord::Blank() const {
    for (const std::string& field : Fields)
        if (!TrimmedName(field).empty()) return false;
    return true;
}

std::vector<CsvRecord> ReadCsv(std::string_view text, std::vector<SourceProblem>& errors) {
    std::vector<CsvRecord> records;
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        record.Line = line;
        std::string field;
        bool ended = false;
        while (!ended) {
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n'))) ++line;
                    field += c;
                }
                if (!closed) {
                    errors.push_back(
                        {opened, Texts::translate("Import", "a quote is opened and never closed")});
                    return records;
                }
            }
            // The rest of the field, up to a comma or the line's end.
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                field += text[i++];
            record.Fields.push_back(std::move(field));
            field.clear();
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size()) {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++i;
                ++line;
            }
            ended = true;
        }
        records.push_back(std::move(record));
    }
    return records;
}

Outcome ReadSourceFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Outcome::Failure(IoErrorText(errno));
    struct stat st {};
    Outcome outcome = Outcome::Success();
    if (::fstat(fd, &st) != 0) {
        outcome = Outcome::Failure(IoErrorText(errno));
    } else if (!S_ISREG(st.st_mode)) {
        outcome = Outcome::Failure(IoText(FileAccessDeniedText));
    } else {
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                outcome = Outcome::Failure(IoErrorText(errno));
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
            if (bytes.size() > MaxSourceSize) break;  // ReadSeason refuses it
        }
    }
    ::close(fd);
    if (!outcome) bytes.clear();
    return outcome;
}
