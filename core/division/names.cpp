#include "core/division/names.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <iterator>

#include "core/division/text.h"
#include "core/division/translate.h"

namespace {

struct Latin {
    char16_t Letter;
    const char* Text;  // UTF-8, in letters Windows-1252 holds or that lose only their marks
};

// Latin letters that are not a letter with marks ("ł"), and Cyrillic and Greek small letters,
// in Latin letters, the scientific way for Cyrillic (so that "Црвена звезда" gives
// "Crvena zvezda"); sorted by letter.
constexpr Latin Transliteration[] = {
    {u'\u0111', "d"},      {u'\u0127', "h"},  {u'\u0131', "i"},      {u'\u0142', "l"},
    {u'\u0167', "t"},      {u'\u03B1', "a"},  {u'\u03B2', "v"},      {u'\u03B3', "g"},
    {u'\u03B4', "d"},      {u'\u03B5', "e"},  {u'\u03B6', "z"},      {u'\u03B7', "i"},
    {u'\u03B8', "th"},     {u'\u03B9', "i"},  {u'\u03BA', "k"},      {u'\u03BB', "l"},
    {u'\u03BC', "m"},      {u'\u03BD', "n"},  {u'\u03BE', "x"},      {u'\u03BF', "o"},
    {u'\u03C0', "p"},      {u'\u03C1', "r"},  {u'\u03C2', "s"},      {u'\u03C3', "s"},
    {u'\u03C4', "t"},      {u'\u03C5', "y"},  {u'\u03C6', "f"},      {u'\u03C7', "ch"},
    {u'\u03C8', "ps"},     {u'\u03C9', "o"},  {u'\u0430', "a"},      {u'\u0431', "b"},
    {u'\u0432', "v"},      {u'\u0433', "g"},  {u'\u0434', "d"},      {u'\u0435', "e"},
    {u'\u0436', "\u017E"}, {u'\u0437', "z"},  {u'\u0438', "i"},      {u'\u0439', "j"},
    {u'\u043A', "k"},      {u'\u043B', "l"},  {u'\u043C', "m"},      {u'\u043D', "n"},
    {u'\u043E', "o"},      {u'\u043F', "p"},  {u'\u0440', "r"},      {u'\u0441', "s"},
    {u'\u0442', "t"},      {u'\u0443', "u"},  {u'\u0444', "f"},      {u'\u0445', "h"},
    {u'\u0446', "c"},      {u'\u0447', "c"},  {u'\u0448', "\u0161"}, {u'\u0449', "\u0161c"},
    {u'\u044A', ""},       {u'\u044B', "y"},  {u'\u044C', ""},       {u'\u044D', "e"},
    {u'\u044E', "ju"},     {u'\u044F', "ja"}, {u'\u0451', "jo"},     {u'\u0452', "dj"},
    {u'\u0453', "g"},      {u'\u0454', "je"}, {u'\u0455', "dz"},     {u'\u0456', "i"},
    {u'\u0457', "ji"},     {u'\u0458', "j"},  {u'\u0459', "lj"},     {u'\u045A', "nj"},
    {u'\u045B', "c"},      {u'\u045C', "k"},  {u'\u045E', "u"},      {u'\u045F', "d\u017E"},
    {u'\u0491', "g"},
};

// The Latin letters of a letter of the table (capitalised like it), or nothing.
bool TransliterateLetter(QChar c, QString& out) {
    const char16_t lower = c.toLower().unicode();
    const auto* end = std::end(Transliteration);
    const auto* found =
        std::lower_bound(std::begin(Transliteration), end, lower,
                         [](const Latin& entry, char16_t letter) { return entry.Letter < letter; });
    if (found == end || found->Letter != lower) return false;
    QString latin = QString::fromUtf8(found->Text);
    if (c.isUpper() && !latin.isEmpty()) latin[0] = latin[0].toUpper();
    out += latin;
    return true;
}

// The text with each letter of the table in Latin letters; a letter with marks is
// taken without them when only that way is it known ("ά" as "α").
QString Transliterated(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (TransliterateLetter(c, out)) continue;
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() > 1 && TransliterateLetter(parts.at(0), out)) continue;
        out += c;
    }
    return out;
}

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

std::string NameProblem(std::string_view utf8, int capacity) {
    const QString text = FromUtf8(utf8);
    if (text.isEmpty()) return Texts::translate("Import", "is empty");
    if (text.toUtf8() != QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size())))
        return Texts::translate("Import", "is not UTF-8");
    if (HasControlCharacter(text)) return Texts::translate("Import", "holds a control character");
    if (text.toUcs4().size() > capacity)
        return Texts::Fill(Texts::translate("Import", "is longer than %1 characters"),
                           {std::to_string(capacity)});
    return {};
}

std::string FieldFormOfName(std::string_view utf8, std::string_view fallback) {
    const QString text = FromUtf8(utf8).normalized(QString::NormalizationForm_C);
    std::string bytes;
    if (ToCp1252(text, bytes) && bytes.size() <= static_cast<size_t>(NameCapacity)) return bytes;
    const QString nearest = NearestCp1252(Transliterated(text)).simplified();
    ToCp1252(nearest.left(NameCapacity).trimmed(), bytes);
    const bool anyLetter =
        std::any_of(nearest.begin(), nearest.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return anyLetter ? bytes : std::string(fallback.substr(0, NameCapacity));
}

namespace {

// Sets the field and the entry at index (0 the table, t team t).
template <int N>
void SetName(Division& div, size_t index, ShortString<N>& field, std::string_view utf8,
             const std::string& fallback) {
    const QByteArray name = FromUtf8(utf8).normalized(QString::NormalizationForm_C).toUtf8();
    const std::string form = FieldFormOfName(name.toStdString(), fallback);
    field.set(form);
    TWideName& entry = div.WideNames[index];
    if (Cp1252ToUtf8(form) == name.toStdString())
        entry = {};
    else
        entry = {form, name.toStdString()};
}

}  // namespace

void SetTeamName(Division& div, int t, std::string_view utf8) {
    SetName(div, static_cast<size_t>(t), div.Team(t).TeamName, utf8, "Team " + std::to_string(t));
}

void SetTableName(Division& div, std::string_view utf8) {
    SetName(div, 0, div.Header.TableName, utf8, "Table");
}
