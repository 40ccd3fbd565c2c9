// The windows as a screen reader meets them: through Qt's accessibility
// interfaces (the roles, names and states the AT-SPI bridge hands on) and the
// accessibility events, which a handler installed here records.
#include "ui/help.h"
#include "ui/main_form.h"
#include "ui_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <QtTest>
#include <span>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

// An accessibility event as a screen reader receives it: its type, its object
// and, for a change of description, the new description.
struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    QString description;
};

QList<SeenEvent>& seenEvents() {
    static QList<SeenEvent> events;
    return events;
}

void recordEvent(QAccessibleEvent* event) {
    QString description;
    if (event->type() == QAccessible::DescriptionChanged) {
        if (QAccessibleInterface* element = event->accessibleInterface()) {
            description = element->text(QAccessible::Description);
        }
    }
    seenEvents().push_back({event->type(), event->object(), description});
}

// The descriptions announced for the object since the events were last cleared.
QStringList announcedDescriptions(QObject* object) {
    QStringList descriptions;
    for (const SeenEvent& event : seenEvents()) {
        if (event.type == QAccessible::DescriptionChanged && event.object == object) {
            descriptions << event.description;
        }
    }
    return descriptions;
}

// Every object met walking down from the element, each time it is met.
void collectObjects(QAccessibleInterface* element, QList<QObject*>& objects) {
    objects << element->object();
    for (int i = 0; i < element->childCount(); ++i) {
        if (QAccessibleInterface* child = element->child(i)) {
            collectObjects(child, objects);
        }
    }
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

class TestAccessibility : public MainWindowHarness {
    Q_OBJECT

private slots:
    void initTestCase() {
        UiFixture::initTestCase();
        listenAsScreenReader(recordEvent);
        setApplicationHelpFile(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/telvaro.hlp"));
    }

    // The result fields are text to read, not to edit, and keep their names; the
    // input field is the one that is edited.
    void resultFieldsAreReadOnly() {
        start();
        const std::pair<QLineEdit*, const char*> fields[] = {
            {form->Edit2, "변환후의 값"}, {form->Edit3, "변환후의 값 (지수 표기)"}};
        for (const auto& [field, name] : fields) {
            QAccessibleInterface* element = accessibleOf(field);
            QCOMPARE(element->role(), QAccessible::EditableText);
            QCOMPARE(element->text(QAccessible::Name), QString::fromUtf8(name));
            QVERIFY(element->state().readOnly);
            QVERIFY(!element->state().editable);
            QVERIFY(element->state().focusable);
        }
        QAccessibleInterface* input = accessibleOf(form->Edit1);
        QCOMPARE(input->text(QAccessible::Name), QStringLiteral("변환전의 값"));
        QVERIFY(input->state().editable);
        QVERIFY(!input->state().readOnly);

        // Typing there changes nothing.
        pressEnter();
        const QString shown = form->Edit2->text();
        form->Edit2->setFocus(Qt::TabFocusReason);
        typeText(QStringLiteral("99"));
        QCOMPARE(form->Edit2->text(), shown);
    }

    // The measure panel is a group of the five groups, each named by its caption
    // and holding its buttons in their order; every button names its group as its
    // parent, and each stands in the window's tree once.
    void measureGroupsHoldTheirButtons() {
        start();
        QAccessibleInterface* panel = accessibleOf(form->PnlCategory);
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("도량형"));
        const std::span<const MeasureGroup> groups = measureGroups();
        QCOMPARE(panel->childCount(), int(groups.size()));
        for (std::size_t g = 0; g < groups.size(); ++g) {
            QAccessibleInterface* group = panel->child(static_cast<int>(g));
            QCOMPARE(group->role(), QAccessible::Grouping);
            QCOMPARE(group->text(QAccessible::Name), u8(groups[g].Caption));
            QCOMPARE(group->parent(), panel);
            QCOMPARE(panel->indexOfChild(group), static_cast<int>(g));
            QList<QPushButton*> buttons;
            for (int code : groups[g].Codes) {
                buttons << measureButton(code);
            }
            for (std::size_t i = 0; i < sparePlaces().size(); ++i) {
                if (sparePlaces()[i].Group == groups[g].Number) {
                    buttons << form->SpareButtons[i];
                }
            }
            QCOMPARE(group->childCount(), int(buttons.size()));
            for (int i = 0; i < group->childCount(); ++i) {
                QAccessibleInterface* button = group->child(i);
                QCOMPARE(button->object(), buttons[i]);
                QCOMPARE(button->role(), QAccessible::Button);
                QCOMPARE(button->text(QAccessible::Name), buttons[i]->accessibleName());
                QCOMPARE(button->parent(), group);
                QCOMPARE(group->indexOfChild(button), i);
                QCOMPARE(button->state().disabled, !buttons[i]->isEnabled());
            }
        }
        // Pressing a measure button through the interface chooses its measure.
        QAccessibleInterface* pressure = accessibleOf(measureButton(12));
        QVERIFY(pressure->actionInterface() != nullptr);
        QVERIFY(pressure->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        pressure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->Label3->text(), QStringLiteral("압력"));

        QList<QObject*> objects;
        collectObjects(accessibleOf(form.get()), objects);
        for (QPushButton* button : form->MeasureButtons) {
            QCOMPARE(objects.count(button), 1);
        }
        for (QPushButton* spare : form->SpareButtons) {
            QCOMPARE(objects.count(spare), 1);
        }
    }

    // After each conversion the input field's description carries the new
    // result, and its change is announced, also when it reads as before.
    void conversionAnnouncesTheResult() {
        if (!QAccessible::isActive()) {
            QSKIP("no accessibility bus: the events are checked by ui.test_accessibility_bus");
        }
        start();
        clickRow(form->ListBox1, 10); // mile
        clickRow(form->ListBox2, 5);  // km
        seenEvents().clear();
        pressEnter();
        QCOMPARE(form->Edit2->text(), QStringLiteral("1.609344"));
        QCOMPARE(accessibleOf(form->Edit1)->text(QAccessible::Description),
                 QStringLiteral("= 1.609344 km"));
        QCOMPARE(announcedDescriptions(form->Edit1), QStringList{QStringLiteral("= 1.609344 km")});
        pressEnter();
        QCOMPARE(announcedDescriptions(form->Edit1).size(), 2);

        // Typed over: the description no longer speaks of the input.
        typeText(QStringLiteral("2"));
        QCOMPARE(accessibleOf(form->Edit1)->text(QAccessible::Description), QString());
        pressEnter();
        QCOMPARE(accessibleOf(form->Edit1)->text(QAccessible::Description),
                 QStringLiteral("= 3.218688 km"));
    }

    // Without a window manager (the offscreen platform) the focus comes back to
    // Edit1 after every dialog.
    void focusBackAfterEveryDialog() {
        start();
        checkFocusBackAfterEveryDialog();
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
