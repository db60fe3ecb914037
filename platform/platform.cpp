#include "platform/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

namespace platform {
namespace {

class RealMessages final : public MessageService {
  public:
    MsgResult Show(MsgKind kind, const QString& text, MsgButtons buttons) override {
        QMessageBox box(QApplication::activeWindow());
        switch (kind) {
            case MsgKind::Warning:
                box.setIcon(QMessageBox::Warning);
                box.setWindowTitle(QCoreApplication::translate("Platform", "Warning"));
                break;
            case MsgKind::Error:
                box.setIcon(QMessageBox::Critical);
                box.setWindowTitle(QCoreApplication::translate("Platform", "Error"));
                break;
            case MsgKind::Information:
                box.setIcon(QMessageBox::Information);
                box.setWindowTitle(QCoreApplication::translate("Platform", "Information"));
                break;
            case MsgKind::Confirmation:
                box.setIcon(QMessageBox::Question);
                box.setWindowTitle(QCoreApplication::translate("Platform", "Confirm"));
                break;
        }
        box.setText(text);
        switch (buttons) {
            case MsgButtons::Ok:
                box.setStandardButtons(QMessageBox::Ok);
                box.setEscapeButton(QMessageBox::Ok);
                break;
            case MsgButtons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                box.setDefaultButton(QMessageBox::Yes);
                box.setEscapeButton(QMessageBox::No);
                break;
            case MsgButtons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                box.setDefaultButton(QMessageBox::Yes);
                box.setEscapeButton(QMessageBox::Cancel);
                break;
        }
        switch (box.exec()) {
            case QMessageBox::Yes:
                return MsgResult::Yes;
            case QMessageBox::No:
                return MsgResult::No;
            case QMessageBox::Cancel:
                return MsgResult::Cancel;
            default:
                return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
        }
    }
    void Beep() override { QApplication::beep(); }
};

class RealModals final : public ModalService {
  public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

// "League Division|*.div|TXT (text file)|*.txt" -> "League Division (*.div);;TXT (text file)
// (*.txt)"
QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// The extension each filter of "A|*.a|B|*.b" gives a name typed without one: the filter's own
// single "*.x" pattern, else the default extension.
QStringList FilterExtensions(const QString& filter, const QString& defaultExtension) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& pattern = parts[i + 1];
        const QString extension = pattern.mid(2);
        const bool simple = pattern.startsWith(QStringLiteral("*.")) && !extension.isEmpty() &&
                            !extension.contains(QLatin1Char('*')) &&
                            !extension.contains(QLatin1Char('?')) &&
                            !extension.contains(QLatin1Char(';'));
        out << (simple ? extension : defaultExtension);
    }
    return out;
}

class RealFileDialogs final : public FileDialogService {
  public:
    std::optional<QString> Save(QWidget* parent, const SaveDialogOptions& options) override {
        QFileDialog dialog(parent, options.Title, options.Directory, QtFilter(options.Filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(options.DefaultExtension);
        // A name typed without an extension takes the one of the filter chosen.
        const QStringList extensions = FilterExtensions(options.Filter, options.DefaultExtension);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, extensions](const QString& chosen) {
                             const auto index = dialog.nameFilters().indexOf(chosen);
                             if (index >= 0 && index < extensions.size())
                                 dialog.setDefaultSuffix(extensions[index]);
                         });
        if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
        if (!options.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    }
};

class RealOpenDialogs final : public OpenDialogService {
  public:
    std::optional<QString> Open(QWidget* parent, const OpenDialogOptions& options) override {
        QFileDialog dialog(parent, options.Title, options.Directory, QtFilter(options.Filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    }
};

class RealCursor final : public CursorService {
  public:
    void SetBusy(bool busy) override {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
};

RealMessages realMessages;
RealModals realModals;
RealFileDialogs realFileDialogs;
RealCursor realCursor;
RealOpenDialogs realOpenDialogs;

MessageService* messages = &realMessages;
ModalService* modals = &realModals;
FileDialogService* fileDialogs = &realFileDialogs;
CursorService* cursor = &realCursor;
OpenDialogService* openDialogs = &realOpenDialogs;

}  // namespace

void InstallMessages(MessageService* service) {
    messages = service ? service : &realMessages;
}
void InstallModals(ModalService* service) {
    modals = service ? service : &realModals;
}
void InstallFileDialogs(FileDialogService* service) {
    fileDialogs = service ? service : &realFileDialogs;
}
void InstallCursor(CursorService* service) {
    cursor = service ? service : &realCursor;
}
void InstallOpenDialogs(OpenDialogService* service) {
    openDialogs = service ? service : &realOpenDialogs;
}

MsgResult ShowMessage(MsgKind kind, const QString& text, MsgButtons buttons) {
    return messages->Show(kind, text, buttons);
}
void Beep() {
    messages->Beep();
}
int RunModal(QDialog& dialog) {
    return modals->Run(dialog);
}
std::optional<QString> SaveFileDialog(QWidget* parent, const SaveDialogOptions& options) {
    return fileDialogs->Save(parent, options);
}
std::optional<QString> OpenFileDialog(QWidget* parent, const OpenDialogOptions& options) {
    return openDialogs->Open(parent, options);
}

BusyCursor::BusyCursor() {
    cursor->SetBusy(true);
}
BusyCursor::~BusyCursor() {
    cursor->SetBusy(false);
}

QColor ToQColor(TColor colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
TColor FromQColor(const QColor& colour) {
    return static_cast<TColor>(colour.red()) | (static_cast<TColor>(colour.green()) << 8) |
           (static_cast<TColor>(colour.blue()) << 16);
}

double DesktopFontScale() {
    const QFont desktop = QGuiApplication::font();
    const double size =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 0.75;
    return std::max(1.0, size / DefaultDesktopPointSize);
}

QFont UiFont(const QString& face, int pixelHeight, bool bold) {
    QString family = face;
    if (face == QLatin1String("MS Sans Serif") || face == QLatin1String("Arial"))
        family = QStringLiteral("Liberation Sans");
    else if (face == QLatin1String("MS Serif"))
        family = QStringLiteral("Liberation Serif");
    QFont font(family);
    font.setPixelSize(qRound(pixelHeight * DesktopFontScale()));
    font.setBold(bold);
    return font;
}

void PlaceAt(QWidget& window, QPoint screenPoint) {
    window.move(screenPoint);
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

}  // namespace platform
