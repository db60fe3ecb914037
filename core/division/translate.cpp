#include "core/division/translate.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <mutex>

namespace {

thread_local TextLanguage* innermost = nullptr;

std::mutex& ProgramMutex() {
    static std::mutex m;
    return m;
}
std::string& ProgramLanguage() {
    static std::string code = "en";
    return code;
}

// The built-in translations of a language, loaded once; null when there are none.
const QTranslator* TranslatorFor(const std::string& code) {
    static std::mutex m;
    static std::map<std::string, std::unique_ptr<QTranslator>> loaded;
    const std::lock_guard lock(m);
    auto [it, added] = loaded.try_emplace(code);
    if (added) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/translations/tablewick_") +
                             QString::fromStdString(code)))
            it->second = std::move(translator);
    }
    return it->second.get();
}

}  // namespace

namespace Texts {

std::string translate(const char* context, const char* source) {
    if (const TextLanguage* scope = innermost) {
        if (const QTranslator* translator = scope->Translator()) {
            const QString text = translator->translate(context, source);
            if (!text.isEmpty()) return text.toStdString();
        }
        return source;
    }
    return QCoreApplication::translate(context, source).toStdString();
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace Texts

void SetProgramTextLanguage(const std::string& code) {
    const std::lock_guard lock(ProgramMutex());
    ProgramLanguage() = code.empty() ? "en" : code;
}

std::string CurrentTextLanguage() {
    if (const TextLanguage* scope = innermost) return scope->Code();
    const std::lock_guard lock(ProgramMutex());
    return ProgramLanguage();
}

TextLanguage::TextLanguage(const std::string& code) : code_("en"), outer_(innermost) {
    if (!code.empty() && code != "en") translator_ = TranslatorFor(code);
    if (translator_) code_ = code;
    innermost = this;
}

TextLanguage::~TextLanguage() {
    innermost = outer_;
}
