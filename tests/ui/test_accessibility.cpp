// The windows as a screen reader meets them: through Qt's accessibility
// interfaces (the roles, names and states the AT-SPI bridge hands on) and the
// accessibility events, which a handler installed here records.
#include "ui/help.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QtTest>

using namespace telvaro;

namespace {

QList<QAccessible::Event>& seenEvents() {
    static QList<QAccessible::Event> events;
    return events;
}

void recordEvent(QAccessibleEvent* event) {
    seenEvents() << event->type();
}

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The top-level windows a screen reader lists under the application.
QList<QAccessibleInterface*> applicationWindows() {
    QList<QAccessibleInterface*> windows;
    QAccessibleInterface* application = accessibleOf(qApp);
    for (int i = 0; application != nullptr && i < application->childCount(); ++i) {
        windows << application->child(i);
    }
    return windows;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // As with a screen reader running: the interfaces and the events are made
        // from the first window on.
        QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
        setApplicationHelpFile(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/telvaro.hlp"));
    }

    // The help window reads as a window named by its title, as the other windows
    // do, and stands among the application's windows.
    void helpWindowIsAWindowNamedByItsTitle() {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        showHelpTopic(&owner, QStringLiteral("HLPCONTENT"));
        QPointer<THelpWindow> window = helpWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QAccessibleInterface* help = accessibleOf(window);
        QVERIFY(help != nullptr);
        QCOMPARE(help->role(), QAccessible::Window);
        QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Telvaro 도움말"));
        QCOMPARE(help->text(QAccessible::Name), window->windowTitle());
        QVERIFY(!help->state().invisible);
        QVERIFY(applicationWindows().contains(help));
        // Its controls are its children, named as they read.
        QStringList names;
        for (int i = 0; i < help->childCount(); ++i) {
            names << help->child(i)->text(QAccessible::Name);
        }
        for (const char* name : {"목차", "뒤로", "닫기", "도움말 내용"}) {
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        }

        window->close();
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
