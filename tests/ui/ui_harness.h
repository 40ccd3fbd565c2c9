// What the window tests share: helpers that drive widgets as a user does
// (mouse, keyboard, menus), a recorder of the message boxes that come up (the
// modal windows are driven by modal_driver.h), and the main window's bar,
// buttons and dialogs read and driven on the window of ui_fixture.h.
// One test program per window, as in src/ui: test_main_form.cpp (the main window
// and its favourites bar), test_select_units_form.cpp (the favourites dialog),
// test_main_form_commands.cpp (the main window's unit commands),
// test_all_units_form.cpp (the every-unit window), test_finder_popup.cpp (the
// finder popup).
#pragma once

#include "catalogue/catalogue.h"
#include "favourites/cp949.h"
#include "modal_driver.h"
#include "ui/favourites_state.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace telvaro::uitest {

inline QString u8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QByteArray cp949(const char* utf8) {
    return QByteArray::fromStdString(utf8ToCp949(utf8));
}

inline QWidget* focused() {
    return QApplication::focusWidget();
}

inline void typeText(const QString& text) {
    QTest::keyClicks(focused(), text);
}

inline void pressEnter() {
    QTest::keyClick(focused(), Qt::Key_Return);
}

inline void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline void doubleClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A list's rows are at least as high as given and as a line of their font, and
// follow each other without overlapping.
inline void verifyRowsFitTheirText(QListWidget* list, int given) {
    QVERIFY(list->count() > 0);
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    QVERIFY2(first.height() >= given, qPrintable(list->objectName()));
    QVERIFY2(first.height() >= list->fontMetrics().height(), qPrintable(list->objectName()));
    QCOMPARE(second.top(), first.bottom() + 1);
}

inline int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.size() == 1 ? list->row(items.front()) : -1;
}

inline QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int r = 0; r < list->count(); ++r) {
        texts << list->item(r)->text();
    }
    return texts;
}

inline QStringList labelsOf(int code) {
    QStringList texts;
    for (std::string_view label : findMeasure(code)->Labels) {
        texts << u8(label);
    }
    return texts;
}

// Chooses a menu item with the mouse: the menu's title in the bar, then the item.
inline void chooseMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The five default favourites as the file would hold them.
inline const QByteArray DefaultsFile =
    QByteArray::fromHex("350D0AC3BCC0FB0D0A330D0AC0AFB7AE0D0A340D0AC1FAB7AE0D0A370D"
                        "0ABED0B7C20D0A31320D0ABFC2B5B50D0A31350D0A");

// What the tests of the main window and its dialogs share, on the fixture's
// window (ui_fixture.h).
class MainWindowHarness : public UiFixture {
public:
    using UiFixture::UiFixture;

protected:
    QList<QPushButton*> bar() const {
        QList<QPushButton*> buttons =
            form->PnlSelect->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        return buttons;
    }
    QStringList barCaptions() const {
        QStringList captions;
        for (QPushButton* button : bar()) {
            captions << button->text();
        }
        return captions;
    }
    QList<int> barTags() const {
        QList<int> tags;
        for (QPushButton* button : bar()) {
            tags << TForm1::tagOf(button);
        }
        return tags;
    }
    QPushButton* barButton(const QString& caption) const {
        for (QPushButton* button : bar()) {
            if (button->text() == caption) {
                return button;
            }
        }
        return nullptr;
    }
    QPushButton* measureButton(int code) const {
        return form->MeasureButtons[static_cast<std::size_t>(code - 1)];
    }

    // Opens the favourites dialog with the menu command and runs steps in it.
    // (The menu itself is chosen with the mouse in menuWindows.)
    void inDialog(std::function<void(TFormSelectUnits*)> steps) {
        const auto ran = nextModal<TFormSelectUnits>(std::move(steps));
        form->N6->trigger();
        QVERIFY(*ran);
        backToWindow();
    }

    // Without a window manager nothing activates the main window again when a
    // modal window over it closes; do what the window manager would.
    void backToWindow() {
        QCoreApplication::processEvents(); // an activation on its way
        if (!form->isActiveWindow()) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
    }

    void checkEdit1FocusedAndSelected() {
        QCOMPARE(focused(), form->Edit1);
        QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
    }

    // Each modal window of the main window's commands, opened while a unit list
    // has the focus and closed as the user closes it: the focus is back in Edit1
    // with its text selected, the window active again, with nothing done by the
    // test (there may be no window manager to do it). An error report gives the
    // focus back to the control that had it.
    void checkFocusBackAfterEveryDialog() {
        const QTemporaryDir noCalculator;
        QVERIFY(noCalculator.isValid());
        const QByteArray path = qgetenv("PATH");
        const std::pair<const char*, QAction*> commands[] = {
            {"favourites", form->N6},           {"constants", form->MenuViewConstTable},
            {"prefixes", form->MenuMagnitude},  {"about", form->N5},
            {"every unit", form->MenuAllUnits}, {"calculator warning", form->N2},
        };
        for (const auto& [what, command] : commands) {
            form->ListBox1->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(focused(), form->ListBox1);
            // The calculator's warning is a message box, which the recorder closes.
            const qsizetype boxes = recorder->boxes.size();
            ModalDriver<QDialog> closer;
            qputenv("PATH", QFile::encodeName(noCalculator.path()));
            command->trigger();
            qputenv("PATH", path);
            QVERIFY2(closer.shown + (recorder->boxes.size() - boxes) >= 1, what);
            QTRY_VERIFY2(focused() == form->Edit1, what);
            QVERIFY2(form->isActiveWindow(), what);
            QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
        }

        // An error report after Enter, then after a row chosen in a list.
        const qsizetype boxes = recorder->boxes.size();
        form->Edit1->setText(QStringLiteral("12a"));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(recorder->boxes.size(), boxes + 1);
        QTRY_COMPARE(focused(), form->Edit1);
        QVERIFY(form->isActiveWindow());
        form->Edit1->setText(QStringLiteral("1E4932"));
        QTest::keyClick(form->Edit1, Qt::Key_Return); // nm in nm
        clickRow(form->ListBox1, 24);                 // 리 in nm: too large
        QCOMPARE(recorder->boxes.size(), boxes + 2);
        QTRY_COMPARE(focused(), form->ListBox1);
        QVERIFY(form->isActiveWindow());
    }
};

// The main window's unit commands: their tests choose the measure and rows with
// the mouse and read the results, and the focus may come back a moment later,
// with the main window's activation.
class UnitCommandHarness : public MainWindowHarness {
public:
    using MainWindowHarness::MainWindowHarness;

protected:
    void checkEdit1FocusedAndSelected() {
        QTRY_COMPARE(focused(), form->Edit1);
        QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
    }

    // The measure, then the input, then the two rows chosen with the mouse.
    void show(int code, const QString& input, int from, int to) {
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        form->Edit1->setText(input);
        clickRow(form->ListBox1, from);
        clickRow(form->ListBox2, to);
        QCOMPARE(selectedRow(form->ListBox1), from);
        QCOMPARE(selectedRow(form->ListBox2), to);
    }

    void checkResult(int from, int to, const char* general, const char* scientific) {
        QCOMPARE(selectedRow(form->ListBox1), from);
        QCOMPARE(selectedRow(form->ListBox2), to);
        QCOMPARE(form->Edit2->text(), QString::fromUtf8(general));
        QCOMPARE(form->Edit3->text(), QString::fromUtf8(scientific));
    }
};

} // namespace telvaro::uitest
