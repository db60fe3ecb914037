// Every window the program can show, reached as a user reaches it: from the long-lived windows
// made as at start-up, every tab of every tab set is chosen, every enabled push and tool button
// pressed, and every modal window that opens is walked in turn, once for each class. Message
// boxes are answered No or Cancel (OK when that is all they offer), save and print dialogs
// cancelled, and an open dialog is given `openAnswer`. A window opened other than through the
// platform layer (a modal loop of its own) is closed and reported.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/platform.h"
#include "platform/printer.h"

namespace testutil {

class WindowWalk final : public platform::ModalService,
                         public platform::MessageService,
                         public platform::FileDialogService,
                         public platform::OpenDialogService,
                         public platform::CursorService,
                         public platform::PrinterService {
  public:
    // Runs on each window walked once it is shown, and again for each choice of its tabs (each
    // page and tab of a notebook on show in turn), before that choice's buttons are pressed.
    using Visitor = std::function<void(QWidget& window)>;

    WindowWalk(Visitor visit, std::optional<QString> openAnswer = std::nullopt)
        : visit_(std::move(visit)), openAnswer_(std::move(openAnswer)) {
        platform::InstallModals(this);
        platform::InstallMessages(this);
        platform::InstallFileDialogs(this);
        platform::InstallOpenDialogs(this);
        platform::InstallCursor(this);
        platform::InstallPrinter(this);
        // A modal loop the walk does not run: its window is closed and reported.
        watchdog_.setInterval(100);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window shown outside the platform layer: "
                              << modal->metaObject()->className();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        watchdog_.start();
    }
    ~WindowWalk() override {
        platform::InstallPrinter(nullptr);
        platform::InstallCursor(nullptr);
        platform::InstallOpenDialogs(nullptr);
        platform::InstallFileDialogs(nullptr);
        platform::InstallMessages(nullptr);
        platform::InstallModals(nullptr);
    }

    // Walks a window already shown (the main window) and all that opens from it.
    void Walk(QWidget& window) {
        if (!seen_.insert(typeid(window).name()).second) return;
        walked_.push_back(window.metaObject()->className());
        Explore(window, {});
    }

    // The classes of the windows walked, in the order they were first shown.
    const std::vector<std::string>& Walked() const { return walked_; }

    // ---- The services ---------------------------------------------------------------------
    int Run(QDialog& dialog) override {
        if (seen_.count(typeid(dialog).name())) return QDialog::Rejected;
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        Walk(dialog);
        dialog.hide();
        return QDialog::Rejected;
    }
    platform::MsgResult Show(platform::MsgKind, const QString&,
                             platform::MsgButtons buttons) override {
        switch (buttons) {
            case platform::MsgButtons::Ok:
                return platform::MsgResult::Ok;
            case platform::MsgButtons::YesNo:
                return platform::MsgResult::No;
            case platform::MsgButtons::YesNoCancel:
                return platform::MsgResult::Cancel;
        }
        return platform::MsgResult::Cancel;
    }
    void Beep() override {}
    std::optional<QString> Save(QWidget*, const platform::SaveDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<QString> Open(QWidget*, const platform::OpenDialogOptions&) override {
        return openAnswer_;
    }
    void SetBusy(bool) override {}
    bool PrintDialog(QWidget*) override { return false; }
    std::unique_ptr<platform::PrintJob> Begin(const QString&) override { return nullptr; }

  private:
    // Chooses each tab of the first tab set not yet being explored, and explores each choice
    // further (a notebook's page may hold tabs of its own); with none left, visits the window
    // as it now shows and presses the buttons.
    void Explore(QWidget& window, std::set<QTabBar*> exploring) {
        for (QTabBar* bar : window.findChildren<QTabBar*>()) {
            if (exploring.count(bar) || !bar->isVisibleTo(&window) || bar->count() < 2) continue;
            exploring.insert(bar);
            for (int tab = 0; tab < bar->count(); ++tab) {
                KeepShown(window);
                bar->setCurrentIndex(tab);
                Explore(window, exploring);
            }
            return;
        }
        QApplication::processEvents();
        visit_(window);
        PressButtons(window);
    }

    void PressButtons(QWidget& window) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) continue;
            if (button->window() != &window || !button->isVisibleTo(&window) ||
                !button->isEnabled())
                continue;
            KeepShown(window);
            button->click();
        }
        KeepShown(window);
    }

    // A button that closes its window (Exit, Cancel) leaves the rest still to press.
    static void KeepShown(QWidget& window) {
        if (!window.isVisible()) window.show();
    }

    Visitor visit_;
    std::optional<QString> openAnswer_;
    std::set<std::string> seen_;
    std::vector<std::string> walked_;
    QTimer watchdog_;
};

}  // namespace testutil
