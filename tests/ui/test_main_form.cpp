// The main window, its favourites bar and the favourites dialog, driven through
// their widgets with mouse and keyboard on the offscreen platform.
#include "catalogue/catalogue.h"
#include "engine/number_text.h"
#include "favourites/cp949.h"
#include "ui/const_table_form.h"
#include "ui/error_report.h"
#include "ui/favourites_state.h"
#include "ui/help.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace telvaro;

namespace {

QString u8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QByteArray cp949(const char* utf8) {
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

// Closes every message box as soon as it shows, with its OK button, and keeps
// what it showed.
class BoxRecorder : public QObject {
public:
    BoxRecorder() {
        connect(&timer_, &QTimer::timeout, this, &BoxRecorder::poll);
        timer_.start(5);
    }
    QList<SeenBox> boxes;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->buttons().size()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }
    QTimer timer_;
};

// Runs steps on the next modal window of type T once it is shown and active;
// closes it afterwards if the steps left it open. Returns a flag that tells whether the
// steps ran.
template <typename T>
std::shared_ptr<bool> whenShown(std::function<void(T*)> steps) {
    auto ran = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, ran, deadline, steps] {
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible()) {
            if (deadline->hasExpired()) {
                timer->deleteLater();
                timer->stop();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        *ran = true;
        // The steps meet the window as the user would: active, with the focus.
        if (QTest::qWaitForWindowActive(window)) {
            steps(window);
        }
        if (window->isVisible()) {
            window->reject();
        }
    });
    timer->start(5);
    return ran;
}

QWidget* focused() {
    return QApplication::focusWidget();
}

void typeText(const QString& text) {
    QTest::keyClicks(focused(), text);
}

void pressEnter() {
    QTest::keyClick(focused(), Qt::Key_Return);
}

void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.size() == 1 ? list->row(items.front()) : -1;
}

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int r = 0; r < list->count(); ++r) {
        texts << list->item(r)->text();
    }
    return texts;
}

QStringList labelsOf(int code) {
    QStringList texts;
    for (std::string_view label : findMeasure(code)->Labels) {
        texts << u8(label);
    }
    return texts;
}

// Chooses a menu item with the mouse: the menu's title in the bar, then the item.
void chooseMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The five default favourites as the file would hold them.
const QByteArray DefaultsFile =
    QByteArray::fromHex("350D0AC3BCC0FB0D0A330D0AC0AFB7AE0D0A340D0AC1FAB7AE0D0A370D"
                        "0ABED0B7C20D0A31320D0ABFC2B5B50D0A31350D0A");

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

private:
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
        const auto ran = whenShown<TFormSelectUnits>(std::move(steps));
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

