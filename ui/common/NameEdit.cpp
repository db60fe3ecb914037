#include "ui/common/NameEdit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

#include "core/division/division.h"
#include "core/division/text.h"
#include "platform/platform.h"
#include "ui/common/NameValidator.h"

static_assert(NameCapacity == 30, "the default capacity of SetUpNameEdit");

QString UnstorableCharacterMessage(const QString& character) {
    if (HasControlCharacter(character))
        return QCoreApplication::translate(
            "NameEdit", "Names and reasons take no control characters (tab, line break, escape)");
    return QCoreApplication::translate("NameEdit",
                                       "The character \"%1\" cannot be stored in a division file")
        .arg(character);
}

void SetUpNameEdit(QLineEdit& edit, int capacity, EditText takes) {
    edit.setMaxLength(capacity);
    auto* validator = new TNameValidator(edit, capacity, takes == EditText::Cp1252);
    edit.setValidator(validator);
    QObject::connect(&edit, &QLineEdit::inputRejected, validator, [&edit, validator] {
        const QString refused = validator->TakeRefused();
        if (refused.isEmpty()) return;  // too long: the edit's limit, as before
        platform::Beep();
        const QString message = UnstorableCharacterMessage(refused);
        edit.setToolTip(message);
        QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), message, &edit);
    });
    QObject::connect(&edit, &QLineEdit::textEdited, validator, [&edit, validator] {
        if (edit.toolTip() == validator->Hint()) return;
        edit.setToolTip(validator->Hint());
        QToolTip::hideText();
    });
}
