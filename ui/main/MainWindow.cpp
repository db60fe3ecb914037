#include "ui/main/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/division/appdir.h"
#include "core/division/division.h"
#include "core/division/newdivfile.h"
#include "core/division/text.h"
#include "core/settings/settings.h"
#include "platform/platform.h"
#include "ui/common/Forms.h"
#include "ui/common/ProgramIcon.h"
#include "ui/dialogs/ImportPreview.h"
#include "ui/division-window/DivisionWindow.h"
#include "ui/main/AboutBox.h"
#include "ui/main/FixedHeightDelegate.h"
#include "ui/main/NewDivisionWizard.h"
#include "ui/main/SetupDialog.h"

namespace {

constexpr int ClientWidth = 427;
// The button column and the list are one button taller than the six-button design: Import
// joined them.
constexpr int ButtonPitch = 42;
constexpr int ClientHeight = 263 + ButtonPitch;
constexpr int ListItemHeight = 16;
constexpr int DesignButtonWidth = 89;

// The scan's message, in the window's language.
constexpr const char* OldVersionText =
    QT_TRANSLATE_NOOP("TfrmMain", "Old Version files were ignored");
static_assert(std::string_view(OldVersionText) == OldVersionMessage);

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& hint,
                        const QIcon& picture, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(314, top, DesignButtonWidth, 33);
    button->setToolTip(hint);
    button->setIcon(picture);
    button->setIconSize(QSize(16, 16));
    return button;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tablewick"));
    setWindowIcon(ProgramIcon());
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));
    setFixedSize(ClientWidth, ClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, ClientWidth, 41);
    Label1 = new QLabel(tr("Football Tablewick"), Panel1);
    Label1->setGeometry(Panel1->contentsRect());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(platform::UiFont(QStringLiteral("Arial"), 27));
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(blue);

    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(20, 58, 265 + 8, 161 + ButtonPitch + 8);
    DivList = new QListWidget(Panel2);
    DivList->setGeometry(4, 4, 265, 161 + ButtonPitch);
    DivList->setSelectionMode(QAbstractItemView::SingleSelection);
    DivList->setUniformItemSizes(true);
    DivList->setItemDelegate(new TFixedHeightDelegate(ListItemHeight, DivList));
    DivList->viewport()->installEventFilter(this);

    btnOpen = MakeButton(this, tr("&Open"), tr("Open selected table"), OpenIcon(), 54);
    btnNew = MakeButton(this, tr("&New"), tr("Create a new league table"), NewIcon(), 54 + 42);
    btnImport = MakeButton(this, tr("&Import..."), tr("Make a league table of a season file"),
                           ImportIcon(), 54 + 2 * ButtonPitch);
    btnAbout = MakeButton(this, tr("&About"), tr("Display program version information"),
                          AboutIcon(), 54 + 3 * ButtonPitch);
    btnSetup = MakeButton(this, tr("&Setup"), tr("Set program options"), SetupIcon(),
                          54 + 4 * ButtonPitch);
    btnExit = MakeButton(this, tr("&Exit"), tr("Exit Tablewick"), ExitIcon(), 54 + 5 * ButtonPitch);
    btnOpen->setDefault(true);
    // The buttons take their widest caption's room, DesignButtonWidth the least; the window
    // widens by what they need beyond it.
    int buttonWidth = DesignButtonWidth;
    for (QPushButton* b : {btnOpen, btnNew, btnImport, btnAbout, btnSetup, btnExit})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    for (QPushButton* b : {btnOpen, btnNew, btnImport, btnAbout, btnSetup, btnExit})
        b->resize(buttonWidth, b->height());
    setFixedSize(ClientWidth + buttonWidth - DesignButtonWidth, ClientHeight);
    Panel1->setGeometry(0, 0, width(), 41);
    Label1->setGeometry(Panel1->contentsRect());

    connect(btnOpen, &QPushButton::clicked, this, &TfrmMain::btnOpenClick);
    connect(btnNew, &QPushButton::clicked, this, &TfrmMain::btnNewClick);
    connect(btnImport, &QPushButton::clicked, this, &TfrmMain::btnImportClick);
    connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
    connect(btnSetup, &QPushButton::clicked, this, &TfrmMain::btnSetupClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);

    setTabOrder(DivList, btnOpen);
    setTabOrder(btnOpen, btnNew);
    setTabOrder(btnNew, btnImport);
    setTabOrder(btnImport, btnAbout);
    setTabOrder(btnAbout, btnSetup);
    setTabOrder(btnSetup, btnExit);

    platform::CentreOnScreen(*this);
    FormCreate();
}

