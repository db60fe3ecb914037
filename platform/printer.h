// The printer: the default printer, the print dialog, and documents drawn through the canvas
// in the printer's device pixels at its own resolution. The real service prints with QPrinter
// (its dialog can also print to a PDF file) from the print module; tests install
// RecordingPrinter (platform/testing).
#pragma once

#include <QPageSize>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

class QWidget;

namespace platform {

// One document being printed.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    // The canvas of the current page; a new page starts with the printer's default font. Its
    // Resolution() is the printer's.
    virtual Canvas& Page() = 0;
    // The printable area of a page in device pixels.
    virtual QSize PageSize() const = 0;
    virtual void NewPage() = 0;
    // Ends the document and sends it to the printer; false when the printer failed.
    virtual bool End() = 0;
};

class PrinterService {
  public:
    virtual ~PrinterService() = default;
    // Selects the system's default printer and shows the print dialog with one copy; false
    // when the user cancelled.
    virtual bool PrintDialog(QWidget* parent) = 0;
    // Starts a document on the printer chosen last; nothing when the printer cannot start.
    virtual std::unique_ptr<PrintJob> Begin(const QString& title) = 0;
};

// Shown when the printer cannot start or finish a document: the English text, and
// PrintFailedText() in the program's language.
inline constexpr char PrintFailedMessage[] =
    QT_TRANSLATE_NOOP("Platform", "The document could not be printed");
QString PrintFailedText();

// Installing nullptr puts the real printer back.
void InstallPrinter(PrinterService* service);
PrinterService& Printer();

// Prints one document on the printer chosen last with the busy cursor shown: draw fills its
// pages. When the printer cannot start or finish the document, PrintFailedText() is shown
// (after the cursor is restored) and the result is false.
bool PrintDocument(const QString& title, const std::function<void(PrintJob&)>& draw);

// The paper of a PDF printer (platform/print/qtprinter.h).
struct PdfPaper {
    int Dpi = 1200;
    QPageSize::PageSizeId Size = QPageSize::A4;
};

// The real printer is Qt PrintSupport's, in a module (tablewick-print.so) loaded on the first
// print, so that the program starts without it: looked for beside the program, then where an
// install puts it. Without it the print dialog says why and nothing is printed.
// LoadPrintModule loads it now: the file it came from, or "" with the reason in *error.
std::string LoadPrintModule(std::string* error = nullptr);
// Tests: the files the module is looked for in, in order; {} restores the program's. The next
// print loads afresh.
void SetPrintModulePathsForTesting(std::vector<std::string> paths);

}  // namespace platform
