#include "ui/division-window/DivisionWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "core/division/division.h"
#include "core/division/divisionlock.h"
#include "core/division/text.h"
#include "platform/platform.h"
#include "ui/common/Forms.h"
#include "ui/division-window/DivisionStatsPage.h"
#include "ui/division-window/EnterResultsPage.h"
#include "ui/division-window/FixturesPage.h"
#include "ui/division-window/LeagueTablePage.h"
#include "ui/division-window/MaintenancePage.h"
#include "ui/division-window/PageParts.h"
#include "ui/division-window/PredictResultsPage.h"
#include "ui/division-window/TabSetBar.h"
#include "ui/division-window/TabbedNotebook.h"
#include "ui/division-window/TeamStatsPage.h"
#include "ui/main/MainWindow.h"

TfrmProcess::TfrmProcess(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tablewick"));
    setFont(platform::UiFont(QStringLiteral("MS Serif"), 13));
    setSizeGripEnabled(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(MinimumWidth, MinimumHeight);
    // Smaller, the numeric columns and the right-hand panels no longer fit.
    setMinimumSize(MinimumWidth, MinimumHeight);

    Notebook1 = new QStackedWidget(this);
    TabSet1 = new TTabSetBar(pageparts::TabSetHeight, this);
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 11));
    TabSet1->setExpanding(false);
    TabSet1->setDrawBase(true);
    TabSet1->setUsesScrollButtons(true);

    connect(TabSet1, &QTabBar::currentChanged, this, &TfrmProcess::OnTabChanged);
    // The next and previous page from anywhere in the window, through the leave guard.
    const struct {
        QKeyCombination Keys;
        int Step;
        bool TabKey;
    } pageKeys[] = {
        {Qt::CTRL | Qt::Key_PageDown, 1, false},
        {Qt::CTRL | Qt::Key_PageUp, -1, false},
        {Qt::CTRL | Qt::Key_Tab, 1, true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1, true},
    };
    for (const auto& key : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.Keys), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = key.Step] { StepPage(step); });
        if (key.TabKey) tabKeys_.push_back(shortcut);
    }
    connect(Notebook1, &QStackedWidget::currentChanged, this,
            [this](int) { Notebook1PageChanged(); });

    pageLT = new TLeagueTablePage(context_);
    pageTS = new TTeamStatsPage(context_);
    pageDS = new TDivisionStatsPage(context_);
    pageER = new TEnterResultsPage(context_);
    pagePR = new TPredictResultsPage(context_);
    pageTM = new TMaintenancePage(context_);
    pageFX = new TFixturesPage(context_);
    // The tab set's scroll arrows (when the window is too narrow for every tab) are for the
    // mouse; the keyboard moves between the tabs with the arrow keys.
    for (QToolButton* arrow : TabSet1->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);

    connect(&context_, &TDivisionContext::tableNameChanged, this, &TfrmProcess::ShowTitle);
    // The pages' columns follow the names' widths.
    connect(&context_, &TDivisionContext::divisionRestored, this, [this](bool renamed) {
        if (renamed) FormResize();
    });

    // Undo and redo from every page, also where a text field has the focus: the table name is
    // stored as it is typed, and other fields keep what was typed in them.
    actUndo = new QAction(tr("&Undo"), this);
    actUndo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    actRedo = new QAction(tr("&Redo"), this);
    actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {actUndo, actRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(actUndo, &QAction::triggered, this, &TfrmProcess::UndoStep);
    connect(actRedo, &QAction::triggered, this, &TfrmProcess::RedoStep);
    qApp->installEventFilter(this);
}

