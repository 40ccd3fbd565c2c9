// The windows as a screen reader meets them: through Qt's accessibility
// interfaces (the roles, names and states the AT-SPI bridge hands on) and the
// accessibility events, which a handler installed here records.
#include "ui/help.h"
#include "ui/main_form.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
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

// The states a screen reader announces, by name.
QStringList stateNames(const QAccessible::State& state) {
    QStringList names;
    const auto add = [&names](bool set, const char* name) {
        if (set) {
            names << QLatin1String(name);
        }
    };
    add(state.invisible, "invisible");
    add(state.disabled, "disabled");
    add(state.focusable, "focusable");
    add(state.focused, "focused");
    add(state.active, "active");
    add(state.editable, "editable");
    add(state.readOnly, "read-only");
    add(state.selectableText, "selectable-text");
    add(state.multiLine, "multi-line");
    add(state.selectable, "selectable");
    add(state.selected, "selected");
    add(state.checkable, "checkable");
    add(state.checked, "checked");
    add(state.pressed, "pressed");
    add(state.defaultButton, "default");
    add(state.hasPopup, "has-popup");
    add(state.modal, "modal");
    return names;
}

// The tree below an interface, one line for each element: role, name,
// description, value and states, indented by depth.
void writeTree(QTextStream& out, QAccessibleInterface* element, int depth) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    out << QString(depth * 2, QLatin1Char(' ')) << roles.valueToKey(element->role()) << " \""
        << element->text(QAccessible::Name) << '"';
    const QString description = element->text(QAccessible::Description);
    if (!description.isEmpty()) {
        out << " description=\"" << description << '"';
    }
    const QString value = element->text(QAccessible::Value);
    if (!value.isEmpty()) {
        out << " value=\"" << value << '"';
    }
    out << " [" << stateNames(element->state()).join(QLatin1Char(' ')) << "]\n";
    for (int i = 0; i < element->childCount(); ++i) {
        if (QAccessibleInterface* child = element->child(i)) {
            writeTree(out, child, depth + 1);
        }
    }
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

    // Not a check: with TELVARO_ACCESSIBILITY_TREE naming a file, writes there the
    // main window's tree as a screen reader walks it, after the start and one
    // conversion (1 mile in km).
    void writeMainWindowTree() {
        const QString path = qEnvironmentVariable("TELVARO_ACCESSIBILITY_TREE");
        if (path.isEmpty()) {
            QSKIP("TELVARO_ACCESSIBILITY_TREE names no file");
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm1 form(dir.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream out(&file);
        out << "== after the start\n";
        writeTree(out, accessibleOf(&form), 0);
        form.ListBox1->setCurrentRow(10); // mile
        form.ListBox2->setCurrentRow(5);  // km
        form.Edit1->setText(QStringLiteral("1"));
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        out << "\n== after 1 mile in km (Enter)\n";
        writeTree(out, accessibleOf(&form), 0);
        out << "\n== after typing 36.5 over it\n";
        form.Edit1->selectAll();
        QTest::keyClicks(form.Edit1, QStringLiteral("36.5"));
        writeTree(out, accessibleOf(&form), 0);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
