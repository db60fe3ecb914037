// A match's state set from a page of the division window (the Results tab and the Fixtures
// page): awarded, void, abandoned or postponed with a reason, or taken away. A match number of
// 0 gives the beep; a refusal is shown and changes nothing.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/division/states.h"

class TDivisionContext;

namespace statepages {

// Asks to whom and with what score match m is awarded; true when the division changed.
bool AwardMatch(TDivisionContext& context, int m);
// Asks the reason and gives match m the state (Void, Abandoned or Postponed).
bool SetMatchStateWithReason(TDivisionContext& context, int m, MatchState state);
// Takes match m's state away; the beep when it has none.
bool ClearMatchState(TDivisionContext& context, int m);

// The captions of the actions, for the buttons of both pages, shown through StateCaption.
inline constexpr char AwardCaption[] = QT_TRANSLATE_NOOP("statepages", "A&ward...");
inline constexpr char VoidCaption[] = QT_TRANSLATE_NOOP("statepages", "&Void...");
inline constexpr char AbandonCaption[] = QT_TRANSLATE_NOOP("statepages", "A&bandon...");
inline constexpr char PostponeCaption[] = QT_TRANSLATE_NOOP("statepages", "&Postpone...");
inline constexpr char ClearCaption[] = QT_TRANSLATE_NOOP("statepages", "C&lear State");

// One of the captions above in the program's language.
inline QString StateCaption(const char* caption) {
    return QCoreApplication::translate("statepages", caption);
}

}  // namespace statepages