// A text field asks for the undo and redo keys before the window's shortcuts see them; the
// window keeps them.
bool TfrmProcess::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* action : {actUndo, actRedo})
                if (action->shortcuts().contains(pressed)) {
                    event->ignore();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The pages go while the window and the context they hold are whole.
TfrmProcess::~TfrmProcess() {
    disconnect(Notebook1, nullptr, this, nullptr);
    delete Notebook1;
}

void TfrmProcess::ShowTitle() {
    setWindowTitle(tr("Tablewick - %1").arg(QString::fromStdString(TheDivision().TableNameUtf8())));
}

void TfrmProcess::RegisterPage(int id, QWidget* widget, const QString& caption,
                               std::function<void()> setUp, std::function<void()> layout,
                               std::function<void()> opening) {
    auto at =
        std::find_if(pages_.begin(), pages_.end(), [id](const PageEntry& p) { return p.Id > id; });
    const int index = static_cast<int>(at - pages_.begin());
    pages_.insert(at,
                  PageEntry{id, widget, std::move(setUp), std::move(layout), std::move(opening)});
    // Inserting before the current page moves it; neither the guard nor a page set-up runs.
    const QSignalBlocker tabs(TabSet1);
    const QSignalBlocker book(Notebook1);
    Notebook1->insertWidget(index, widget);
    TabSet1->insertTab(index, caption);
    // Wide enough for every tab's caption in full (the tab set never needs its scroll arrows) and
    // for every page's panel.
    setMinimumWidth(
        std::max({minimumWidth(), TabSet1->sizeHint().width(), widget->minimumWidth()}));
    TabSet1->setCurrentIndex(Notebook1->currentIndex());
    currentTab_ = TabSet1->currentIndex();
    // The page's controls join the end of the tab order; the tab set along the bottom stays last.
    if (QWidget* last = previousInFocusChain(); last != TabSet1) setTabOrder(last, TabSet1);
}

int TfrmProcess::CurrentPage() const {
    const int index = Notebook1->currentIndex();
    if (index < 0 || index >= static_cast<int>(pages_.size())) return -1;
    return pages_[static_cast<size_t>(index)].Id;
}

// ---- Opening and closing ------------------------------------------------------------------

void TfrmProcess::ShowDivision(const std::string& path) {
    path_ = path;
    if (!FormShow()) return;
    platform::RunModal(*this);
}

bool TfrmProcess::FormShow() {
    // The file is read into a fresh state and only then replaces the division, so a failed
    // load leaves nothing half-loaded and the main window stays as it is.
    bool wasVersion1 = false;
    Division& div = TheDivision();
    const Outcome loaded = LoadDivisionFile(path_, div, opened_, &wasVersion1);
    if (!loaded) {
        platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(loaded.message()));
        return false;
    }

    if (App().frmMain) App().frmMain->hide();
    div.TableChanged = false;
    if (wasVersion1) {
        div.TableChanged = true;
        platform::ShowMessage(platform::MsgKind::Information,
                              tr("Table is in old format. It will be updated when saved"));
    }
    if (!div.UnreadableTail.empty()) {
        const QString file =
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(path_))).fileName();
        platform::ShowMessage(
            platform::MsgKind::Warning,
            QString::fromStdString(UnreadableTailText(div.UnreadableTail, file.toStdString())));
    }
    context_.SortRulesEdited = false;
    context_.UpdateInProgress = false;
    context_.StartSteps();

    {
        const QSignalBlocker tabs(TabSet1);
        const QSignalBlocker book(Notebook1);
        Notebook1->setCurrentIndex(0);
        TabSet1->setCurrentIndex(0);
        currentTab_ = 0;
    }
    UpdatePageKeys();

    ShowTitle();

    // The League Table page's opening sets up its grid before the other pages' openings run;
    // its set-up then computes the table.
    for (const PageEntry& page : pages_)
        if (page.Opening) page.Opening();
    if (!pages_.empty() && pages_.front().SetUp) pages_.front().SetUp();

    if (!placed_) {
        placed_ = true;
        resize(MinimumWidth, MinimumHeight);  // or wider, for the tabs
        platform::CentreOnScreen(*this);
    }
    FormResize();
    return true;
}

bool TfrmProcess::LeaveGuard() {
    if (context_.SortRulesEdited) {
        SortUpdate();
        if (context_.SortRulesEdited) return false;
    }
    if (context_.UpdateInProgress) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("Result update in progress. Complete it or cancel"));
        return false;
    }
    return true;
}

bool TfrmProcess::FormCloseQuery() {
    if (!LeaveGuard()) return false;
    Division& div = TheDivision();
    if (!div.TableChanged) return true;
    switch (platform::ShowMessage(platform::MsgKind::Confirmation,
                                  tr("Table data updated ! Do you want to save the changes?"),
                                  platform::MsgButtons::YesNoCancel)) {
        case platform::MsgResult::Yes: {
            // Data that could not be read is dropped only when the user agrees to it.
            if (!div.UnreadableTail.empty() &&
                platform::ShowMessage(platform::MsgKind::Warning,
                                      QString::fromStdString(DropTailQuestion(div.UnreadableTail)),
                                      platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
                return false;
            if (!SaveToFile()) return false;
            div.UnreadableTail = {};
            return true;
        }
        case platform::MsgResult::No:
            return true;
        default:
            return false;
    }
}

namespace {

// Shows a failure's message; true on success.
bool Reported(const Outcome& o) {
    if (!o) platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(o.message()));
    return o.ok();
}

// Waits (with the busy cursor) for the lock of the division at path.
Outcome Lock(DivisionLock& lock, const std::string& path) {
    const platform::BusyCursor busy;
    return lock.Acquire(path);
}

}  // namespace

// The save holds the division's lock, so that no other program's change is lost between the
// check and the save; the file is written to a temporary file and renamed over the old one, so
// a failure leaves it as it was and the window stays open with the changes still held.
bool TfrmProcess::SaveToFile() {
    const Division& div = TheDivision();
    DivisionFileStamp expected = opened_;
    while (true) {
        DivisionLock lock;
        DivisionFileStamp now;
        if (!Reported(Lock(lock, path_)) || !Reported(StampDivisionFile(path_, now))) return false;
        if (!now.ContentDiffers(expected)) return Reported(SaveDivision(path_, div));
        // Another program changed the file since it was opened: the user decides, without the
        // lock held meanwhile.
        lock.Release();
        const std::string name =
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(path_))).fileName().toStdString();
        switch (
            platform::ShowMessage(platform::MsgKind::Confirmation,
                                  QString::fromStdString(FileChangedQuestion(name, opened_, now)),
                                  platform::MsgButtons::YesNoCancel)) {
            case platform::MsgResult::Yes:
                expected = now;  // replaced as it is now; asked again if it changes once more
                continue;
            case platform::MsgResult::No: {
                platform::SaveDialogOptions options;
                const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path_)));
                options.Directory = file.absolutePath();
                options.FileName = file.fileName();
                options.DefaultExtension = QStringLiteral("div");
                options.Filter = tr("League Division|*.div");
                options.OverwritePrompt = true;
                const std::optional<QString> chosen = platform::SaveFileDialog(this, options);
                if (!chosen) return false;
                const std::string other = QFile::encodeName(*chosen).toStdString();
                DivisionLock otherLock;
                return Reported(Lock(otherLock, other)) && Reported(SaveDivision(other, div));
            }
            default:
                return false;
        }
    }
}

