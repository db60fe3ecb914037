#include "ui/division-window/DivisionContext.h"

#include <utility>

#include "core/division/division.h"
#include "ui/division-window/ChangeCommand.h"

const char* const TDivisionContext::PageNames[7] = {"LT", "TS", "DS", "ER", "PR", "TM", "FX"};
const char* const TDivisionContext::PageCaptions[7] = {
    QT_TRANSLATE_NOOP("TDivisionContext", "League Table"),
    QT_TRANSLATE_NOOP("TDivisionContext", "Team Statistics"),
    QT_TRANSLATE_NOOP("TDivisionContext", "Division Statistics"),
    QT_TRANSLATE_NOOP("TDivisionContext", "Enter Results"),
    QT_TRANSLATE_NOOP("TDivisionContext", "Predict Results"),
    QT_TRANSLATE_NOOP("TDivisionContext", "Table Maintenance"),
    QT_TRANSLATE_NOOP("TDivisionContext", "Fixtures")};

QString TDivisionContext::PageCaption(Page page) {
    return tr(PageCaptions[page]);
}

TDivisionContext::TDivisionContext(QObject* parent) : QObject(parent) {
    connect(&steps_, &QUndoStack::indexChanged, this, &TDivisionContext::StepsMoved);
}

// The steps go after the division they change: nothing follows them any more.
TDivisionContext::~TDivisionContext() {
    disconnect(&steps_, nullptr, this, nullptr);
}

void TDivisionContext::FillTable(double cutOff, int content, int selection, bool explain) {
    ::FillTable(Div(), cutOff, content, selection, table_, explain ? &reasons_ : nullptr);
    if (!explain) reasons_.Count = 0;
}

bool TDivisionContext::ChangeDivision(const TDivisionChange& change,
                                      const std::function<bool(Division&)>& apply,
                                      const TChangeText* text) {
    Division& div = EditedDivision();
    if (!apply(div)) return false;
    if (state_) {
        if (std::optional<TChangeRecord> record =
                RecordChange(*state_, div, text ? *text : TChangeText{})) {
            AppendHistory(div.History, HistoryEntryFor(*record, HistoryWhere::Window));
            const std::uint64_t entry =
                HistoryEntryNumber(div.History, div.History.Entries.size() - 1);
            steps_.push(new TChangeCommand(*this, change, std::move(*record), entry));
        }
        FollowSteps();
    } else {
        div.TableChanged = true;
    }
    switch (change.What) {
        case TDivisionChange::ResultRecorded:
            emit resultRecorded(change.Match);
            break;
        case TDivisionChange::ResultCorrected:
            emit resultCorrected(change.Match);
            break;
        case TDivisionChange::ResultTakenBack:
            emit resultTakenBack(change.Match);
            break;
        case TDivisionChange::PredictionChanged:
            emit predictionChanged(change.Match);
            break;
        case TDivisionChange::TeamRenamed:
            emit teamRenamed(change.Team);
            break;
        case TDivisionChange::TableNameChanged:
            emit tableNameChanged();
            break;
        case TDivisionChange::OwnTeamChanged:
            emit ownTeamChanged();
            break;
        case TDivisionChange::PlacesChanged:
            emit placesChanged();
            break;
        case TDivisionChange::SortRulesChanged:
            emit sortRulesChanged();
            break;
        case TDivisionChange::AdjustmentsChanged:
            emit adjustmentsChanged();
            break;
        case TDivisionChange::ResultsImported:
            emit resultsImported();
            break;
        case TDivisionChange::MatchdayRecorded:
            emit matchdayRecorded();
            break;
        case TDivisionChange::CalendarChanged:
            emit calendarChanged();
            break;
        case TDivisionChange::MatchStateChanged:
            emit matchStateChanged(change.Match);
            break;
        case TDivisionChange::WithdrawalChanged:
            emit withdrawalChanged(change.Team);
            break;
    }
    emit divisionChanged(change);
    return true;
}

void TDivisionContext::StartSteps() {
    steps_.clear();
    const Division& div = Div();
    state_.emplace(div);
    firstEntry_ = HistoryEntryNumber(div.History, div.History.Entries.size());
    openedChanged_ = div.TableChanged;
    restored_ = false;
}

THistoryEntry* TDivisionContext::HistoryEntry(std::uint64_t number) {
    THistory& history = EditedDivision().History;
    if (number < history.Dropped || number - history.Dropped >= history.Entries.size())
        return nullptr;
    return &history.Entries[static_cast<size_t>(number - history.Dropped)];
}

void TDivisionContext::SetStep(const TChangeRecord& record, bool forward, std::uint64_t entry) {
    Division& div = EditedDivision();
    if (forward) {
        ApplyChange(div, record);
        state_->Apply(record);
    } else {
        RevertChange(div, record);
        state_->Revert(record);
    }
    if (THistoryEntry* e = HistoryEntry(entry)) e->Undone = !forward;
    restored_ = true;
    // The names shown outside the page on show: the table's in the title, the teams' in lists.
    for (const TPartChange& part : record.Parts) {
        if (part.Kind == PartKind::Block) continue;
        const auto* before = reinterpret_cast<const std::uint8_t*>(part.Old->data());
        const auto* after = reinterpret_cast<const std::uint8_t*>(part.New->data());
        if (part.Kind == PartKind::Header) {
            const TDivHeader b = DecodeHeader(before), a = DecodeHeader(after);
            if (b.TableName != a.TableName) tableRenamed_ = true;
            // The own team's name is drawn bold, which the columns make room for.
            if (b.OwnTeam != a.OwnTeam) ownTeamChanged_ = true;
        }
        if (part.Kind == PartKind::Team &&
            DecodeTeam(before).TeamName != DecodeTeam(after).TeamName)
            teamsRenamed_ = true;
    }
}

void TDivisionContext::MergeEntries(std::uint64_t into, std::uint64_t next, bool nothingLeft) {
    THistory& history = EditedDivision().History;
    THistoryEntry* joined = HistoryEntry(into);
    const THistoryEntry* last = HistoryEntry(next);
    if (joined && last) {
        joined->New = last->New;
        joined->When = last->When;
    }
    // Both are the newest entries, in this order.
    if (last == &history.Entries.back()) history.Entries.pop_back();
    if (nothingLeft && joined && joined == &history.Entries.back()) history.Entries.pop_back();
}

void TDivisionContext::StepsMoved() {
    FollowSteps();
    if (!restored_) return;
    restored_ = false;
    const bool table = std::exchange(tableRenamed_, false);
    const bool teams = std::exchange(teamsRenamed_, false);
    const bool own = std::exchange(ownTeamChanged_, false);
    if (table) emit tableNameChanged();
    if (teams) emit teamRenamed(0);
    emit divisionRestored(table || teams || own);
}

void TDivisionContext::FollowSteps() {
    EditedDivision().TableChanged = openedChanged_ || !steps_.isClean();
}
