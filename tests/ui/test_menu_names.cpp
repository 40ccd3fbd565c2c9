// The menus' accessible names: their captions without the access letter.
#include "ui/main_form.h"
#include "ui_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace telvaro;
using telvaro::uitest::UiFixture;

class TestMenuNames : public UiFixture {
    Q_OBJECT

private slots:
    void menusReadWithoutTheirAccessLetter() {
        TForm1 form(dir->path());
        QStringList names;
        // Each action on the bar must carry a menu, since menu() returns null for a plain action
        // and the name is read through it.
        for (QAction* action : form.menuBar()->actions()) {
            names << action->menu()->accessibleName();
        }
        // Comparing whole lists also fixes the number and the order of the menus.
        QCOMPARE(names, (QStringList{QStringLiteral("파일"), QStringLiteral("유틸리티"),
                                     QStringLiteral("도움말")}));
    }
};

QTEST_MAIN(TestMenuNames)
#include "test_menu_names.moc"
