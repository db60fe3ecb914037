// The texts core gives the user, in the program's language. A text is marked where it is
// written, as Qt's lupdate reads it: Texts::translate("Context", "English text") where it is
// used, QT_TRANSLATE_NOOP("Context", "English text") in a table translated where shown. A
// sentence with values is one text with %1, %2 places filled by Texts::Fill. No Qt here, so
// that core/engine/ marks and translates its texts the same way.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class QTranslator;

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace Texts {

// The source text in the language of this thread's texts (TextLanguage), UTF-8; the English
// source itself in English or when the language has no translation of it.
std::string translate(const char* context, const char* source);

// The pattern with %1 to %9 replaced by the values, in one pass (a value's own "%2" stays).
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace Texts

// The language the program speaks ("de"; "en" until set): the language of the texts outside
// a TextLanguage, whose translators the program installs in the application.
void SetProgramTextLanguage(const std::string& code);

// The language of this thread's texts now: the innermost TextLanguage's, else the program's.
std::string CurrentTextLanguage();

// For its lifetime, this thread's texts are in the language code ("en": the English sources)
// whatever the program speaks: the comma-delimited files in English, tablewick-cli's page in
// the chosen language.
class TextLanguage {
  public:
    explicit TextLanguage(const std::string& code);
    ~TextLanguage();
    TextLanguage(const TextLanguage&) = delete;
    TextLanguage& operator=(const TextLanguage&) = delete;
    // The language of the texts: "en" as well when code's translations are not built in.
    const std::string& Code() const { return code_; }
    // The translations of Code(); null for English.
    const QTranslator* Translator() const { return translator_; }

  private:
    std::string code_;
    const QTranslator* translator_ = nullptr;
    TextLanguage* outer_;
};