private slots:
    void initTestCase() {
        // Closing the window in one test must not end the runs of the others.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        recorder = std::make_unique<BoxRecorder>();
        programFavourites().FavChanged = false;
    }
    void cleanup() {
        dialog.reset();
        form.reset();
        recorder.reset();
        dir.reset();
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/telvaro"
                               << "telvaro";
        QTest::newRow("capitals") << "C:/Programs/TELVARO.EXE"
                                  << "Telvaro";
        QTest::newRow("first kept small") << "/opt/tELVARO"
                                          << "telvaro";
        QTest::newRow("last extension only") << "/x/Unit.Conv.exe"
                                             << "Unit.conv";
        QTest::newRow("digits") << "/x/T2000"
                                << "T2000";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitleFor(path), title);
    }

    // Right after start: length in both lists, "1" selected in Edit1, no results.
    void startState() {
        start();
        QCOMPARE(form->windowTitle(), QStringLiteral("단위 환산 프로그램 V1.20 beta II"));
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
        QCOMPARE(rows(form->ListBox1), labelsOf(1));
        QCOMPARE(rows(form->ListBox2), labelsOf(1));
        QCOMPARE(form->ListBox1->item(0)->text(), QStringLiteral("nm"));
        QCOMPARE(selectedRow(form->ListBox1), 0);
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        checkEdit1FocusedAndSelected();
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->Edit3->text(), QString());
        QCOMPARE(form->CurMeasure, 1);
        QCOMPARE(form->InValue, 0.0L);
        QCOMPARE(form->OutValue, 0.0L);
        QCOMPARE(u8(programFavourites().MostUsePath), favouritesPath());
        QCOMPARE(applicationHelpFile(), dir->filePath(QStringLiteral("telvaro.hlp")));
        QVERIFY(recorder->boxes.isEmpty());
    }

    // The window: client area 744 × 495 below the menu bar, fixed, no maximise
    // box, in the middle of the screen.
    void windowFrame() {
        start();
        QCOMPARE(form->centralWidget()->geometry(), QRect(0, form->menuBar()->height(), 744, 495));
        QCOMPARE(form->size(), QSize(744, 495 + form->menuBar()->height()));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        QVERIFY(!form->BtnExit->icon().isNull());
        QVERIFY(!form->BitBtn1->icon().isNull());
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QPoint centre = form->screen()->availableGeometry().center();
        QVERIFY2((form->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                                .arg(form->frameGeometry().center().x())
                                .arg(form->frameGeometry().center().y())
                                .arg(centre.x())
                                .arg(centre.y())));
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        const auto row = [](const char* name, const char* parent, QRect geometry,
                            const char* caption, int pixelSize, bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << geometry << QString::fromUtf8(caption) << pixelSize << bold;
        };
        row("Panel4", "Client", {8, 0, 361, 41}, "", 13, false);
        row("Label4", "Panel4", {112, 8, 161, 27}, "도량형 선택", 27, true);
        row("PnlCategory", "Client", {8, 48, 273, 440}, "", 13, false);
        row("Panel6", "Client", {288, 48, 81, 25}, "선택 도량형", 13, true);
        row("PnlSelect", "Client", {288, 80, 81, 409}, "", 13, false);
        row("Panel3", "Client", {376, 0, 361, 41}, "", 13, false);
        row("BitBtn1", "Panel3", {200, 8, 75, 28}, "계산기", 13, false);
        row("BtnExit", "Panel3", {280, 8, 73, 28}, "종료(&X)", 13, false);
        row("Bevel3", "Client", {376, 48, 361, 441}, "", 13, false);
        row("Panel2", "Client", {384, 56, 345, 73}, "", 13, false);
        row("Label1", "Panel2", {8, 6, 87, 15}, "변환전의 값", 15, true);
        row("Label2", "Panel2", {176, 5, 87, 15}, "변환후의 값", 15, true);
        row("Edit1", "Panel2", {8, 22, 161, 23}, "1", 15, false);
        row("Edit2", "Panel2", {176, 21, 161, 23}, "", 15, false);
        row("Edit3", "Client", {560, 101, 161, 23}, "", 15, false);
        row("Panel1", "Client", {384, 136, 345, 345}, "", 13, false);
        row("ListBox1", "Panel1", {8, 8, 161, 329}, "", 15, false);
        row("ListBox2", "Panel1", {176, 8, 161, 329}, "", 15, false);
        row("Bevel1", "PnlCategory", {2, 3, 269, 90}, "", 13, false);
        row("Bevel2", "PnlCategory", {2, 95, 269, 88}, "", 13, false);
        row("Bevel4", "PnlCategory", {2, 184, 269, 66}, "", 13, false);
        row("Bevel5", "PnlCategory", {2, 251, 269, 112}, "", 13, false);
        row("Bevel6", "PnlCategory", {2, 364, 269, 70}, "", 13, false);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        start();
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            text = edit->text();
        }
        QCOMPARE(text, caption);
    }

    // The rows of every list are at least as high as the given row height and
    // as the lines of their font, so that no row cuts into the next.
    void listRowsFitTheirText() {
        start();
        QTest::mouseClick(measureButton(10), Qt::LeftButton); // 37 rows
        const std::pair<QListWidget*, int> lists[] = {
            {form->ListBox1, 15}, {form->ListBox2, 15}, {dialog->LBSrcUnits, 13}};
        dialog->LBSrcUnitsInit();
        for (auto [list, given] : lists) {
            QVERIFY(list->count() > 0);
            const QRect first = list->visualItemRect(list->item(0));
            const QRect second = list->visualItemRect(list->item(1));
            QVERIFY2(first.height() >= given, qPrintable(list->objectName()));
            QVERIFY2(first.height() >= list->fontMetrics().height(),
                     qPrintable(list->objectName()));
            QCOMPARE(second.top(), first.bottom() + 1);
        }
    }

    // The title keeps its place and grows with its caption.
    void titleFitsEveryCaption() {
        start();
        for (const TMeasureInfo& measure : allMeasures()) {
            QTest::mouseClick(measureButton(measure.Code), Qt::LeftButton);
            QCOMPARE(form->Label3->text(), u8(measure.Caption));
            QCOMPARE(form->Label3->pos(), QPoint(16, 4));
            QVERIFY2(form->Label3->width() >= form->Label3->sizeHint().width(),
                     qPrintable(form->Label3->text()));
            QVERIFY(form->Label3->geometry().right() < form->BitBtn1->x());
        }
    }

    // The 54 measure buttons at their places, and the two spares.
    void measurePanel() {
        start();
        constexpr int columnLeft[] = {8, 72, 136, 200};
        const int rowTop[5][4] = {
            {26, 47, 68}, {115, 136, 157}, {203, 224}, {274, 295, 316, 337}, {385, 406}};
        QSet<QString> names;
        for (const TMeasureInfo& measure : allMeasures()) {
            auto* button = form->findChild<QPushButton*>(u8(measure.ButtonName));
            QVERIFY2(button != nullptr, measure.ButtonName.data());
            QCOMPARE(button, measureButton(measure.Code));
            QCOMPARE(button->parentWidget(), form->PnlCategory);
            QCOMPARE(button->text(), u8(measure.Caption));
            QCOMPARE(TForm1::tagOf(button), measure.Code);
            QCOMPARE(button->geometry(),
                     QRect(columnLeft[measure.ButtonColumn - 1],
                           rowTop[measure.Group - 1][measure.ButtonRow - 1], 65, 22));
            QVERIFY(button->isEnabled());
            names << button->objectName();
        }
        QCOMPARE(names.size(), 54);
        for (auto [name, left] : {std::pair{"Button1", 136}, std::pair{"Button2", 200}}) {
            auto* spare = form->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY(spare != nullptr);
            QCOMPARE(spare->text(), QStringLiteral("예  비"));
            QCOMPARE(spare->geometry(), QRect(left, 406, 65, 22));
            QVERIFY(!spare->isEnabled());
        }
        const QStringList captions = {
            QStringLiteral("기본 및 자주 사용하는 도량형"), QStringLiteral("에너지/빛 관련 도량형"),
            QStringLiteral("물리/기계 관련 도량형"), QStringLiteral("기계공학 관련 도량형"),
            QStringLiteral("방사선 관련 도량형")};
        const int labelTop[] = {8, 97, 185, 256, 367};
        for (int g = 0; g < 5; ++g) {
            auto* label = form->findChild<QLabel*>(QStringLiteral("Label%1").arg(g + 5));
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), captions[g]);
            QCOMPARE(label->pos(), QPoint(8, labelTop[g]));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 128));
            QCOMPARE(label->font().pixelSize(), 15);
            QVERIFY(label->font().bold());
        }
    }

    // Every control the user meets has a name for assistive technology.
    void accessibleNames() {
        start();
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // Qt's own composite widgets name their parts; windows are named by
            // their titles.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
                widget->isWindow()) {
                continue;
            }
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) {
                continue;
            }
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    void menuBar() {
        start();
        struct Item {
            const char* name;
            const char* caption; // "-" for a separator
        };
        struct Menu {
            const char* name;
            const char* caption;
            std::vector<Item> items;
        };
        const std::vector<Menu> expected = {
            {"F1", "파일(&F)", {{"N6", "환경 설정..."}, {"X1", "종료(&X)"}}},
            {"N1",
             "유틸리티",
             {{"N2", "계산기"},
              {"MenuViewConstTable", "상수 테이블"},
              {"MenuMagnitude", "접두어 크기"}}},
            {"H1", "도움말(&H)", {{"N3", "도움말 내용"}, {"N4", "-"}, {"N5", "이 프로그램은..."}}},
        };
        const QList<QAction*> menus = form->menuBar()->actions();
        QCOMPARE(menus.size(), qsizetype(expected.size()));
        for (std::size_t m = 0; m < expected.size(); ++m) {
            QAction* menuAction = menus[static_cast<qsizetype>(m)];
            QCOMPARE(menuAction->objectName(), QLatin1String(expected[m].name));
            QCOMPARE(menuAction->text(), QString::fromUtf8(expected[m].caption));
            const QList<QAction*> items = menuAction->menu()->actions();
            QCOMPARE(items.size(), qsizetype(expected[m].items.size()));
            for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
                const Item& item = expected[m].items[i];
                QAction* action = items[static_cast<qsizetype>(i)];
                QCOMPARE(action->objectName(), QLatin1String(item.name));
                if (std::string_view(item.caption) == "-") {
                    QVERIFY(action->isSeparator());
                } else {
                    QCOMPARE(action->text(), QString::fromUtf8(item.caption));
                    QVERIFY(action->shortcut().isEmpty());
                }
            }
        }
    }

    // Tab walks the lists, the input and result fields, the two buttons of the
    // title bar, the measure buttons in code order, Edit3 and the favourites bar.
    void tabOrder() {
        start();
        QStringList expected = {"ListBox1", "ListBox2", "Edit1", "Edit2", "BtnExit", "BitBtn1"};
        for (const TMeasureInfo& measure : allMeasures()) {
            expected << u8(measure.ButtonName);
        }
        expected << "Edit3";
        for (int k = 0; k < 5; ++k) {
            expected << QStringLiteral("FavButton%1").arg(k);
        }
        expected << "ListBox1";
        form->ListBox1->setFocus(Qt::TabFocusReason);
        QStringList walked = {focused()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            walked << focused()->objectName();
        }
        QCOMPARE(walked, expected);
        // Tabbing through the lists selects nothing and converts nothing.
        QCOMPARE(form->Edit2->text(), QString());
    }

    // Enter converts the current measure with the rows selected; an empty input
    // clears both results, without a message.
    void enterConverts() {
        start();
        pressEnter();
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.0000E+000"));
        checkEdit1FocusedAndSelected();
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));

        typeText(QStringLiteral("12345678"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1")); // nothing converts while typing
        pressEnter();
        QCOMPARE(form->Edit2->text(), QStringLiteral("1.234568E7"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.2346E+007"));
        checkEdit1FocusedAndSelected();

        QTest::keyClick(focused(), Qt::Key_Delete);
        QCOMPARE(form->Edit1->text(), QString());
        pressEnter();
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->Edit3->text(), QString());
        QVERIFY(recorder->boxes.isEmpty());
        QCOMPARE(form->InValue, 12345678.0L);
    }

    // A row chosen with the mouse, with the arrow keys, or the row already
    // selected clicked again: the conversion runs at once and Edit1 gets the
    // focus back with its text selected.
    void listSelection() {
        start();
        clickRow(form->ListBox1, 6); // in(inch)
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54E7"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("2.5400E+007"));
        checkEdit1FocusedAndSelected();

        clickRow(form->ListBox2, 3); // cm
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54"));
        checkEdit1FocusedAndSelected();

        // Back to the target list with Shift+Tab, then one row down: m(meter).
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), form->ListBox2);
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(selectedRow(form->ListBox2), 4);
        QCOMPARE(form->Edit2->text(), QStringLiteral("0.0254"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("2.5400E-002"));
        checkEdit1FocusedAndSelected();

        typeText(QStringLiteral("100"));
        clickRow(form->ListBox2, 4); // the selected row again
        QCOMPARE(selectedRow(form->ListBox2), 4);
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54"));
        checkEdit1FocusedAndSelected();

        // Neither Ctrl with a click on the selected row nor the right button
        // leaves a list without its one selected row or selects another
        // without converting.
        form->Edit2->clear();
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          form->ListBox1->visualItemRect(form->ListBox1->item(6)).center());
        QCOMPARE(selectedRow(form->ListBox1), 6);
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54"));
        form->Edit2->clear();
        QTest::mouseClick(form->ListBox1->viewport(), Qt::RightButton, {},
                          form->ListBox1->visualItemRect(form->ListBox1->item(2)).center());
        QCOMPARE(selectedRow(form->ListBox1), 6);
        QCOMPARE(form->Edit2->text(), QString());
        QVERIFY(recorder->boxes.isEmpty());
    }

    // A measure button fills both lists with its units, row 0 selected, shows its
    // caption as the title and converts the input from row 0 to row 0.
    void measureButtonConverts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("scientific");
        QTest::newRow("temperature") << 15 << "100"
                                     << "온도"
                                     << "100"
                                     << "1.0000E+002";
        QTest::newRow("pressure") << 12 << "2.5"
                                  << "압력"
                                  << "2.5"
                                  << "2.5000E+000";
        QTest::newRow("vacuum") << 44 << "760"
                                << "진공압력"
                                << "760"
                                << "7.6000E+002";
        QTest::newRow("code 19") << 19 << "1"
                                 << "열전달계수"
                                 << "1"
                                 << "1.0000E+000";
        QTest::newRow("code 30") << 30 << "1"
                                 << "엔트로피"
                                 << "1"
                                 << "1.0000E+000";
        QTest::newRow("code 51") << 51 << "1"
                                 << "열저항율"
                                 << "1"
                                 << "1.0000E+000";
        QTest::newRow("empty input") << 2 << ""
                                     << "면적"
                                     << ""
                                     << "";
    }
    void measureButtonConverts() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(QString, title);
        QFETCH(QString, general);
        QFETCH(QString, scientific);
        start();
        pressEnter(); // some earlier result
        QTest::keyClick(focused(), Qt::Key_Delete);
        typeText(input);
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), title);
        QCOMPARE(rows(form->ListBox1), labelsOf(code));
        QCOMPARE(rows(form->ListBox2), labelsOf(code));
        QCOMPARE(selectedRow(form->ListBox1), 0);
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Temperature and vacuum pressure through the window: the measure's button,
    // rows chosen with the mouse, the value typed, Enter.
    void formulaMeasures_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("scientific");
        const int t = TemperatureCode;
        const int v = VacuumCode;
        QTest::newRow("C to F") << t << "37" << 0 << 1 << "98.6"
                                << "9.8600E+001";
        QTest::newRow("F to C") << t << "-40" << 1 << 0 << "-40"
                                << "-4.0000E+001";
        QTest::newRow("K to R residue") << t << "0" << 2 << 3 << "2.775558E-17"
                                        << "2.7756E-017";
        QTest::newRow("R to K residue") << t << "0" << 3 << 2 << "-2.775558E-17"
                                        << "-2.7756E-017";
        QTest::newRow("C to R") << t << "100" << 0 << 3 << "671.67"
                                << "6.7167E+002";
        QTest::newRow("same scale") << t << "1" << 2 << 2 << "1"
                                    << "1.0000E+000";
        QTest::newRow("mmHg.V to mmHg.A") << v << "800" << 0 << 8 << "-40"
                                          << "-4.0000E+001";
        QTest::newRow("mmHg.A to inHg.V") << v << "100" << 8 << 2 << "25.98425"
                                          << "2.5984E+001";
        QTest::newRow("mmHg.V to psia") << v << "50" << 0 << 16 << "13.72944"
                                        << "1.3729E+001";
        QTest::newRow("psia to mmHg.V") << v << "0" << 16 << 0 << "760"
                                        << "7.6000E+002";
        QTest::newRow("mmWTR.V to ftWTR.V") << v << "1" << 4 << 7 << "0.00328084"
                                            << "3.2808E-003";
    }
    void formulaMeasures() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, general);
        QFETCH(QString, scientific);
        start();
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        clickRow(form->ListBox1, from);
        clickRow(form->ListBox2, to);
        typeText(input);
        pressEnter();
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
        checkEdit1FocusedAndSelected();
    }

    // A text that is not a number: the error report, with the program's title
    // as caption; what the handler did before the conversion stays done.
    void invalidInput() {
        start();
        pressEnter();
        typeText(QStringLiteral("12a"));
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        const SeenBox box = recorder->boxes.takeFirst();
        QCOMPARE(box.caption, QStringLiteral("test_main_form"));
        QCOMPARE(box.text, QStringLiteral("'12a' is not a valid floating point value."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, 1);
        backToWindow();
        // The report quotes the text whole, also past a NUL character in it.
        const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
        form->Edit1->setText(withNul);
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.takeFirst().text,
                 "'" + withNul + "' is not a valid floating point value.");
        backToWindow();
        form->Edit1->setText(QStringLiteral("12a"));
        form->Edit1->setCursorPosition(3);
        // Enter: results and value unchanged, Edit1 keeps the focus and the
        // typed text, the caret where it was.
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.0000E+000"));
        QCOMPARE(form->InValue, 1.0L);
        QCOMPARE(form->OutValue, 1.0L);
        QCOMPARE(focused(), form->Edit1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("12a"));
        QVERIFY(!form->Edit1->hasSelectedText());
        QCOMPARE(form->Edit1->cursorPosition(), 3);

        // A measure button: the new measure is shown, the conversion fails once
        // (filling the lists is no selection of the user's), the results stay
        // and the focus stays on the button.
        QTest::mouseClick(measureButton(2), Qt::LeftButton);
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.takeFirst().text,
                 QStringLiteral("'12a' is not a valid floating point value."));
        backToWindow();
        QCOMPARE(form->CurMeasure, 2);
        QCOMPARE(form->Label3->text(), QStringLiteral("면적"));
        QCOMPARE(rows(form->ListBox1), labelsOf(2));
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(focused(), measureButton(2));

        // A list row: the row stays selected, the focus stays in the list.
        clickRow(form->ListBox1, 3);
        QCOMPARE(recorder->boxes.size(), 1);
        recorder->boxes.clear();
        backToWindow();
        QCOMPARE(selectedRow(form->ListBox1), 3);
        QTRY_COMPARE(focused(), form->ListBox1);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));

        // The text is quoted exactly as typed, blanks included.
        form->Edit1->setFocus();
        form->Edit1->selectAll();
        typeText(QStringLiteral(" 1 000 "));
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text,
                 QStringLiteral("' 1 000 ' is not a valid floating point value."));
        // The box did not count as a first activation: Edit1 keeps its text.
        QCOMPARE(form->Edit1->text(), QStringLiteral(" 1 000 "));
    }

    // Overflow: the input is parsed (InValue holds it), the result is not.
    void overflow_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("linear pc to nm") << 1 << "1e4932" << 14 << 0;
        QTest::newRow("temperature C to F") << 15 << "2e4931" << 0 << 1;
        QTest::newRow("vacuum beyond double") << 44 << "1e309" << 0 << 0;
    }
    void overflow() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        start();
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        clickRow(form->ListBox1, from);
        clickRow(form->ListBox2, to);
        const QString general = form->Edit2->text();
        const QString scientific = form->Edit3->text();
        const Extended before = form->OutValue;
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        typeText(input);
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, QStringLiteral("Floating point overflow."));
        QCOMPARE(recorder->boxes.front().caption, QStringLiteral("test_main_form"));
        QCOMPARE(form->InValue, parseValue(input.toStdString(), '.'));
        QCOMPARE(form->OutValue, before);
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
    }

    // Without a favourites file, the five defaults; each behaves like the measure
    // panel's button of its measure.
    void defaultFavourites() {
        start();
        QCOMPARE(barCaptions(), QStringList({"체적", "유량", "질량", "압력", "온도"}));
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));
        const QList<QPushButton*> buttons = bar();
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            QCOMPARE(buttons[k]->geometry(), QRect(8, 8 + 30 * static_cast<int>(k), 65, 25));
            QCOMPARE(buttons[k]->font().pixelSize(), 13);
            QVERIFY(buttons[k]->isVisible());
            QCOMPARE(form->FavButtons[static_cast<std::size_t>(k)], buttons[k]);
        }
        QCOMPARE(programFavourites().FavCount, 5);

        typeText(QStringLiteral("3"));
        QTest::mouseClick(barButton(QStringLiteral("압력")), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, 12);
        QCOMPARE(form->Label3->text(), QStringLiteral("압력"));
        QCOMPARE(rows(form->ListBox1), labelsOf(12));
        QCOMPARE(rows(form->ListBox2), labelsOf(12));
        QCOMPARE(form->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("3.0000E+000"));
        checkEdit1FocusedAndSelected();
        QVERIFY(!QFile::exists(favouritesPath())); // defaults are never written
    }

    // The bar built from favourites files as they may be found.
    void favouritesFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<QString>("error");
        const QStringList defaults = {"체적", "유량", "질량", "압력", "온도"};
        const QList<int> defaultTags = {3, 4, 7, 12, 15};
        QTest::newRow("no file") << false << QByteArray() << defaults << defaultTags << "";
        QTest::newRow("the defaults written")
            << true << DefaultsFile << defaults << defaultTags << "";
        QTest::newRow("empty file") << true << QByteArray() << QStringList() << QList<int>() << "";
        QTest::newRow("count 0") << true << QByteArray("0\r\n") << QStringList() << QList<int>()
                                 << "";
        QTest::newRow("negative count")
            << true << QByteArray("-3\r\n") << QStringList() << QList<int>() << "";
        QTest::newRow("file ends early")
            << true << QByteArray("2\r\n" + cp949("질량") + "\r\n7\r\n") << QStringList{"질량", ""}
            << QList<int>{7, 0} << "";
        QTest::newRow("blanks kept in names")
            << true << QByteArray("1\r\n " + cp949("체적") + "  \r\n3\r\n")
            << QStringList{" 체적  "} << QList<int>{3} << "";
        QTest::newRow("empty line before a code, words after a number")
            << true
            << QByteArray("2 entries\r\n" + cp949("질량") + "\r\n\r\n7 kg\r\n" + cp949("압력") +
                          "\r\n12\r\n")
            << QStringList{"질량", "압력"} << QList<int>{7, 12} << "";
        QTest::newRow("code glued to a word")
            << true << QByteArray("1\r\n" + cp949("질량") + "\r\n7kg\r\n") << QStringList()
            << QList<int>() << "Invalid numeric input.";
        QTest::newRow("count not a number") << true << QByteArray("five\r\n") << QStringList()
                                            << QList<int>() << "Invalid numeric input.";
        QTest::newRow("codes outside 1..54")
            << true << QByteArray("3\r\nzero\r\n0\r\nminus one\r\n-1\r\nbig\r\n99\r\n")
            << QStringList{"zero", "minus one", "big"} << QList<int>{0, 65535, 99} << "";
        QTest::newRow("list names of 19, 30, 51")
            << true
            << QByteArray("3\r\n" + cp949("열전달게수") + "\r\n19\r\n" + cp949("비엔트로피") +
                          "\r\n30\r\n" + cp949("열저항률") + "\r\n51\r\n")
            << QStringList{"열전달게수", "비엔트로피", "열저항률"} << QList<int>{19, 30, 51} << "";
        QByteArray thirteen = "13\r\n";
        QStringList twelve;
        QList<int> twelveTags;
        for (int k = 1; k <= 13; ++k) {
            thirteen += "M" + QByteArray::number(k) + "\r\n" + QByteArray::number(k) + "\r\n";
            if (k <= 12) {
                twelve << QStringLiteral("M%1").arg(k);
                twelveTags << k;
            }
        }
        QTest::newRow("count above 12") << true << thirteen << twelve << twelveTags << "";
        QTest::newRow("bytes outside code page 949")
            << true << QByteArray("1\r\n\xC1\xFA\xFF\xB0\r\n7\r\n")
            << QStringList{QStringLiteral("질\uFFFD\uFFFD")} << QList<int>{7} << "";
    }
    void favouritesFile() {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, tags);
        QFETCH(QString, error);
        if (present) {
            writeFile(favouritesPath(), bytes);
        }
        start();
        QCOMPARE(barCaptions(), captions);
        QCOMPARE(barTags(), tags);
        const QList<QPushButton*> buttons = bar();
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            QCOMPARE(buttons[k]->geometry(), QRect(8, 8 + 30 * static_cast<int>(k), 65, 25));
        }
        if (error.isEmpty()) {
            QVERIFY(recorder->boxes.isEmpty());
        } else {
            QCOMPARE(recorder->boxes.size(), 1);
            QCOMPARE(recorder->boxes.front().text, error);
            QCOMPARE(recorder->boxes.front().caption, QStringLiteral("test_main_form"));
            QCOMPARE(recorder->boxes.front().icon, QMessageBox::Critical);
        }
        // The window opens all the same, in its start state.
        QVERIFY(form->isVisible());
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(readFile(favouritesPath()), present ? bytes : QByteArray("<missing>"));
    }

    // A favourites button named as the measure list names it: its caption is the
    // list name, the title the caption of the measure's own button.
    void favouriteWithListName_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("19") << 19 << "열전달게수"
                            << "열전달계수";
        QTest::newRow("30") << 30 << "비엔트로피"
                            << "엔트로피";
        QTest::newRow("51") << 51 << "열저항률"
                            << "열저항율";
    }
    void favouriteWithListName() {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, title);
        writeFile(favouritesPath(), "1\r\n" + cp949(name.toUtf8().constData()) + "\r\n" +
                                        QByteArray::number(code) + "\r\n");
        start();
        QTest::mouseClick(barButton(name), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), title);
        QCOMPARE(barButton(name)->text(), name);
        QCOMPARE(rows(form->ListBox1), labelsOf(code));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    }

    // A favourites button whose code names no measure changes nothing shown;
    // until a measure is chosen again, neither lists nor Enter convert.
    void favouriteOutsideTheMeasures_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("55") << 55;
        QTest::newRow("65535") << 65535;
    }
    void favouriteOutsideTheMeasures() {
        QFETCH(int, code);
        writeFile(favouritesPath(), "1\r\nnone\r\n" + QByteArray::number(code) + "\r\n");
        start();
        QTest::mouseClick(measureButton(7), Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QTest::mouseClick(barButton(QStringLiteral("none")), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), QStringLiteral("질량"));
        QCOMPARE(rows(form->ListBox1), labelsOf(7));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        checkEdit1FocusedAndSelected();

        typeText(QStringLiteral("5"));
        pressEnter();
        clickRow(form->ListBox2, 1);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.0000E+000"));
        QVERIFY(recorder->boxes.isEmpty());

        QTest::mouseClick(measureButton(1), Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("5"));
    }

    // The dialog always opens with the 54 measures, "길이" highlighted, no pick,
    // the focus on OK the first time; Cancel leaves file and bar alone.
    void dialogOpens() {
        start();
        pressEnter();
        typeText(QStringLiteral("42"));
        QCOMPARE(TFormSelectUnits::instance(), dialog.get());
        QVERIFY(!dialog->isVisible());
        inDialog([this](TFormSelectUnits* shown) {
            QCOMPARE(shown, dialog.get());
            QCOMPARE(shown->windowTitle(), QStringLiteral("자주 사용하는 도량형 선택"));
            QCOMPARE(shown->size(), QSize(472, 376));
            QCOMPARE(shown->minimumSize(), shown->maximumSize());
            QVERIFY(!(shown->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!(shown->windowFlags() & Qt::WindowSystemMenuHint));
            QVERIFY(shown->isModal());
            QStringList names;
            for (std::string_view name : measureListNames()) {
                names << u8(name);
            }
            QCOMPARE(rows(shown->LBSrcUnits), names);
            QCOMPARE(selectedRow(shown->LBSrcUnits), 0);
            QCOMPARE(shown->LBSrcUnits->item(0)->text(), QStringLiteral("길이"));
            QCOMPARE(shown->LBSelUnits->count(), 0);
            QTRY_COMPARE(focused(), shown->OKBtn);
            QCOMPARE(programFavourites().SelCount, 0);
            QCOMPARE(programFavourites().FavNames[0], std::string());
            QCOMPARE(programFavourites().FavCodes[0], 0);
            doubleClickRow(shown->LBSrcUnits, 11);
            QCOMPARE(rows(shown->LBSelUnits), QStringList{"압력"});
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
        QVERIFY(!dialog->isVisible());
        QVERIFY(!QFile::exists(favouritesPath()));
        QVERIFY(!programFavourites().FavChanged);
        QCOMPARE(barCaptions(), QStringList({"체적", "유량", "질량", "압력", "온도"}));
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));
        // The main window's input and results are as they were.
        QCOMPARE(form->Edit1->text(), QStringLiteral("42"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QTRY_COMPARE(focused(), form->Edit1);
    }

    void dialogLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        const auto row = [](const char* name, QRect geometry, const char* caption, int pixelSize,
                            bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry
                                << QString::fromUtf8(caption) << pixelSize << bold;
        };
        row("OKBtn", {391, 12, 75, 25}, "확인", 13, false);
        row("CancelBtn", {391, 44, 75, 25}, "취소", 13, false);
        row("LBSrcUnits", {8, 48, 137, 257}, "", 13, false);
        row("Panel1", {8, 8, 137, 33}, "도량형 목록", 19, true);
        row("LBSelUnits", {232, 48, 137, 257}, "", 13, false);
        row("Panel2", {232, 8, 137, 33}, "선택된 도량형", 19, true);
        row("BtnSelect", {160, 56, 65, 25}, "선  택", 13, false);
        row("BtnReset", {160, 96, 65, 25}, "재설정", 13, false);
        row("Panel3", {8, 312, 457, 57}, "", 13, false);
    }
    void dialogLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        start();
        auto* widget = dialog->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget(), dialog.get());
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
        }
        QVERIFY(dialog->OKBtn->isDefault());
        const QStringList help = {
            "도량형 목록에서 선택을 원하는 도량형을  클릭 후 선택을 누르세요.",
            "잘못 선택하셨다면 재설정 버튼을 누르신 후 처음부터 다시 하시면 됩니다.",
            "선택은 12개까지 할 수 있으며, 중복되지 않도록 주의하세요."};
        const QList<QLabel*> lines = {dialog->Label1, dialog->Label3, dialog->Label2};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i]->text(), help[i]);
            QCOMPARE(lines[i]->parentWidget(), dialog->Panel3);
            QCOMPARE(lines[i]->pos(), QPoint(8, 4 + 16 * static_cast<int>(i)));
            QVERIFY(lines[i]->geometry().right() < dialog->Panel3->width());
        }
    }

    // Three picks, OK: the file holds them in pick order and the bar is rebuilt.
    void dialogWritesPicks() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 2); // 체적
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            doubleClickRow(shown->LBSrcUnits, 6); // 질량
            clickRow(shown->LBSrcUnits, 14);      // 온도
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QCOMPARE(rows(shown->LBSelUnits), QStringList({"체적", "질량", "온도"}));
            QCOMPARE(programFavourites().SelCount, 3);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QVERIFY(!dialog->isVisible());
        QCOMPARE(readFile(favouritesPath()),
                 QByteArray::fromHex("330D0AC3BCC0FB0D0A330D0AC1FAB7AE0D0A370D0ABFC2B5B50D0A3135"
                                     "0D0A"));
        QVERIFY(programFavourites().FavChanged);
        QCOMPARE(barCaptions(), QStringList({"체적", "질량", "온도"}));
        QCOMPARE(barTags(), QList<int>({3, 7, 15}));
        const QList<QPushButton*> buttons = bar();
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            QCOMPARE(buttons[k]->y(), 8 + 30 * static_cast<int>(k));
            QVERIFY(buttons[k]->isVisible());
        }
        QCOMPARE(form->FavButtons[3], nullptr);
        // The new buttons take their place in the tab order, after Edit3.
        form->Edit3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), buttons[0]);
        // And they work.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(form->Label3->text(), QStringLiteral("온도"));
    }

    // Picks of one measure twice, and the list name of code 19.
    void dialogDuplicatesAndListNames() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 11);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            clickRow(shown->LBSrcUnits, 18);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(readFile(favouritesPath()),
                 QByteArray("3\r\n" + cp949("압력") + "\r\n12\r\n" + cp949("압력") + "\r\n12\r\n" +
                            cp949("열전달게수") + "\r\n19\r\n"));
        QCOMPARE(barCaptions(), QStringList({"압력", "압력", "열전달게수"}));
        QCOMPARE(barTags(), QList<int>({12, 12, 19}));
    }

    // Twelve picks, a thirteenth refused with the limit box; OK writes twelve.
    void dialogLimit() {
        start();
        QList<SeenBox>* boxes = &recorder->boxes;
        inDialog([boxes](TFormSelectUnits* shown) {
            for (int k = 0; k < 12; ++k) {
                clickRow(shown->LBSrcUnits, k);
                QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            }
            QVERIFY(boxes->isEmpty());
            clickRow(shown->LBSrcUnits, 20);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QCOMPARE(boxes->size(), 1);
            QCOMPARE(boxes->front().caption, QStringLiteral("제한치 초과"));
            QCOMPARE(boxes->front().text,
                     QStringLiteral("선택 단위 갯수는 최대 12개까지 가능합니다."));
            QCOMPARE(boxes->front().icon, QMessageBox::Critical);
            QCOMPARE(boxes->front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            doubleClickRow(shown->LBSrcUnits, 21);
            QCOMPARE(boxes->size(), 2);
            QCOMPARE(shown->LBSelUnits->count(), 12);
            QCOMPARE(programFavourites().SelCount, 12);
            QCOMPARE(programFavourites().FavCodes[11], 12);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QByteArray expected = "12\r\n";
        for (int k = 0; k < 12; ++k) {
            expected += QByteArray::fromStdString(utf8ToCp949(measureListNames()[k])) + "\r\n" +
                        QByteArray::number(k + 1) + "\r\n";
        }
        QCOMPARE(readFile(favouritesPath()), expected);
        QCOMPARE(bar().size(), 12);
        QCOMPARE(bar().back()->geometry(), QRect(8, 338, 65, 25));
        QVERIFY(bar().back()->geometry().bottom() < form->PnlSelect->height());
    }

    // Reset drops the picks so far; the next picks start again at slot 0.
    void dialogReset() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            for (int row : {0, 1, 2, 3, 4}) {
                clickRow(shown->LBSrcUnits, row);
                QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            }
            clickRow(shown->LBSrcUnits, 9);
            QTest::mouseClick(shown->BtnReset, Qt::LeftButton);
            QCOMPARE(shown->LBSelUnits->count(), 0);
            QCOMPARE(selectedRow(shown->LBSrcUnits), 0);
            QCOMPARE(programFavourites().SelCount, 0);
            QCOMPARE(programFavourites().FavCodes[4], 0);
            for (int row : {43, 53}) {
                clickRow(shown->LBSrcUnits, row);
                QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            }
            QCOMPARE(rows(shown->LBSelUnits), QStringList({"진공압력", "온도차"}));
            QCOMPARE(programFavourites().FavCodes[0], 44);
            QCOMPARE(programFavourites().FavCodes[1], 54);
            QCOMPARE(programFavourites().FavCodes[2], 0);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(readFile(favouritesPath()), QByteArray("2\r\n" + cp949("진공압력") + "\r\n44\r\n" +
                                                        cp949("온도차") + "\r\n54\r\n"));
        QCOMPARE(barTags(), QList<int>({44, 54}));
    }

    // Cancel and Esc: the file and the bar stay as they were, although the
    // dialog has cleared the slots.
    void dialogCancelled_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void dialogCancelled() {
        QFETCH(bool, escape);
        const QByteArray before =
            "2\r\n" + cp949("토크") + "\r\n23\r\n" + cp949("휘도") + "\r\n52\r\n";
        writeFile(favouritesPath(), before);
        start();
        // An earlier confirmed showing raised the flag; a cancel lowers it.
        programFavourites().FavChanged = true;
        inDialog([escape](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 3);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            if (escape) {
                QTest::keyClick(focused(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
            }
            QVERIFY(!shown->isVisible());
        });
        QVERIFY(!programFavourites().FavChanged);
        QCOMPARE(readFile(favouritesPath()), before);
        QCOMPARE(barCaptions(), QStringList({"토크", "휘도"}));
        QCOMPARE(barTags(), QList<int>({23, 52}));
        // The slots hold the cancelled pick, the bar what the file holds.
        QCOMPARE(programFavourites().FavCodes[0], 4);
        QCOMPARE(programFavourites().FavCodes[1], 0);
        QTest::mouseClick(bar()[1], Qt::LeftButton);
        QCOMPARE(form->CurMeasure, 52);
    }

    // Enter at once on the first showing confirms with no pick: the file holds
    // "0" and the bar is emptied at once, as the next start would show it.
    void dialogConfirmedEmpty() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            QTRY_COMPARE(focused(), shown->OKBtn);
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        QCOMPARE(readFile(favouritesPath()), QByteArray("0\r\n"));
        QVERIFY(programFavourites().FavChanged);
        QVERIFY(bar().isEmpty());
        QCOMPARE(form->FavButtons[0], nullptr);
    }

    // Later showings give the focus back to the control that had it at closing,
    // and start from an empty choice again.
    void dialogRemembersFocus() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QCOMPARE(focused(), shown->BtnSelect);
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
        inDialog([](TFormSelectUnits* shown) {
            // The focus comes back with the dialog's activation, which a busy
            // machine may deliver a moment after the window is active.
            QTRY_COMPARE(focused(), shown->CancelBtn);
            QCOMPARE(shown->LBSelUnits->count(), 0);
            QCOMPARE(programFavourites().SelCount, 0);
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
    }

    // A write that fails leaves the previous file as it was, leaves no temporary
    // file behind, is reported, and does not rebuild the bar, even after an
    // earlier successful OK in the same run.
    void failedWrite_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("report");
        QTest::newRow("folder not writable") << "access"
                                             << "File access denied.";
        QTest::newRow("no space") << "space"
                                  << "Disk full.";
    }
    void failedWrite() {
        QFETCH(QString, cause);
        QFETCH(QString, report);
        if (cause == "access" && ::geteuid() == 0 && ::getpwnam("nobody") == nullptr) {
            QSKIP("the superuser writes anywhere, and there is no ordinary user to act as");
        }
        start();
        const auto pick = [](TFormSelectUnits* shown, int row) {
            clickRow(shown->LBSrcUnits, row);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
        };
        inDialog([&pick](TFormSelectUnits* shown) {
            pick(shown, 22);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        const QByteArray before = readFile(favouritesPath());
        QCOMPARE(before, "1\r\n" + cp949("토크") + "\r\n23\r\n");
        QCOMPARE(barTags(), QList<int>({23}));

        struct rlimit fileSize {};
        ::getrlimit(RLIMIT_FSIZE, &fileSize);
        const struct rlimit savedFileSize = fileSize;
        const QByteArray folder = QFile::encodeName(dir->path());
        bool changedUser = false;
        const auto provoke = [&] {
            if (cause == "access") {
                ::chmod(folder.constData(), 0555);
                // The superuser writes anywhere; act as an ordinary user meanwhile.
                if (::geteuid() == 0) {
                    const passwd* nobody = ::getpwnam("nobody");
                    changedUser = ::seteuid(nobody->pw_uid) == 0;
                }
            } else {
                std::signal(SIGXFSZ, SIG_IGN);
                fileSize.rlim_cur = 8; // smaller than the file to be written
                ::setrlimit(RLIMIT_FSIZE, &fileSize);
            }
        };
        const auto restore = [&] {
            if (changedUser) {
                QVERIFY(::seteuid(0) == 0);
            }
            ::chmod(folder.constData(), 0700);
            ::setrlimit(RLIMIT_FSIZE, &savedFileSize);
        };
        QList<SeenBox>* boxes = &recorder->boxes;
        inDialog([&](TFormSelectUnits* shown) {
            pick(shown, 0);
            pick(shown, 1);
            pick(shown, 2);
            provoke();
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
            restore();
            QCOMPARE(boxes->size(), 1);
            QVERIFY(!shown->isVisible()); // closed all the same
        });
        restore();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, report);
        QCOMPARE(recorder->boxes.front().caption, QStringLiteral("test_main_form"));
        QCOMPARE(recorder->boxes.front().icon, QMessageBox::Critical);
        QCOMPARE(readFile(favouritesPath()), before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"MostUse.Tlv"});
        QVERIFY(!programFavourites().FavChanged);
        QCOMPARE(barCaptions(), QStringList{"토크"});
        QCOMPARE(barTags(), QList<int>({23}));
    }

    // A favourites file that has become unreadable by the next rebuild: the old
    // buttons are gone, no new one is made, the error is reported.
    void rebuildFromBrokenFile() {
        start();
        const auto ran = whenShown<TFormSelectUnits>([this](TFormSelectUnits* shown) {
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
            // Damaged between the writing and the reading.
            writeFile(favouritesPath(), "1\r\nx\r\n7kg\r\n");
        });
        form->N6->trigger();
        QVERIFY(*ran);
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, QStringLiteral("Invalid numeric input."));
        QVERIFY(bar().isEmpty());
    }

    // An installed copy cannot write beside itself: its favourites live in the
    // user's configuration folder, read from there at start and written there by
    // the dialog, which makes the folder when it is missing.
    void favouritesInTheConfigurationFolder() {
        const QTemporaryDir config;
        QVERIFY(config.isValid());
        const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString file =
            config.filePath(QCoreApplication::applicationName()) + QStringLiteral("/MostUse.Tlv");
        // No file can be created in /proc, whoever runs the test.
        const QString readOnlyProgramDir = QStringLiteral("/proc");

        start(readOnlyProgramDir);
        QCOMPARE(QString::fromStdString(programFavourites().MostUsePath), file);
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));
        inDialog([](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 1);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QVERIFY(recorder->boxes.isEmpty());
        QCOMPARE(readFile(file), "1\r\n" + cp949("면적") + "\r\n2\r\n");
        QCOMPARE(barTags(), QList<int>({2}));

        // The next start reads them from there.
        dialog.reset();
        form.reset();
        start(readOnlyProgramDir);
        QCOMPARE(barCaptions(), QStringList{"면적"});
        // A writable program folder keeps them beside the program.
        dialog.reset();
        form.reset();
        start();
        QCOMPARE(QString::fromStdString(programFavourites().MostUsePath), favouritesPath());
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));

        if (savedConfigHome.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        }
    }

    // Mishaps with the favourites file: the program starts all the same, with the
    // defaults where there is no file to read, an empty bar and a report where the
    // file cannot be read.
    void damagedFavouritesFile_data() {
        QTest::addColumn<QString>("mishap");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("error");
        const QStringList defaults = {"체적", "유량", "질량", "압력", "온도"};
        QTest::newRow("a directory") << "directory" << defaults << "";
        QTest::newRow("unreadable") << "unreadable" << QStringList() << "File access denied.";
        QTest::newRow("read fails") << "read fails" << QStringList() << "Input/output error.";
        QStringList twelve = {"A"};
        for (int k = 1; k < 12; ++k) {
            twelve << QString();
        }
        QTest::newRow("count 2^31-1") << "huge count" << twelve << "";
        QTest::newRow("100 MB long") << "long" << QStringList{"A", "B"} << "";
    }
    void damagedFavouritesFile() {
        QFETCH(QString, mishap);
        QFETCH(QStringList, captions);
        QFETCH(QString, error);
        const QString path = favouritesPath();
        bool asNobody = false;
        if (mishap == "directory") {
            QVERIFY(QDir().mkdir(path));
        } else if (mishap == "unreadable") {
            writeFile(path, DefaultsFile);
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            if (::geteuid() == 0) {
                // The superuser reads anything; start as an ordinary user.
                if (::getpwnam("nobody") == nullptr) {
                    QSKIP("the superuser reads anything, and there is no ordinary user");
                }
                // A folder the user may write in, holding a file the user may not read.
                QVERIFY(::chmod(QFile::encodeName(dir->path()).constData(), 0733) == 0);
                asNobody = true;
            }
        } else if (mishap == "read fails") {
            // Opens like a file, fails on the first read.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        } else if (mishap == "huge count") {
            writeFile(path, "2147483647\r\nA\r\n1\r\n");
        } else {
            // The name lines themselves are short; 100 MB of further lines follow.
            QByteArray bytes = "2\r\nA\r\n1\r\nB\r\n2\r\n";
            const QByteArray line(98, 'x');
            bytes.reserve(100 * 1024 * 1024 + 64);
            while (bytes.size() < 100 * 1024 * 1024) {
                bytes += line + "\r\n";
            }
            writeFile(path, bytes);
        }
        if (asNobody) {
            QVERIFY(::seteuid(::getpwnam("nobody")->pw_uid) == 0);
        }
        start();
        if (asNobody) {
            QVERIFY(::seteuid(0) == 0);
        }
        QCOMPARE(barCaptions(), captions);
        if (error.isEmpty()) {
            QVERIFY(recorder->boxes.isEmpty());
        } else {
            QCOMPARE(recorder->boxes.size(), 1);
            QCOMPARE(recorder->boxes.front().text, error);
        }
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    }

    // A name line of 20 MB is read whole and shown on its button without hanging.
    void longFavouriteName() {
        QByteArray bytes = "1\r\n";
        bytes += QByteArray(20 * 1024 * 1024, 'n');
        bytes += "\r\n7\r\n";
        writeFile(favouritesPath(), bytes);
        start();
        QCOMPARE(barTags(), QList<int>({7}));
        QCOMPARE(bar().front()->text().size(), 20 * 1024 * 1024);
        QTest::mouseClick(bar().front(), Qt::LeftButton);
        QCOMPARE(form->Label3->text(), QStringLiteral("질량"));
    }

    // The menu's windows: each opens modally over the main window; when it has
    // closed, input and results are as they were.
    void menuWindows_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("table"); // ShowConstTable while shown; -1 not set
        QTest::newRow("constants") << "N1"
                                   << "MenuViewConstTable"
                                   << "telvaro::TFrmConst" << 1;
        QTest::newRow("prefixes") << "N1"
                                  << "MenuMagnitude"
                                  << "telvaro::TFrmConst" << 0;
        QTest::newRow("about") << "H1"
                               << "N5"
                               << "telvaro::TAboutBox" << -1;
        QTest::newRow("settings") << "F1"
                                  << "N6"
                                  << "telvaro::TFormSelectUnits" << -1;
    }
    void menuWindows() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        QFETCH(int, table);
        start();
        pressEnter();
        typeText(QStringLiteral("7"));
        ShowConstTable = table != 1;
        QString shownClass;
        bool shownTable = false;
        QWidget* owner = nullptr;
        const auto ran = whenShown<QDialog>([&](QDialog* shown) {
            shownClass = QString::fromLatin1(shown->metaObject()->className());
            shownTable = ShowConstTable;
            owner = shown->parentWidget();
            shown->reject();
        });
        chooseMenuItem(form->MainMenu1, form->findChild<QMenu*>(menu),
                       form->findChild<QAction*>(item));
        QVERIFY(*ran);
        QCOMPARE(shownClass, windowClass);
        QCOMPARE(owner, form.get());
        if (table >= 0) {
            QCOMPARE(shownTable, table == 1);
        }
        QCOMPARE(form->Edit1->text(), QStringLiteral("7"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->findChildren<TFrmConst*>().size(), 0); // destroyed when closed
        QVERIFY(recorder->boxes.isEmpty());
    }

    // BitBtn1 and the menu item both start the calculator; with none on the
    // PATH, the warning shows and nothing else changes.
    void calculator_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("BitBtn1") << true;
        QTest::newRow("N2") << false;
    }
    void calculator() {
        QFETCH(bool, button);
        start();
        pressEnter();
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir->path())); // an empty folder
        if (button) {
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        } else {
            chooseMenuItem(form->MainMenu1, form->N1, form->N2);
        }
        qputenv("PATH", path);
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().icon, QMessageBox::Warning);
        QVERIFY(recorder->boxes.front().text.contains(QStringLiteral("계산기파일이 없습니다..")));
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    }

    void exit_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("BtnExit") << "button";
        QTest::newRow("Alt+X") << "key";
        QTest::newRow("X1") << "menu";
    }
    void exit() {
        QFETCH(QString, how);
        start();
        if (how == "button") {
            QTest::mouseClick(form->BtnExit, Qt::LeftButton);
        } else if (how == "key") {
            QTest::keyClick(form.get(), Qt::Key_X, Qt::AltModifier);
        } else {
            chooseMenuItem(form->MainMenu1, form->F1, form->X1);
        }
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(!QFile::exists(favouritesPath())); // nothing is saved at exit
    }
};

QTEST_MAIN(TestMainForm)
#include "test_main_form.moc"
