// A source file's bytes as UTF-8 text, its lines, and its comma-separated records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/division/outcome.h"
#include "core/import/season.h"

// The largest source the importer reads.
inline constexpr size_t MaxSourceSize = 16 << 20;

struct SourceText {
    std::string Utf8;
    std::string Encoding;  // "UTF-8 with byte-order mark", "UTF-8", "ASCII", "Windows-1252", ...
};
// An Encoding in the language of the texts, as the import preview shows it.
std::string EncodingTitle(const std::string& encoding);

// The bytes of a source file: a regular file only, opened without waiting (a named pipe is
// refused), read whole up to a little beyond MaxSourceSize. The message is the I/O error text.
Outcome ReadSourceFile(const std::string& path, std::string& bytes);

// The text of the bytes: UTF-8 (with or without a byte-order mark), UTF-16 with a byte-order
// mark, and otherwise Windows-1252, which also stands for ISO-8859-1.
SourceText DecodeSource(std::string_view bytes);

// The lines of text without their ends (LF, CR LF or CR); line n is element n - 1.
std::vector<std::string_view> SplitLines(std::string_view text);

struct CsvRecord {
    int Line = 0;  // the line it starts on
    std::vector<std::string> Fields;
    // True when every field is empty (a line of commas, as spreadsheets leave at the end).
    bool Blank() const;
};

// The records of comma-separated text: fields in double quotes may hold commas, doubled quotes
// and line ends. A quote left open is an error at the line it opened on.
std::vector<CsvRecord> ReadCsv(std::string_view text, std::vector<SourceProblem>& errors);
