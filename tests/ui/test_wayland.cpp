// The windows on a Wayland compositor (run by run_under_wayland.sh under a headless
// weston). There the compositor places every window and need not activate a new
// one: a headless weston has no keyboard, so no window of the program ever becomes
// active, and every key below is sent to the widget itself.
#include "ui/help.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace telvaro;

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QApplication::setQuitOnLastWindowClosed(false);
        setApplicationHelpFile(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/telvaro.hlp"));
    }
    void init() {
        QVERIFY(dir.isValid());
        form = std::make_unique<TForm1>(dir.path());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form.reset();
        QTRY_VERIFY(helpWindow() == nullptr);
    }

    // The help window opens on its contents beside the main window and closes.
    void helpWindow_opensAndCloses() {
        showHelpTopic(form.get(), QStringLiteral("HLPCONTENT"));
        QPointer<THelpWindow> help = helpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowHandle()->transientParent(), form->windowHandle());
        QVERIFY(!help->HelpBrowser->toPlainText().isEmpty());
        QTest::mouseClick(help->BtnClose, Qt::LeftButton);
        QTRY_VERIFY(help.isNull());
        QVERIFY(form->isVisible());
    }

private:
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
