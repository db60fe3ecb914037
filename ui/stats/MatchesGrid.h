// The matches-played grid: every fixture of the open division as a home-against-away grid of
// scores and dates, on screen and on one printed page. Created for each opening.
#pragma once

#include <QDialog>
#include <QString>

#include "platform/canvas.h"
#include "platform/printer.h"

class QCheckBox;
class QFrame;
class QPushButton;
struct Division;

// Writes name at (x, y), shortened to maxWidth: a name with a space is first cut to its first
// word, the space and the next letter, then any name loses letters from the end until it fits.
void FitName(platform::Canvas& canvas, int x, int y, const QString& name, int maxWidth);

// Draws the grid of div's fixtures over a canvas of width x height device pixels, measuring
// names in the canvas's current font; the margins and the line width are `units` (screen pixels,
// or dots of a 300-dpi printer on paper). With teams meeting four times, `second` chooses the
// second block of fixtures.
void DrawGrid(platform::Canvas& canvas, const Division& div, int width, int height, bool second,
              platform::PrinterUnits units = platform::PrinterUnits::Pixels());

// The printed grid: the job's page in the paint box's font at its point size, at the printer's
// resolution.
void DrawGridPage(platform::PrintJob& job, const Division& div, bool second);

class TfrmGrid : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmGrid(QWidget* parent = nullptr);

    // The paint box's font: Arial 11 pixels (8 points), black.
    static const platform::FontSpec PaintBoxFont;
    static constexpr int PanelHeight = 33;  // at the least

    QWidget* PaintBox1 = nullptr;  // the grid of fixtures
    QFrame* Panel1 = nullptr;      // the buttons along the bottom
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExit = nullptr;
    QCheckBox* cbSecond = nullptr;

    void FormShow();
    void cbSecondClick();
    void PaintBox1Paint(platform::Canvas& canvas);
    void btnPrintClick();
    // The grid of the open division, the fixture set chosen by cbSecond.
    void DrawGrid(platform::Canvas& canvas, int width, int height);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Restored from maximised, the window with its frame is kept inside the screen's available
    // area (it was given that area, frame aside, to open maximised).
    void FitOnScreen();
    bool fitPending_ = false;
};