void TfrmProcess::FormClose() {
    if (App().frmMain) App().frmMain->show();
}

void TfrmProcess::btnExit1Click() {
    close();
}

void TfrmProcess::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Every way of closing (the Exit buttons, the close box) ends here.
void TfrmProcess::done(int result) {
    if (!isVisible()) {
        QDialog::done(result);
        return;
    }
    if (!FormCloseQuery()) return;
    FormClose();
    QDialog::done(result);
}

void TfrmProcess::ShowPage(int id) {
    for (size_t tab = 0; tab < pages_.size(); ++tab)
        if (pages_[tab].Id == id) TabSet1->setCurrentIndex(static_cast<int>(tab));
}

void TfrmProcess::UndoStep() {
    TakeStep(true);
}

void TfrmProcess::RedoStep() {
    TakeStep(false);
}

void TfrmProcess::TakeStep(bool back) {
    if (!LeaveGuard()) return;
    QUndoStack& steps = context_.Steps();
    if (!(back ? steps.canUndo() : steps.canRedo())) {
        platform::Beep();
        return;
    }
    back ? steps.undo() : steps.redo();
}

void TfrmProcess::SortUpdate() {
    if (context_.SortUpdateHandler) context_.SortUpdateHandler();
}

// ---- Page switching -----------------------------------------------------------------------

// The tab set has moved already; it shows the page that stays while the guard runs (and any
// message it shows), and moves on only when the guard lets it.
void TfrmProcess::OnTabChanged(int index) {
    if (revertingTab_) return;
    revertingTab_ = true;
    TabSet1->setCurrentIndex(currentTab_);
    const bool allowed = TabSet1Change(index);
    if (allowed) TabSet1->setCurrentIndex(index);
    revertingTab_ = false;
    if (!allowed) return;
    currentTab_ = index;
    TabSet1Click();
}

void TfrmProcess::StepPage(int step) {
    const int count = TabSet1->count();
    if (count < 2) return;
    TabSet1->setCurrentIndex((currentTab_ + step + count) % count);
}

bool TfrmProcess::TabSet1Change(int) {
    return LeaveGuard();
}

void TfrmProcess::TabSet1Click() {
    Notebook1->setCurrentIndex(TabSet1->currentIndex());
}

// A page with tabs of its own keeps Ctrl+Tab for them.
void TfrmProcess::UpdatePageKeys() {
    const bool ownTabs =
        Notebook1->currentWidget() && Notebook1->currentWidget()->findChild<TTabbedNotebook*>();
    for (QShortcut* shortcut : tabKeys_) shortcut->setEnabled(!ownTabs);
}

void TfrmProcess::Notebook1PageChanged() {
    UpdatePageKeys();
    const int index = Notebook1->currentIndex();
    if (index >= 0 && index < static_cast<int>(pages_.size())) {
        const PageEntry& page = pages_[static_cast<size_t>(index)];
        if (page.SetUp) page.SetUp();
    }
    FormResize();
}

void TfrmProcess::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmProcess::FormResize() {
    const int clientWidth = width();
    const int clientHeight = height();
    Notebook1->setGeometry(0, 0, clientWidth, clientHeight - pageparts::TabSetHeight);
    TabSet1->setGeometry(0, clientHeight - pageparts::TabSetHeight, clientWidth,
                         pageparts::TabSetHeight);
    for (const PageEntry& page : pages_)
        if (page.Layout) page.Layout();
}
