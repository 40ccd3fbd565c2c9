// Where the program keeps its favourites, seen from the window: the folder named
// by the configuration variables, and an installed copy that never writes into
// its installation, whoever runs it.
#include "catalogue/catalogue.h"
#include "ui/favourites_state.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <pwd.h>
#include <unistd.h>

using namespace telvaro;
using telvaro::uitest::EnvironmentVariable;
using telvaro::uitest::UiFixture;

namespace {

// Sets (or, with nullopt, unsets) an environment variable until destroyed.

QString u8(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class TestFavouritesLocation : public UiFixture {
    Q_OBJECT

    // The window and the dialog as the program makes them, over programDir; the
    // dialog's OK with one pick ("면적", area), without showing anything.
    static void startAndSave(const QString& programDir) {
        TForm1 form(programDir);
        TFormSelectUnits dialog(&form);
        dialog.LBSrcUnitsInit();
        dialog.LBSrcUnits->setCurrentRow(1);
        dialog.SBRightClick();
        dialog.OKBtnClick();
    }

private slots:
    // A relative XDG_CONFIG_HOME is ignored, as the base-directory rules say; the
    // folder is "telvaro", whatever the program's file is called (this one is
    // test_favourites_location).
    void relativeConfigurationFolderIsIgnored() {
        const QTemporaryDir home;
        QVERIFY(home.isValid());
        const EnvironmentVariable configHome("XDG_CONFIG_HOME", QByteArray("relative/conf"));
        const EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(home.path()));
        // No file can be created in /proc, so a portable copy there uses the
        // configuration folder too.
        startAndSave(QStringLiteral("/proc"));
        QDir::setCurrent(before);
        const QString file = home.filePath(QStringLiteral(".config/telvaro/MostUse.Tlv"));
        QCOMPARE(u8(programFavourites().MostUsePath), file);
        QVERIFY(QFile::exists(file));
        QVERIFY(!QDir(home.filePath(QStringLiteral("relative"))).exists());
    }

    // With HOME unset the home folder comes from the password database, never
    // "//.config".
    void homeUnset() {
        const EnvironmentVariable configHome("XDG_CONFIG_HOME", std::nullopt);
        const EnvironmentVariable home("HOME", std::nullopt);
        const passwd* entry = ::getpwuid(::geteuid());
        QVERIFY(entry != nullptr);
        const QString expected = QDir::cleanPath(QFile::decodeName(entry->pw_dir) +
                                                 QStringLiteral("/.config/telvaro/MostUse.Tlv"));
        TForm1 form(QStringLiteral("/proc")); // reads, writes nothing
        QCOMPARE(u8(programFavourites().MostUsePath), expected);
    }

    // An installed copy, told apart by the marker file beside it, keeps its
    // favourites in the configuration folder although it could write beside
    // itself (as the superuser can in /usr/lib/telvaro); a portable copy in the
    // same writable folder keeps them beside itself.
    void installedCopyNeverWritesIntoItsInstallation_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("portable") << false;
    }
    void installedCopyNeverWritesIntoItsInstallation() {
        QFETCH(bool, installed);
        const QTemporaryDir program;
        const QTemporaryDir config;
        QVERIFY(program.isValid() && config.isValid());
        const EnvironmentVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QStringList files;
        if (installed) {
            QFile marker(program.filePath(QStringLiteral("telvaro.installed")));
            QVERIFY(marker.open(QIODevice::WriteOnly));
            files << QStringLiteral("telvaro.installed");
        }
        startAndSave(program.path());
        const QString beside = program.filePath(QStringLiteral("MostUse.Tlv"));
        const QString inConfig = config.filePath(QStringLiteral("telvaro/MostUse.Tlv"));
        QCOMPARE(u8(programFavourites().MostUsePath), installed ? inConfig : beside);
        QCOMPARE(QFile::exists(inConfig), installed);
        if (!installed) {
            files << QStringLiteral("MostUse.Tlv");
        }
        QCOMPARE(QDir(program.path()).entryList(QDir::Files | QDir::Hidden), files);
    }
};

QTEST_MAIN(TestFavouritesLocation)
#include "test_favourites_location.moc"
