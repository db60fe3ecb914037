// What a page of the division window may touch: the open division (read only), the settings,
// the table on show, the window's page switching and geometry, and one call through which
// every change of the division passes. The signals tell the pages what another page changed.
// A page includes this header and the shared widgets' headers, never the window's header or
// another page's.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/changes/change.h"
#include "core/engine/matchdates.h"
#include "core/engine/standings.h"
#include "ui/division-window/DivisionChange.h"

class QWidget;
struct Division;
struct Settings;

class TDivisionContext : public QObject {
    Q_OBJECT
  public:
    // The pages in notebook order; tab k selects page k once all seven exist.
    enum Page {
        PageLeagueTable = 0,
        PageTeamStats = 1,
        PageDivisionStats = 2,
        PageEnterResults = 3,
        PagePredictResults = 4,
        PageMaintenance = 5,
        PageFixtures = 6,
    };
    static const char* const PageNames[7];     // "LT", "TS", "DS", "ER", "PR", "TM", "FX"
    static const char* const PageCaptions[7];  // "League Table", ...
    // A page's tab caption in the program's language.
    static QString PageCaption(Page page);

    explicit TDivisionContext(QObject* parent = nullptr);
    ~TDivisionContext() override;

    // ---- Reading ------------------------------------------------------------------------
    virtual const Division& Div() const = 0;
    virtual const Settings& ProgramSettings() const = 0;

    // ---- The table on show --------------------------------------------------------------
    // The standings of the last FillTable (or SetTable).
    const LeagueTable& Table() const { return table_; }
    // Why each team of Table() stands above the next, when the last FillTable asked (Count 0
    // otherwise).
    const TieReasons& Reasons() const { return reasons_; }
    // Recomputes the standings from the division's matches; with explain, the reasons too.
    void FillTable(double cutOff, int content, int selection, bool explain = false);
    // Leaves standings computed elsewhere as the last result (the graph's last game's table).
    void SetTable(const LeagueTable& table) {
        table_ = table;
        reasons_.Count = 0;
    }
    // The League Table page's match dates and cut-off, and the Content and Selection it shows.
    virtual const MatchDateList& Dates() const = 0;
    double CutOffDate() const { return Dates().CutOffDate; }
    virtual int Content() const = 0;
    virtual int Selection() const = 0;

    // ---- The window ---------------------------------------------------------------------
    // Adds a page and its tab, placed by id among the pages there; the window takes the
    // widget. setUp runs each time the page becomes current, layout is the page's part of the
    // window's layout, opening its part of the window's opening.
    virtual void RegisterPage(int id, QWidget* page, const QString& caption,
                              std::function<void()> setUp, std::function<void()> layout = {},
                              std::function<void()> opening = {}) = 0;
    // The parent a page is made with: the notebook RegisterPage puts it in, so that the page's
    // controls take the window's font as they are made rather than all again on moving there.
    virtual QWidget* PageParent() = 0;
    // The id of the page on show, and a switch to another page through the leave guard.
    virtual int CurrentPage() const = 0;
    virtual void ShowPage(int id) = 0;
    // Chooses the Team Statistics page's team without computing its statistics.
    void SelectTeam(int team) { emit teamSelected(team); }
    // The window itself: its client size for a page's layout, the parent of the dialogs a page
    // opens, and the corner points they open at. Not a way to reach other controls.
    virtual QWidget& Window() = 0;
    // Closes the window, through its guards and the save question (every page's Exit button).
    virtual void Exit() = 0;

    // ---- The state the window's guards read ---------------------------------------------
    // SortRulesEdited: the Sort Order tab's lists hold edits not yet stored; UpdateInProgress:
    // a result is half entered.
    bool SortRulesEdited = false;
    bool UpdateInProgress = false;
    // Stores the Sort Order tab's lists into SortRules (set by that tab); clears
    // SortRulesEdited unless it refuses.
    std::function<void()> SortUpdateHandler;

    // ---- Changing the division ----------------------------------------------------------
    // The one way a page changes the division: apply makes the change (through core) and
    // says whether anything changed. When it did, the change is announced: first the signal
    // of its kind, then divisionChanged. A change that altered the division's bytes becomes a
    // step of the undo stack and an entry of the history, in the words DescribeChange finds;
    // the fields of text that are set when apply returns take their place. Returns apply's
    // answer.
    bool ChangeDivision(const TDivisionChange& change, const std::function<bool(Division&)>& apply,
                        const TChangeText* text = nullptr);

    // ---- Undo and redo ------------------------------------------------------------------
    // The steps since the division was opened, one per change; TableChanged follows its
    // clean state. Undoing or redoing a step sets the division to the state on the other side
    // of it, marks its history entry undone or done again, and then announces
    // divisionRestored, once for a whole jump (QUndoStack::setIndex).
    QUndoStack& Steps() { return steps_; }
    // Starts the steps afresh on the division just opened. TableChanged as it is now (an old
    // file that a save brings up to date) stays set however far the steps are undone.
    void StartSteps();
    // The number of a history entry counted over the division's whole history, dropped
    // entries included, so that it stays the same when older entries are dropped.
    static std::uint64_t HistoryEntryNumber(const THistory& history, size_t index) {
        return history.Dropped + index;
    }
    // The number of this opening's first entry: the entries from it on are its steps.
    std::uint64_t FirstEntryOfOpening() const { return firstEntry_; }

  signals:
    void resultRecorded(int match);
    void resultCorrected(int match);
    void resultTakenBack(int match);
    void predictionChanged(int match);
    void teamRenamed(int team);
    void tableNameChanged();
    void ownTeamChanged();
    void placesChanged();
    void sortRulesChanged();
    void adjustmentsChanged();
    void resultsImported();
    void matchdayRecorded();
    void calendarChanged();
    void matchStateChanged(int match);
    void withdrawalChanged(int team);
    // Every change, after the signal of its kind.
    void divisionChanged(const TDivisionChange& change);
    // The Team Statistics page's team is to be this one (SelectTeam).
    void teamSelected(int team);
    // Undo or redo set the division to another state: the page on show shows it anew (the
    // others do when they are next shown); after tableNameChanged and teamRenamed(0) when a
    // step changed the table's name or a team's; renamed also when the own team changed.
    void divisionRestored(bool renamed);

  protected:
    // The division the changes are made to.
    virtual Division& EditedDivision() = 0;

  private:
    friend class TChangeCommand;
    // A step taken back (forward false) or made again.
    void SetStep(const TChangeRecord& record, bool forward, std::uint64_t entry);
    // The entry `next` joined `into`: into takes its new value and time, next goes; into goes
    // too when nothing is left of the change.
    void MergeEntries(std::uint64_t into, std::uint64_t next, bool nothingLeft);
    THistoryEntry* HistoryEntry(std::uint64_t number);
    void StepsMoved();
    // TableChanged: as opened, or the steps away from their clean state.
    void FollowSteps();

    LeagueTable table_;
    TieReasons reasons_;
    QUndoStack steps_;
    std::optional<TDivisionState> state_;
    std::uint64_t firstEntry_ = 0;
    bool openedChanged_ = false;
    bool restored_ = false;
    bool tableRenamed_ = false;
    bool teamsRenamed_ = false;
    bool ownTeamChanged_ = false;
};
