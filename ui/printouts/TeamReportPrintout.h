// The printed team report: heading, record, best scores, form and the games oldest first, each
// with a bar of the points total after it on the scale of the division's leader.
#pragma once

#include <QString>
#include <array>

#include "core/stats/teamstats.h"
#include "platform/canvas.h"
#include "platform/printer.h"

class QWidget;

struct StatPair {
    QString Label;
    int Value = 0;
};

// One row of up to four labelled numbers at (x, y) on a page pageWidth wide, each in a sixth of
// the line, or more where labelWidth (the widest label of the rows printed together) needs it;
// pairs after the first are skipped when their label is empty.
void PrintStatRow(platform::Canvas& canvas, int pageWidth, int x, int y,
                  const std::array<StatPair, 4>& pairs, int labelWidth = 0);

// Draws the report on the job's pages at the printer's resolution. Games that do not fit on
// the page continue on a new one under the heading. A bar's length is the game's points total
// times the bar space over the leader's points; names so wide that the bars would keep less
// than a fifth of the line are shortened to leave it.
void DrawTeamReport(platform::PrintJob& job, const Division& div, const TTeamStats& stats,
                    const TGameList& games);

// The Print button's action: the print dialog with one copy, then the report with the busy
// cursor; a printer failure is shown in a message box.
void PrintTeamReport(QWidget* parent, const Division& div, const TTeamStats& stats,
                     const TGameList& games);
