// The platform's real message boxes, answered by their own buttons while they run: the caption
// of each kind, and Qt's own buttons, in the language installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/platform.h"
#include "ui/common/Translations.h"

namespace {

using platform::MsgKind;

struct Shown {
    QString Caption, Yes, No;
};

// Shows a Yes/No box of the kind and answers No; what it showed.
Shown ShowAndAnswerNo(MsgKind kind) {
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            return;
        }
        shown.Caption = box->windowTitle();
        shown.Yes = box->button(QMessageBox::Yes)->text();
        shown.No = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(platform::ShowMessage(kind, QStringLiteral("?"), platform::MsgButtons::YesNo),
              platform::MsgResult::No);
    return shown;
}

TEST(MessageBoxTest, CaptionsAndQtsButtonsInTheLanguage) {
    struct Case {
        const char* Language;
        MsgKind Kind;
        QString Caption, Yes, No;
    };
    const Case cases[] = {
        {"en", MsgKind::Warning, "Warning", "&Yes", "&No"},
        {"en", MsgKind::Error, "Error", "&Yes", "&No"},
        {"en", MsgKind::Information, "Information", "&Yes", "&No"},
        {"en", MsgKind::Confirmation, "Confirm", "&Yes", "&No"},
        {"de", MsgKind::Warning, "Warnung", "&Ja", "&Nein"},
        {"de", MsgKind::Confirmation, "Best\u00e4tigen", "&Ja", "&Nein"},
        {"es", MsgKind::Warning, "Advertencia", "", ""},
        {"it", MsgKind::Error, "Errore", "", ""},
        {"fr", MsgKind::Confirmation, "Confirmer", "&Oui", "&Non"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " " + c.Caption.toStdString());
        ASSERT_TRUE(InstallTranslations(c.Language));
        const Shown shown = ShowAndAnswerNo(c.Kind);
        EXPECT_EQ(shown.Caption, c.Caption);
        // Qt's buttons speak the language through the system's Qt translations.
        if (!c.Yes.isEmpty()) {
            EXPECT_EQ(shown.Yes, c.Yes);
            EXPECT_EQ(shown.No, c.No);
        }
    }
    InstallTranslations("en");
}

}  // namespace
