// The windows on a Wayland compositor (run by run_under_wayland.sh under a headless
// weston). There the compositor places every window and need not activate a new
// one: a headless weston has no keyboard, so no window of the program ever becomes
// active, and every key and click below is sent to its widget directly. Each
// window and popup must still open, show what it shows and close again.
#include "modal_driver.h"
#include "ui/about_box.h"
#include "ui/all_units_form.h"
#include "ui/const_table_form.h"
#include "ui/finder_popup.h"
#include "ui/help.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"
#include "ui_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

// A window of the program on the compositor: shown with a surface of its own,
// tied to the main window, which the compositor keeps it over.
void verifyShownOver(QWidget* window, QWidget* mainWindow) {
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->windowHandle() != nullptr);
    QCOMPARE(window->windowHandle()->transientParent(), mainWindow->windowHandle());
}

} // namespace

class TestWayland : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        UiFixture::initTestCase();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }
    void init() {
        UiFixture::init();
        // The program's folder, with its help file.
        copyHelpFile();
        startShown();
    }

    // Shown without being activated, the window still starts as it does
    // elsewhere: "1" in the input field, selected, and the field the one that
    // takes the keys once the window is activated.
    void start() {
        QVERIFY(!form->isActiveWindow());
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit1->selectedText(), QStringLiteral("1"));
        QCOMPARE(form->focusWidget(), form->Edit1);
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
        QVERIFY(form->Edit2->text().isEmpty());
    }

    // 1 mile in km, by Enter in the input field.
    void conversion() {
        form->ListBox1->setCurrentRow(10);
        form->ListBox2->setCurrentRow(5);
        QCOMPARE(form->ListBox1->currentItem()->text(), QStringLiteral("mile"));
        QCOMPARE(form->ListBox2->currentItem()->text(), QStringLiteral("km"));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1.609344"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.6093E+000"));
    }

    // The finder opens where it belongs, over the unit lists of the main window
    // (a panel inside that window, which the compositor cannot put elsewhere),
    // takes the keys the window gets, stays in the accessibility tree as the
    // window "단위 찾기" with its field, finds, chooses, and closes by Escape and by
    // a click outside it.
    void finder() {
        form->MenuFindUnit->trigger();
        QPointer<TFinderPopup> popup = form->FinderPopup;
        QVERIFY(popup != nullptr);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->window(), form.get());
        const QPoint lists = form->Panel1->mapTo(form.get(), QPoint(0, 0));
        const QRect opened(popup->mapTo(form.get(), QPoint(0, 0)), popup->size());
        QCOMPARE(opened.topLeft(), lists);
        QCOMPARE(opened.width(), form->Panel1->width());
        QVERIFY(form->rect().contains(opened));
        QCOMPARE(form->focusWidget(), popup->FindEdit);

        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(popup.data());
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->role(), QAccessible::Window);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("단위 찾기"));
        QAccessibleInterface* up = panel->parent();
        while (up != nullptr && up->object() != form.get()) {
            up = up->parent();
        }
        QVERIFY2(up != nullptr, "the finder is not in the main window's tree");
        QVERIFY(panel->indexOfChild(QAccessible::queryAccessibleInterface(popup->FindEdit)) >= 0);

        // The keys go where the window's keyboard goes, and stay in the field.
        QTest::keyClicks(form->focusWidget(), QStringLiteral("psi"));
        QCOMPARE(popup->FindEdit->text(), QStringLiteral("psi"));
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), popup->FindEdit);
        QTRY_VERIFY(popup->FindList->count() > 0);
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(form->Label3->text(), QStringLiteral("압력"));
        QCOMPARE(form->ListBox1->currentItem()->text(), QStringLiteral("psi"));
        QCOMPARE(form->focusWidget(), form->Edit1);

        // Again, closed by Escape.
        form->MenuFindUnit->trigger();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->FindEdit->text(), QString());
        QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(form->focusWidget(), form->Edit1);

        // And by a click elsewhere in the window, which goes no further.
        form->MenuFindUnit->trigger();
        QVERIFY(popup->isVisible());
        const QString before = form->Label3->text();
        QTest::mouseClick(form->MeasureButtons[14], Qt::LeftButton);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(form->Label3->text(), before);
    }

    // Both tables, each in the reference tables window over the main window.
    void tables() {
        for (QAction* command : {form->MenuViewConstTable, form->MenuMagnitude}) {
            QString heading;
            const auto ran = nextModal<TFrmConst>([&](TFrmConst* window) {
                verifyShownOver(window, form.get());
                heading = window->TableName->text();
                QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
            });
            command->trigger();
            QVERIFY(*ran);
            QVERIFY(!heading.isEmpty());
        }
    }

    // The help window opens on its contents beside the main window and closes.
    void help() {
        form->N3->trigger();
        QPointer<THelpWindow> window = helpWindow();
        QVERIFY(window != nullptr);
        verifyShownOver(window, form.get());
        QVERIFY(window->HelpBrowser->toPlainText().contains(QStringLiteral("목차")));
        QTest::mouseClick(window->BtnClose, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
    }

    // The favourites dialog: a pick and OK rebuild the bar.
    void favouritesDialog() {
        const auto ran = nextModal<TFormSelectUnits>([&](TFormSelectUnits* shown) {
            verifyShownOver(shown, form.get());
            shown->LBSrcUnits->setCurrentRow(11); // 압력
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        form->N6->trigger();
        QVERIFY(*ran);
        const QList<QPushButton*> bar =
            form->PnlSelect->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(bar.size(), 1);
        QCOMPARE(bar.front()->text(), QStringLiteral("압력"));
    }

    // The About box, every unit at once, an error report, the context menu of a
    // result field: each opens over the main window and closes.
    void otherWindows() {
        const auto about = nextModal<TAboutBox>([&](TAboutBox* box) {
            verifyShownOver(box, form.get());
            QTest::mouseClick(box->OKButton, Qt::LeftButton);
        });
        form->N5->trigger();
        QVERIFY(*about);

        const auto everyUnit = nextModal<TFormAllUnits>(
            [&](TFormAllUnits* window) { verifyShownOver(window, form.get()); });
        form->MenuAllUnits->trigger();
        QVERIFY(*everyUnit);

        QString message;
        const auto report = nextModal<QMessageBox>([&](QMessageBox* box) {
            verifyShownOver(box, form.get());
            message = box->text();
        });
        form->Edit1->setText(QStringLiteral("12a"));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QVERIFY(*report);
        QCOMPARE(message, QStringLiteral("'12a' is not a valid floating point value."));

        // The context menu runs a loop of its own until it closes.
        bool menuShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QMenu* menu = form->ResultMenu;
            if (menu != nullptr && menu->isVisible() && menu->windowHandle() != nullptr &&
                menu->windowHandle()->isExposed()) {
                menuShown = menu->windowHandle()->transientParent() == form->windowHandle();
                menu->close();
            }
        });
        poll.start(ModalPollInterval);
        QTimer::singleShot(ModalDeadline, form.get(), [this] {
            if (form->ResultMenu != nullptr) {
                form->ResultMenu->close();
            }
        });
        emit form->Edit2->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(menuShown);
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
