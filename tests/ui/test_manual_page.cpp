// The manual page telvaro(1) against the main window: every key the window
// answers to by itself (a menu command's shortcut, the Alt letter of a menu or of
// a button) is listed in the page's KEYS section, in one entry with the caption
// of what it does; and every key combination the section lists for the main
// window is one of these. The page is read as written in the source tree.
#include "ui_harness.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

QString manualPage() {
    QFile file(QStringLiteral(TELVARO_WINDOW_MANUAL_PAGE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The text from ".SH KEYS" to the next section.
QString keysSection(const QString& page) {
    const qsizetype start = page.indexOf(QLatin1String("\n.SH KEYS\n"));
    if (start < 0) {
        return {};
    }
    const qsizetype end = page.indexOf(QLatin1String("\n.SH "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// "Alt+Shift+Up" and "Shift+Alt+Up" alike: the modifiers in one order, then the key.
QString normalised(const QString& keys) {
    static const QStringList order = {QStringLiteral("Ctrl"), QStringLiteral("Alt"),
                                      QStringLiteral("Shift"), QStringLiteral("Meta")};
    QStringList parts = keys.split(QLatin1Char('+'));
    const QString key = parts.takeLast();
    std::sort(parts.begin(), parts.end(), [](const QString& a, const QString& b) {
        return order.indexOf(a) < order.indexOf(b);
    });
    parts << key;
    return parts.join(QLatin1Char('+'));
}

// Every key combination with a modifier, and every function key, the text names.
QSet<QString> combinationsIn(const QString& text) {
    static const QRegularExpression combination(
        QStringLiteral("(?:(?:Ctrl|Alt|Shift|Meta)\\+)+\\w+|\\bF[1-9][0-9]?\\b"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : combination.globalMatch(text)) {
        found << normalised(match.captured());
    }
    return found;
}

// A caption as the page writes it: without its access letter, "종료(&X)" as "종료".
QString plainCaption(QString caption) {
    static const QRegularExpression accessLetter(QStringLiteral("\\(&.\\)"));
    caption.remove(accessLetter);
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

struct WindowKey {
    QString keys;
    QString caption;
};

} // namespace

class TestManualPage : public MainWindowHarness {
    Q_OBJECT

private slots:
    void everyKeyOfTheMainWindowIsListed() {
        const QString keys = keysSection(manualPage());
        QVERIFY2(!keys.isEmpty(), TELVARO_WINDOW_MANUAL_PAGE " has no KEYS section");
        // One entry per key or group of keys: ".TP", the keys, what they do.
        const QStringList entries = keys.split(QStringLiteral("\n.TP\n"));
        start();
        const QList<WindowKey> windowKeys = keysOfTheMainWindow();
        // The window has keys of its own: the Alt letters of 파일, 도움말 and 종료 at least.
        QVERIFY(windowKeys.size() >= 3);

        for (const WindowKey& key : windowKeys) {
            const auto entry = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                return combinationsIn(e).contains(normalised(key.keys));
            });
            QVERIFY2(entry != entries.end(),
                     qPrintable(key.keys + QStringLiteral(" (") + key.caption +
                                QStringLiteral(") is not in the KEYS section")));
            QVERIFY2(entry->contains(key.caption),
                     qPrintable(key.keys + QStringLiteral(" is listed without its caption ") +
                                key.caption));
        }
    }

    void everyListedKeyOfTheMainWindowExists() {
        // The main window's keys come first, up to the paragraph on the other windows.
        const QString keys = keysSection(manualPage());
        const QString mainWindow = keys.left(keys.indexOf(QLatin1String("\n.PP\n")));
        QVERIFY(mainWindow.contains(QLatin1String("In the main window")));
        start();
        QSet<QString> windowKeys;
        for (const WindowKey& key : keysOfTheMainWindow()) {
            windowKeys << normalised(key.keys);
        }
        // Moving the focus backwards is the toolkit's.
        windowKeys << QStringLiteral("Shift+Tab");

        const QSet<QString> listed = combinationsIn(mainWindow);
        QVERIFY(listed.size() >= 3);
        for (const QString& key : listed) {
            QVERIFY2(windowKeys.contains(key),
                     qPrintable(key +
                                QStringLiteral(" is listed, but the main window has no such key")));
        }
    }

private:
    // The keys the main window answers to by itself: its menu commands' shortcuts
    // and the Alt letters of its menus and of its buttons.
    QList<WindowKey> keysOfTheMainWindow() const {
        QList<WindowKey> windowKeys;
        QList<QAction*> actions = form->actions();
        for (const QAction* menu : form->MainMenu1->actions()) {
            if (menu->menu() != nullptr) {
                actions << menu->menu()->actions();
            }
        }
        for (const QAction* action : actions) {
            for (const QKeySequence& shortcut : action->shortcuts()) {
                windowKeys.push_back(
                    {shortcut.toString(QKeySequence::PortableText), plainCaption(action->text())});
            }
        }
        for (const QAction* menu : form->MainMenu1->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(menu->text());
            if (!letter.isEmpty()) {
                windowKeys.push_back(
                    {letter.toString(QKeySequence::PortableText), plainCaption(menu->text())});
            }
        }
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            if (button->window() != form.get()) {
                continue; // the favourites dialog's
            }
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            if (!letter.isEmpty()) {
                windowKeys.push_back(
                    {letter.toString(QKeySequence::PortableText), plainCaption(button->text())});
            }
        }
        return windowKeys;
    }
};

QTEST_MAIN(TestManualPage)
#include "test_manual_page.moc"
