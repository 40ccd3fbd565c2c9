// What the window tests share: helpers that drive widgets as a user does
// (mouse, keyboard, menus), a recorder of the message boxes that come up (the
// modal windows are driven by modal_driver.h), and the main window with its
// favourites dialog started as the program starts them.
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

#include <QAction>
#include <QApplication>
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

// A message box seen while a test ran.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount;
};

// Keeps what every message box showed; the box is closed as soon as it is
// active, with its OK button.
class BoxRecorder {
public:
    QList<SeenBox> boxes;

private:
    ModalDriver<QMessageBox> driver_{[this](QMessageBox* box) {
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->buttons().size()});
    }};
};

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

// The main window and the favourites dialog, created as the program creates
// them, over a fresh program folder for each test. A test class derives from it
// and calls setUpCase(), setUp() and tearDown() from initTestCase(), init() and
// cleanup().
class MainWindowHarness : public QObject {
public:
    void setUpCase() {
        // Closing the window in one test must not end the runs of the others.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void setUp() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        recorder = std::make_unique<BoxRecorder>();
        programFavourites().FavChanged = false;
    }
    void tearDown() {
        dialog.reset();
        form.reset();
        recorder.reset();
        dir.reset();
    }
    // tearDown() for the tests of commands that never write the favourites file:
    // checks first that none was written.
    void tearDownNothingSaved() {
        QVERIFY(!QFile::exists(favouritesPath()));
        tearDown();
    }

protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<BoxRecorder> recorder;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TFormSelectUnits> dialog;

    QString favouritesPath() const { return dir->filePath(QStringLiteral("MostUse.Tlv")); }

    // Creates the window and the dialog as the program does, shows the window and
    // waits for its first activation.
    void start(const QString& programDir = QString()) {
        form = std::make_unique<TForm1>(programDir.isEmpty() ? dir->path() : programDir);
        dialog = std::make_unique<TFormSelectUnits>(form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(focused(), form->Edit1);
    }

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
};

// The main window's unit commands: their tests choose the measure and rows with
// the mouse and read the results, and the focus may come back a moment later,
// with the main window's activation.
class UnitCommandHarness : public MainWindowHarness {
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
