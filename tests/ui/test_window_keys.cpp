// Every key the main window's menus list, pressed as a user presses it: through
// the X server (xdotool's XTEST), under openbox (run_under_window_manager.sh), so
// that a key the window manager keeps for itself never reaches the program and
// fails here. Each key must show its effect.
#include "ui/all_units_form.h"
#include "ui/finder_popup.h"
#include "ui/help.h"
#include "ui_harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QProcess>
#include <QStandardPaths>
#include <map>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

// A key as xdotool names it: "ctrl+shift+c", "alt+Up", "F1".
QString xdotoolName(const QKeySequence& keys) {
    // Only the first combination is read, so a shortcut of several strokes would be pressed in
    // part. The modifiers are joined in a fixed order: Ctrl+Shift+C gives "ctrl+", then "shift+",
    // then "c".
    const QKeyCombination combination = keys[0];
    QString name;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) {
        name += QStringLiteral("ctrl+");
    }
    if (modifiers & Qt::AltModifier) {
        name += QStringLiteral("alt+");
    }
    if (modifiers & Qt::ShiftModifier) {
        name += QStringLiteral("shift+");
    }
    const QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    // Qt writes a letter key in upper case, but to X an upper-case letter implies Shift, so
    // one-character names are lowered. Longer names such as "Up" or "F1" keep their case.
    return name + (key.size() == 1 ? key.toLower() : key);
}

// Blocks until xdotool ends. True means only that it ran and exited with 0; the program handles
// the key later, in its event loop, so callers wait for the effect with QTRY macros.
bool press(const QString& keys) {
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

} // namespace

class TestWindowKeys : public UnitCommandHarness {
    Q_OBJECT

private slots:
    void initTestCase() {
        UiFixture::initTestCase();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            // Without xdotool the whole class is skipped, or fails where this variable is set, so
            // that such a run cannot pass with no key pressed.
            if (qEnvironmentVariableIsSet("TELVARO_REQUIRE_WINDOW_MANAGER")) {
                QFAIL("xdotool is missing");
            }
            QSKIP("xdotool is missing");
        }
    }

    // The key each menu item shows, and the F1 of the window, each pressed with
    // the value in inch and cm shown: every one must do what its item does.
    void everyListedKeyTakesEffect() {
        start();
        // The program's help file, for F1.
        copyHelpFile();

        using Check = std::function<void()>;
        // Keyed by the action's object name. The expected rows follow from the start of each pass,
        // source 6 and target 3: swapping puts 3 in the source list, a step up gives 5 or 2, a
        // step down 7 or 4.
        const std::map<QString, Check> effects = {
            {QStringLiteral("MenuFindUnit"),
             [&] {
                 QTRY_VERIFY(form->FinderPopup != nullptr && form->FinderPopup->isVisible());
                 // The X server sends Escape to the active window, so the popup must be active
                 // before the key is pressed.
                 QTRY_VERIFY(form->FinderPopup->isActiveWindow());
                 QVERIFY(press(QStringLiteral("Escape")));
                 QTRY_VERIFY(!form->FinderPopup->isVisible());
             }},
            {QStringLiteral("MenuSwapUnits"),
             [&] { QTRY_COMPARE(selectedRow(form->ListBox1), 3); }},
            {QStringLiteral("MenuCopyGeneral"),
             [&] { QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2.54")); }},
            {QStringLiteral("MenuCopyScientific"),
             [&] {
                 QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2.5400E+000"));
             }},
            {QStringLiteral("MenuSourceUp"), [&] { QTRY_COMPARE(selectedRow(form->ListBox1), 5); }},
            {QStringLiteral("MenuSourceDown"),
             [&] { QTRY_COMPARE(selectedRow(form->ListBox1), 7); }},
            {QStringLiteral("MenuTargetUp"), [&] { QTRY_COMPARE(selectedRow(form->ListBox2), 2); }},
            {QStringLiteral("MenuTargetDown"),
             [&] { QTRY_COMPARE(selectedRow(form->ListBox2), 4); }},
            {QStringLiteral("MenuAllUnits"), [&] { QTRY_VERIFY(allUnitsShown > 0); }},
            {QStringLiteral("HelpKey"),
             [&] {
                 QTRY_VERIFY(helpWindow() != nullptr && helpWindow()->isVisible());
                 helpWindow()->close();
                 QTRY_VERIFY(helpWindow() == nullptr);
             }},
        };

        // Gathers the window's own actions and the direct items of each menu; items of a submenu
        // would not be reached.
        QList<QAction*> listed = form->actions();
        for (QAction* menu : form->menuBar()->actions()) {
            listed << menu->menu()->actions();
        }
        int pressed = 0;
        for (QAction* action : listed) {
            if (action->shortcut().isEmpty()) {
                continue;
            }
            const QString name = action->objectName();
            const auto effect = effects.find(name);
            // A new shortcut fails here until the map has an entry for it.
            QVERIFY2(effect != effects.end(), qPrintable(name + QStringLiteral(" has no check")));

            // Each pass sets up the same state again, because the key before may have moved a
            // selection or swapped the units.
            show(1, QStringLiteral("1"), 6, 3); // in(inch) to cm
            QTest::keyClick(form->Edit1, Qt::Key_Return);
            checkResult(6, 3, "2.54", "2.5400E+000");
            backToWindow();
            QTRY_COMPARE(focused(), form->Edit1);
            // An emptied clipboard keeps text copied in an earlier pass from satisfying this one's
            // check.
            QGuiApplication::clipboard()->clear();
            allUnitsShown = 0;
            ModalDriver<TFormAllUnits> allUnits([this](TFormAllUnits*) { ++allUnitsShown; });

            const QString keys = xdotoolName(action->shortcut());
            QVERIFY2(press(keys), qPrintable(keys));
            effect->second();
            // A failing macro inside a check returns from that lambda only, so the loop has to ask
            // whether the test failed.
            if (QTest::currentTestFailed()) {
                qWarning("%s (%s) had no effect", qPrintable(keys), qPrintable(name));
                return;
            }
            ++pressed;
        }
        // The converse of the lookup above: an entry whose action has lost its shortcut leaves the
        // count short of the map's ten.
        QCOMPARE(pressed, int(effects.size()));
    }

    // The menus' access letters open them; Alt+X ends the program.
    void accessLetters() {
        start();
        for (QMenu* menu : {form->F1, form->H1}) {
            const QKeySequence letter = QKeySequence::mnemonic(menu->title());
            QVERIFY(press(xdotoolName(QKeySequence(Qt::ALT | letter[0].key()))));
            QTRY_VERIFY(menu->isVisible());
            QVERIFY(press(QStringLiteral("Escape")));
            QTRY_VERIFY(!menu->isVisible());
            // The first Escape closes the menu but leaves the keyboard with the menu bar; the
            // second releases it before the next letter.
            QVERIFY(press(QStringLiteral("Escape")));
        }
        // Comes last because it hides the window the other keys need.
        QVERIFY(press(QStringLiteral("alt+x")));
        QTRY_VERIFY(!form->isVisible());
    }

private:
    // Set to 0 before each key, raised by the modal driver and read by the MenuAllUnits check.
    int allUnitsShown = 0;
};

QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
