#include "ui/common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "core/division/translate.h"

namespace {

std::unique_ptr<QTranslator>& Own() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& Qts() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Takes the translator out of the application and drops it.
void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QLocale LanguageLocale() {
    return QLocale(QString::fromStdString(CurrentTextLanguage()));
}

bool InstallTranslations(const std::string& code) {
    Remove(Own());
    Remove(Qts());
    SetProgramTextLanguage("en");
    if (code.empty() || code == "en") return true;
    const QString language = QString::fromStdString(code);
    // Qt's own texts from the system's Qt translations; without them Qt's stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Qts() = std::move(qt);
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/translations/tablewick_") + language)) return false;
    QCoreApplication::installTranslator(own.get());
    Own() = std::move(own);
    // Core's texts, and the language its page names, follow.
    SetProgramTextLanguage(code);
    return true;
}
