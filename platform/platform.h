// The layer in place of the operating system's services: message boxes, the beep, modal
// windows, the save dialog and the busy cursor. Each service is an interface with a real
// implementation; tests install doubles (platform/testing) and the real ones come back after.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <optional>

#include "core/division/colour.h"

class QDialog;
class QWidget;

namespace platform {

enum class MsgKind { Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual MsgResult Show(MsgKind kind, const QString& text, MsgButtons buttons) = 0;
    virtual void Beep() = 0;
};

class ModalService {
  public:
    virtual ~ModalService() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted, Rejected, or the
    // value given to done()).
    virtual int Run(QDialog& dialog) = 0;
};

struct SaveDialogOptions {
    QString Title;
    QString Directory;         // where the dialog starts
    QString FileName;          // the name it suggests, if any
    QString DefaultExtension;  // without the dot: "div"
    QString Filter;            // in the form "League Division|*.div|TXT (text file)|*.txt"
    bool OverwritePrompt = true;
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen path (with the default extension added when the name has none), or nothing
    // when the user cancelled.
    virtual std::optional<QString> Save(QWidget* parent, const SaveDialogOptions& options) = 0;
};

struct OpenDialogOptions {
    QString Title;
    QString Directory;  // where the dialog starts
    QString Filter;     // in the form "Season files|*.csv;*.txt;*.json|All files|*"
};

class OpenDialogService {
  public:
    virtual ~OpenDialogService() = default;
    // The chosen existing file, or nothing when the user cancelled.
    virtual std::optional<QString> Open(QWidget* parent, const OpenDialogOptions& options) = 0;
};

class CursorService {
  public:
    virtual ~CursorService() = default;
    virtual void SetBusy(bool busy) = 0;
};

// Installing nullptr puts the real service back.
void InstallMessages(MessageService* service);
void InstallModals(ModalService* service);
void InstallFileDialogs(FileDialogService* service);
void InstallCursor(CursorService* service);
void InstallOpenDialogs(OpenDialogService* service);

MsgResult ShowMessage(MsgKind kind, const QString& text, MsgButtons buttons = MsgButtons::Ok);
void Beep();
int RunModal(QDialog& dialog);
std::optional<QString> SaveFileDialog(QWidget* parent, const SaveDialogOptions& options);
std::optional<QString> OpenFileDialog(QWidget* parent, const OpenDialogOptions& options);

// The busy (hourglass) cursor while it lives.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A setting colour (red + 256 * green + 65536 * blue) as a QColor.
QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);

// The font for a face named by a window ("MS Sans Serif", "MS Serif", "Arial"), mapped to the
// metric-compatible fonts of this platform, at a character height in pixels.
// How much larger than the usual 9 points the desktop's font is (1 when it is not larger): the
// windows' fonts grow by it.
inline constexpr double DefaultDesktopPointSize = 9.0;
double DesktopFontScale();
QFont UiFont(const QString& face, int pixelHeight, bool bold = false);

// Places a window's top-left corner at a point in screen coordinates.
void PlaceAt(QWidget& window, QPoint screenPoint);
// Centres a window on its screen's available area.
void CentreOnScreen(QWidget& window);

}  // namespace platform
