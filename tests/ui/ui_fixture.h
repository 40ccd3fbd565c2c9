// The one fixture of the window tests: the start-up every test program shares
// (the application kept running when a window closes), a fresh program folder
// for each test, and the window under test, created as the program creates it.
//
//   class TestSomething : public UiFixture {
//       Q_OBJECT
//   private slots:
//       void aTest() {
//           start();                       // the main window and its favourites dialog
//           QTest::mouseClick(form->MeasureButtons[11], Qt::LeftButton);
//           …
//       }
//   };
//
// initTestCase(), init() and cleanup() are the fixture's: a test class writes none
// of them. One that needs more at the start of its run writes its own
// initTestCase() and calls UiFixture::initTestCase() first; one whose commands
// must never write the favourites file passes FavouritesUntouched to the
// constructor, and every test then fails that leaves the file behind. The test
// program lists ui_fixture.h among its sources in CMakeLists.txt (moc reads it).
#pragma once

#include "modal_driver.h"
#include "ui/favourites_state.h"
#include "ui/help.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

namespace telvaro::uitest {

// A message box seen while a test ran.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount;
};

// Keeps what every message box showed; the box is closed as soon as it is
// active, with its OK button.
class BoxRecorder {
public:
    QList<SeenBox> boxes;

private:
    ModalDriver<QMessageBox> driver_{[this](QMessageBox* box) {
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->buttons().size()});
    }};
};

// An environment variable set (or, given nothing, unset) for the life of the
// object, and as it was afterwards.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    ~EnvironmentVariable() {
        if (old_) {
            qputenv(name_, *old_);
        } else {
            qunsetenv(name_);
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

class UiFixture : public QObject {
    Q_OBJECT

public:
    enum Favourites { FavouritesMayChange, FavouritesUntouched };
    explicit UiFixture(Favourites favourites = FavouritesMayChange)
        : favouritesUntouched_(favourites == FavouritesUntouched) {}

protected slots:
    void initTestCase() {
        // Closing the window in one test must not end the runs of the others.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        programFavourites().FavChanged = false;
    }
    void cleanup() {
        const bool saved = favouritesUntouched_ && dir && QFile::exists(favouritesPath());
        const bool hadWindow = form != nullptr;
        dialog.reset();
        form.reset();
        recorder.reset();
        if (hadWindow) {
            // A help window the main window opened goes with it.
            QTRY_VERIFY(helpWindow() == nullptr);
        } else if (THelpWindow* window = helpWindow()) {
            window->close();
            QTRY_VERIFY(helpWindow() == nullptr);
        }
        dir.reset();
        QVERIFY2(!saved, "the favourites file was written");
    }

protected:
    // The program folder of this test, and the favourites file in it.
    std::unique_ptr<QTemporaryDir> dir;
    // Every message box from start() on, closed with OK (none with startShown()).
    std::unique_ptr<BoxRecorder> recorder;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TFormSelectUnits> dialog;

    QString favouritesPath() const { return dir->filePath(QStringLiteral("MostUse.Tlv")); }

    // As with a screen reader running: the accessible interfaces and events are
    // made from the first window on, each event handed to `handler`. Events reach
    // it only while Qt's bridge to the accessibility bus is up, as it is for a
    // screen reader (run_with_accessibility_bus.sh), which is waited for there.
    // Called from a test class's initTestCase().
    static void listenAsScreenReader(QAccessible::UpdateHandler handler) {
        QAccessible::installUpdateHandler(handler);
        QAccessible::setActive(true);
        if (qEnvironmentVariableIsSet("TELVARO_ACCESSIBILITY_BUS")) {
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        }
    }

    // The program's help file copied into the test's program folder.
    void copyHelpFile() {
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/telvaro.hlp"),
                            dir->filePath(QStringLiteral("telvaro.hlp"))));
    }

    // Creates the window and the dialog as the program does over the test's
    // program folder (or another), shows the window and waits for its first
    // activation.
    void start(const QString& programDir = QString()) {
        recorder = std::make_unique<BoxRecorder>();
        create(programDir);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), form->Edit1);
    }

    // The same, without the recorder (the test meets each message box itself),
    // waiting only until the window is on the screen: where nothing activates it
    // (a Wayland compositor gives the keyboard to a window only when asked).
    void startShown() {
        create(QString());
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private:
    void create(const QString& programDir) {
        form = std::make_unique<TForm1>(programDir.isEmpty() ? dir->path() : programDir);
        dialog = std::make_unique<TFormSelectUnits>(form.get());
        form->show();
    }

    bool favouritesUntouched_;
};

} // namespace telvaro::uitest