void TfrmMain::FormCreate() {
    TheDivision();  // the one division state and its match array
    if (AppDir().empty()) SetAppDir(ResolveAppDir(ProgramDir()));
    UpdateFileTable();
    TheSettings() = ReadSettings(AppDir() + SettingsFileName);
}

void TfrmMain::FormShow() {
    DivList->setFocus();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // Exit is the cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnExit->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DivList->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        btnOpenClick();
        return true;
    }
    // A click below the last line keeps the selection, as a list box does.
    if (watched == DivList->viewport() && event->type() == QEvent::MouseButtonPress &&
        !DivList->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid()) {
        DivList->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmMain::UpdateFileTable() {
    FileScan scan = ScanDivisionFiles(AppDir());
    DivFiles = std::move(scan.Listed);
    ListedCount = static_cast<int>(DivFiles.size());
    DivList->clear();
    for (const DivFileEntry& entry : DivFiles)
        DivList->addItem(QString::fromStdString(entry.TableName));

    if (!scan.Unreadable.empty()) {
        QStringList lines;
        for (const UnreadableEntry& entry : scan.Unreadable)
            lines << QFile::decodeName(entry.FileName.c_str()) + QStringLiteral(": ") +
                         QString::fromStdString(entry.Message);
        platform::ShowMessage(platform::MsgKind::Error, lines.join(QLatin1Char('\n')));
    }
    if (scan.OldVersionsMet)
        platform::ShowMessage(platform::MsgKind::Information, tr(OldVersionText));

    if (ListedCount == 0) {
        btnOpen->setEnabled(false);
    } else {
        btnOpen->setEnabled(true);
        DivList->setCurrentRow(0);
    }
}

void TfrmMain::btnOpenClick() {
    if (ListedCount == 0) return;
    const QList<QListWidgetItem*> selected = DivList->selectedItems();
    if (selected.isEmpty() && ListedCount > 1) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("You have not selected a table to open"));
        return;
    }
    DivList->setFocus();
    OpenIndex = ListedCount == 1 ? 1 : DivList->row(selected.front()) + 1;
    App().Process().ShowDivision(AppDir() + DivFiles[static_cast<size_t>(OpenIndex - 1)].FileName);
}

void TfrmMain::OpenDivisionFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(path, error);
    OpenIndex = 0;
    for (int i = 0; i < ListedCount && !error; ++i) {
        std::error_code entryError;
        const std::string listed = AppDir() + DivFiles[static_cast<size_t>(i)].FileName;
        if (std::filesystem::weakly_canonical(listed, entryError) == wanted && !entryError) {
            OpenIndex = i + 1;
            DivList->setCurrentRow(i);
            break;
        }
    }
    DivList->setFocus();
    App().Process().ShowDivision(path);
}

void TfrmMain::OpenAtStart(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    QTimer::singleShot(0, this, [this, file = absolute.string()] { OpenDivisionFile(file); });
}

void TfrmMain::btnNewClick() {
    TfrmNew& wizard = App().New();
    const bool made = platform::RunModal(wizard) == QDialog::Accepted;
    UpdateFileTable();
    if (made) SelectSavedFile(wizard.SavedPath);
}

void TfrmMain::btnImportClick() {
    std::string file, bytes;
    if (!TfrmImport::ReadSeasonFile(this, tr("Import a Season"), file, bytes)) return;
    TfrmImport preview(file, std::move(bytes), this);
    const bool made = platform::RunModal(preview) == QDialog::Accepted;
    UpdateFileTable();
    if (made) SelectSavedFile(preview.SavedPath);
}

void TfrmMain::SelectSavedFile(const QString& path) {
    if (!IsFileInDirectory(path, AppDir())) return;
    const std::string fileName = QFile::encodeName(QFileInfo(path).fileName()).toStdString();
    for (int i = 0; i < ListedCount; ++i) {
        if (DivFiles[static_cast<size_t>(i)].FileName == fileName) {
            DivList->setCurrentRow(i);
            DivList->setFocus();
            break;
        }
    }
}

void TfrmMain::btnSetupClick() {
    TfrmSetup frmSetup(this);
    platform::RunModal(frmSetup);
}

void TfrmMain::btnAboutClick() {
    TAboutBox aboutBox(this);
    platform::RunModal(aboutBox);
}

void TfrmMain::btnExitClick() {
    close();
}

// The meta-object code (made by moc) beside the class's own, which start-up runs with it.
#include <moc_MainWindow.cpp>
