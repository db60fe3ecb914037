#include "ui/dialogs/DecidedOrderDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "core/division/division.h"
#include "core/division/text.h"
#include "platform/icons.h"
#include "platform/platform.h"
#include "ui/common/DesktopFontScaling.h"

TfrmDecidedOrder::TfrmDecidedOrder(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Decided Order"));
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));
    setFixedSize(360, 420);

    lblInfo =
        new QLabel(tr("Teams level on every rule above \"Decided order\" are ranked in this "
                      "order, the first highest. Enter it from the drawing of lots, a play-off "
                      "or the fair-play table."),
                   this);
    lblInfo->setGeometry(8, 8, 344, 54);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lbTeams = new QListWidget(this);
    lbTeams->setGeometry(8, 68, 236, 344);
    lbTeams->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 11));

    btnUp = new QPushButton(platform::StandardIcon(QStyle::SP_ArrowUp), tr("Move &Up"), this);
    btnUp->setGeometry(252, 68, 100, 27);
    btnUp->setAutoDefault(false);
    btnDown = new QPushButton(platform::StandardIcon(QStyle::SP_ArrowDown), tr("Move &Down"), this);
    btnDown->setGeometry(252, 103, 100, 27);
    btnDown->setAutoDefault(false);

    btnOK = new QPushButton(platform::StandardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btnOK->setGeometry(252, 350, 100, 27);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(false);
    btnCancel =
        new QPushButton(platform::StandardIcon(QStyle::SP_DialogCancelButton), tr("&Cancel"), this);
    btnCancel->setGeometry(252, 385, 100, 27);
    btnCancel->setAutoDefault(false);

    ScaleWithDesktopFont(*this);
    connect(btnUp, &QPushButton::clicked, this, &TfrmDecidedOrder::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TfrmDecidedOrder::btnDownClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDecidedOrder::SetOrder(const Division& div, const std::vector<std::uint8_t>& order) {
    lbTeams->clear();
    for (std::uint8_t team : order) {
        auto* item = new QListWidgetItem(QString::fromStdString(div.TeamNameUtf8(team)), lbTeams);
        item->setData(Qt::UserRole, team);
    }
    lbTeams->setCurrentRow(0);
    lbTeams->setFocus();
}

std::vector<std::uint8_t> TfrmDecidedOrder::Order() const {
    std::vector<std::uint8_t> order;
    for (int i = 0; i < lbTeams->count(); ++i)
        order.push_back(static_cast<std::uint8_t>(lbTeams->item(i)->data(Qt::UserRole).toInt()));
    return order;
}

namespace {

// Moves the current item of list by step places; false when it cannot.
bool MoveCurrent(QListWidget& list, int step) {
    const int row = list.currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list.count()) return false;
    list.insertItem(to, list.takeItem(row));
    list.setCurrentRow(to);
    return true;
}

}  // namespace

void TfrmDecidedOrder::btnUpClick() {
    if (!MoveCurrent(*lbTeams, -1)) platform::Beep();
}

void TfrmDecidedOrder::btnDownClick() {
    if (!MoveCurrent(*lbTeams, 1)) platform::Beep();
}

std::optional<std::vector<std::uint8_t>> AskDecidedOrder(QWidget* parent, const Division& div,
                                                         const std::vector<std::uint8_t>& order) {
    TfrmDecidedOrder dialog(parent);
    dialog.SetOrder(div, order);
    if (platform::RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Order();
}
