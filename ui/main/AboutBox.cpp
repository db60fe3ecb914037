#include "ui/main/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/platform.h"
#include "ui/common/DesktopFontScaling.h"
#include "ui/common/ProgramIcon.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& bounds,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(bounds);
    label->setAlignment(align);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About"));
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));
    setFixedSize(298, 213);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 282, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 57, 57);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ProgramPixmap(64));

    ProductName = MakeLabel(Panel1, QStringLiteral("Tablewick"), QRect(88, 14, 180, 20));
    ProductName->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 16, true));
    Version =
        MakeLabel(Panel1, tr("Version %1").arg(QStringLiteral("1.4")), QRect(88, 40, 180, 16));

    Panel2 = new QFrame(Panel1);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(8, 74, 266, 79);
    const Qt::Alignment centred = Qt::AlignCenter;
    lblTitle = MakeLabel(Panel2, tr("Football Tablewick for Linux"), QRect(2, 4, 262, 16), centred);
    lblBy = MakeLabel(Panel2, tr("By"), QRect(2, 22, 262, 16), centred);
    lblAuthor = MakeLabel(Panel2, tr("The Tablewick developers"), QRect(2, 40, 262, 16), centred);
    lblContact =
        MakeLabel(Panel2, tr("See the README file for help"), QRect(2, 58, 262, 16), centred);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 178, 75, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    ScaleWithDesktopFont(*this);
    platform::CentreOnScreen(*this);
}
