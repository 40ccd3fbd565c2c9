// The favourites dialog, opened from the main window's menu and driven through
// its widgets with mouse and keyboard on the offscreen platform: the picks, the
// file it writes and the favourites bar rebuilt from it.
#include "ui_harness.h"

#include <QDir>
#include <QLabel>
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace telvaro;
using namespace telvaro::uitest;

class TestSelectUnitsForm : public MainWindowHarness {
    Q_OBJECT

private slots:
    // The dialog always opens with every measure, "길이" highlighted, no pick,
    // the focus on OK the first time; Cancel leaves file and bar alone.
    void dialogOpens() {
        start();
        pressEnter();
        typeText(QStringLiteral("42"));
        QCOMPARE(TFormSelectUnits::instance(), dialog.get());
        QVERIFY(!dialog->isVisible());
        inDialog([this](TFormSelectUnits* shown) {
            QCOMPARE(shown, dialog.get());
            QCOMPARE(shown->windowTitle(), QStringLiteral("자주 사용하는 도량형 선택"));
            QCOMPARE(shown->size(), QSize(472, 376));
            QCOMPARE(shown->minimumSize(), shown->maximumSize());
            QVERIFY(!(shown->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!(shown->windowFlags() & Qt::WindowSystemMenuHint));
            QVERIFY(shown->isModal());
            QStringList names;
            for (std::string_view name : measureListNames()) {
                names << u8(name);
            }
            QCOMPARE(rows(shown->LBSrcUnits), names);
            QCOMPARE(selectedRow(shown->LBSrcUnits), 0);
            QCOMPARE(shown->LBSrcUnits->item(0)->text(), QStringLiteral("길이"));
            QCOMPARE(shown->LBSelUnits->count(), 0);
            QTRY_COMPARE(focused(), shown->OKBtn);
            QCOMPARE(programFavourites().SelCount, 0);
            QCOMPARE(programFavourites().FavNames[0], std::string());
            QCOMPARE(programFavourites().FavCodes[0], 0);
            doubleClickRow(shown->LBSrcUnits, 11);
            QCOMPARE(rows(shown->LBSelUnits), QStringList{"압력"});
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
        QVERIFY(!dialog->isVisible());
        QVERIFY(!QFile::exists(favouritesPath()));
        QVERIFY(!programFavourites().FavChanged);
        QCOMPARE(barCaptions(), QStringList({"체적", "유량", "질량", "압력", "온도"}));
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));
        // The main window's input and results are as they were.
        QCOMPARE(form->Edit1->text(), QStringLiteral("42"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QTRY_COMPARE(focused(), form->Edit1);
    }

    void dialogLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        const auto row = [](const char* name, QRect geometry, const char* caption, int pixelSize,
                            bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry
                                << QString::fromUtf8(caption) << pixelSize << bold;
        };
        row("OKBtn", {391, 12, 75, 25}, "확인", 13, false);
        row("CancelBtn", {391, 44, 75, 25}, "취소", 13, false);
        row("LBSrcUnits", {8, 48, 137, 257}, "", 13, false);
        row("Panel1", {8, 8, 137, 33}, "도량형 목록", 19, true);
        row("LBSelUnits", {232, 48, 137, 257}, "", 13, false);
        row("Panel2", {232, 8, 137, 33}, "선택된 도량형", 19, true);
        row("BtnSelect", {160, 56, 65, 25}, "선  택", 13, false);
        row("BtnReset", {160, 96, 65, 25}, "재설정", 13, false);
        row("Panel3", {8, 312, 457, 57}, "", 13, false);
    }
    void dialogLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        start();
        auto* widget = dialog->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget(), dialog.get());
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
        }
        QVERIFY(!dialog->OKBtn->isDefault()); // until something is picked
        const QStringList help = {
            "도량형 목록에서 선택을 원하는 도량형을  클릭 후 선택을 누르세요.",
            "잘못 선택하셨다면 재설정 버튼을 누르신 후 처음부터 다시 하시면 됩니다.",
            "선택은 12개까지 할 수 있으며, 중복되지 않도록 주의하세요."};
        const QList<QLabel*> lines = {dialog->Label1, dialog->Label3, dialog->Label2};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i]->text(), help[i]);
            QCOMPARE(lines[i]->parentWidget(), dialog->Panel3);
            QCOMPARE(lines[i]->pos(), QPoint(8, 4 + 16 * static_cast<int>(i)));
            QVERIFY(lines[i]->geometry().right() < dialog->Panel3->width());
        }
    }

    // The rows of the measure list are at least as high as the given row height
    // and as the lines of their font, so that no row cuts into the next.
    void dialogListRowsFitTheirText() {
        start();
        const std::pair<QListWidget*, int> lists[] = {{dialog->LBSrcUnits, 13}};
        dialog->LBSrcUnitsInit();
        for (auto [list, given] : lists) {
            verifyRowsFitTheirText(list, given);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // Every control of the dialog has a name for assistive technology.
    void dialogAccessibleNames() {
        start();
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) {
                continue;
            }
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    // Three picks, OK: the file holds them in pick order and the bar is rebuilt.
    void dialogWritesPicks() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 2); // 체적
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            doubleClickRow(shown->LBSrcUnits, 6); // 질량
            clickRow(shown->LBSrcUnits, 14);      // 온도
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QCOMPARE(rows(shown->LBSelUnits), QStringList({"체적", "질량", "온도"}));
            QCOMPARE(programFavourites().SelCount, 3);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QVERIFY(!dialog->isVisible());
        QCOMPARE(readFile(favouritesPath()),
                 QByteArray::fromHex("330D0AC3BCC0FB0D0A330D0AC1FAB7AE0D0A370D0ABFC2B5B50D0A3135"
                                     "0D0A"));
        QVERIFY(programFavourites().FavChanged);
        QCOMPARE(barCaptions(), QStringList({"체적", "질량", "온도"}));
        QCOMPARE(barTags(), QList<int>({3, 7, 15}));
        const QList<QPushButton*> buttons = bar();
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            QCOMPARE(buttons[k]->y(), 8 + 30 * static_cast<int>(k));
            QVERIFY(buttons[k]->isVisible());
        }
        QCOMPARE(form->FavButtons[3], nullptr);
        // The new buttons take their place in the tab order, after Edit3.
        form->Edit3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), buttons[0]);
        // And they work.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(form->Label3->text(), QStringLiteral("온도"));
    }

    // Picks of one measure twice, and the list name of code 19.
    void dialogDuplicatesAndListNames() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 11);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            clickRow(shown->LBSrcUnits, 18);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(readFile(favouritesPath()),
                 QByteArray("3\r\n" + cp949("압력") + "\r\n12\r\n" + cp949("압력") + "\r\n12\r\n" +
                            cp949("열전달게수") + "\r\n19\r\n"));
        QCOMPARE(barCaptions(), QStringList({"압력", "압력", "열전달게수"}));
        QCOMPARE(barTags(), QList<int>({12, 12, 19}));
    }

    // Twelve picks, a thirteenth refused with the limit box; OK writes twelve.
    void dialogLimit() {
        start();
        QList<SeenBox>* boxes = &recorder->boxes;
        inDialog([boxes](TFormSelectUnits* shown) {
            for (int k = 0; k < 12; ++k) {
                clickRow(shown->LBSrcUnits, k);
                QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            }
            QVERIFY(boxes->isEmpty());
            clickRow(shown->LBSrcUnits, 20);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QCOMPARE(boxes->size(), 1);
            QCOMPARE(boxes->front().caption, QStringLiteral("제한치 초과"));
            QCOMPARE(boxes->front().text,
                     QStringLiteral("선택 단위 갯수는 최대 12개까지 가능합니다."));
            QCOMPARE(boxes->front().icon, QMessageBox::Critical);
            QCOMPARE(boxes->front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            doubleClickRow(shown->LBSrcUnits, 21);
            QCOMPARE(boxes->size(), 2);
            QCOMPARE(shown->LBSelUnits->count(), 12);
            QCOMPARE(programFavourites().SelCount, 12);
            QCOMPARE(programFavourites().FavCodes[11], 12);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QByteArray expected = "12\r\n";
        for (int k = 0; k < 12; ++k) {
            expected += QByteArray::fromStdString(utf8ToCp949(measureListNames()[k])) + "\r\n" +
                        QByteArray::number(k + 1) + "\r\n";
        }
        QCOMPARE(readFile(favouritesPath()), expected);
        QCOMPARE(bar().size(), 12);
        QCOMPARE(bar().back()->geometry(), QRect(8, 338, 65, 25));
        QVERIFY(bar().back()->geometry().bottom() < form->PnlSelect->height());
    }

    // Reset drops the picks so far; the next picks start again at slot 0.
    void dialogReset() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            for (int row : {0, 1, 2, 3, 4}) {
                clickRow(shown->LBSrcUnits, row);
                QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            }
            clickRow(shown->LBSrcUnits, 9);
            QTest::mouseClick(shown->BtnReset, Qt::LeftButton);
            QCOMPARE(shown->LBSelUnits->count(), 0);
            QCOMPARE(selectedRow(shown->LBSrcUnits), 0);
            QCOMPARE(programFavourites().SelCount, 0);
            QCOMPARE(programFavourites().FavCodes[4], 0);
            for (int row : {43, 53}) {
                clickRow(shown->LBSrcUnits, row);
                QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            }
            QCOMPARE(rows(shown->LBSelUnits), QStringList({"진공압력", "온도차"}));
            QCOMPARE(programFavourites().FavCodes[0], 44);
            QCOMPARE(programFavourites().FavCodes[1], 54);
            QCOMPARE(programFavourites().FavCodes[2], 0);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(readFile(favouritesPath()), QByteArray("2\r\n" + cp949("진공압력") + "\r\n44\r\n" +
                                                        cp949("온도차") + "\r\n54\r\n"));
        QCOMPARE(barTags(), QList<int>({44, 54}));
    }

    // Cancel and Esc: the file and the bar stay as they were, although the
    // dialog has cleared the slots.
    void dialogCancelled_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void dialogCancelled() {
        QFETCH(bool, escape);
        const QByteArray before =
            "2\r\n" + cp949("토크") + "\r\n23\r\n" + cp949("휘도") + "\r\n52\r\n";
        writeFile(favouritesPath(), before);
        start();
        // An earlier confirmed showing raised the flag; a cancel lowers it.
        programFavourites().FavChanged = true;
        inDialog([escape](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 3);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            if (escape) {
                QTest::keyClick(focused(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
            }
            QVERIFY(!shown->isVisible());
        });
        QVERIFY(!programFavourites().FavChanged);
        QCOMPARE(readFile(favouritesPath()), before);
        QCOMPARE(barCaptions(), QStringList({"토크", "휘도"}));
        QCOMPARE(barTags(), QList<int>({23, 52}));
        // The slots hold the cancelled pick, the bar what the file holds.
        QCOMPARE(programFavourites().FavCodes[0], 4);
        QCOMPARE(programFavourites().FavCodes[1], 0);
        QTest::mouseClick(bar()[1], Qt::LeftButton);
        QCOMPARE(form->CurMeasure, 52);
    }

    // With nothing picked, Enter writes nothing, wherever the focus is: on OK,
    // where the dialog opens, in either list, or after the focus has passed
    // through the buttons (which the toolkit may make the default one by one);
    // OK is not the default button then. A click on OK still confirms with no
    // pick: the file holds "0" and the bar is emptied at once, as the next
    // start would show it.
    void dialogConfirmedEmpty() {
        start();
        inDialog([this](TFormSelectUnits* shown) {
            QTRY_COMPARE(focused(), shown->OKBtn);
            QVERIFY(!shown->OKBtn->isDefault());
            QTest::keyClick(focused(), Qt::Key_Return);
            QTest::keyClick(focused(), Qt::Key_Enter);
            for (int tab = 0; tab < 6; ++tab) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                if (focused() != shown->CancelBtn && focused() != shown->BtnSelect &&
                    focused() != shown->BtnReset)
                    QTest::keyClick(focused(), Qt::Key_Return);
            }
            shown->LBSrcUnits->setFocus();
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(shown->isVisible());
            QVERIFY(!QFile::exists(favouritesPath()));
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(readFile(favouritesPath()), QByteArray("0\r\n"));
        QVERIFY(programFavourites().FavChanged);
        QVERIFY(bar().isEmpty());
        QCOMPARE(form->FavButtons[0], nullptr);
    }

    // Once something is picked, OK is the default button and Enter confirms, from
    // OK or from a list; after a reset it is not again until the next pick.
    void dialogEnterConfirmsPicks() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            doubleClickRow(shown->LBSrcUnits, 11);
            QVERIFY(shown->OKBtn->isDefault());
            QTest::mouseClick(shown->BtnReset, Qt::LeftButton);
            QVERIFY(!shown->OKBtn->isDefault());
            shown->LBSrcUnits->setFocus();
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(shown->isVisible());
            doubleClickRow(shown->LBSrcUnits, 11);
            shown->LBSrcUnits->setFocus();
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        QCOMPARE(readFile(favouritesPath()), QByteArray("1\r\n" + cp949("압력") + "\r\n12\r\n"));
        QCOMPARE(barCaptions(), QStringList{"압력"});
    }

    // Later showings give the focus back to the control that had it at closing,
    // and start from an empty choice again.
    void dialogRemembersFocus() {
        start();
        inDialog([](TFormSelectUnits* shown) {
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            // The click's focus counts once the dialog's activation has come.
            QTRY_COMPARE(focused(), shown->BtnSelect);
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
        inDialog([](TFormSelectUnits* shown) {
            // The focus comes back with the dialog's activation, which a busy
            // machine may deliver a moment after the window is active.
            QTRY_COMPARE(focused(), shown->CancelBtn);
            QCOMPARE(shown->LBSelUnits->count(), 0);
            QCOMPARE(programFavourites().SelCount, 0);
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
    }

    // A write that fails leaves the previous file as it was, leaves no temporary
    // file behind, is reported, and does not rebuild the bar, even after an
    // earlier successful OK in the same run.
    void failedWrite_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("report");
        QTest::newRow("folder not writable") << "access"
                                             << "File access denied.";
        QTest::newRow("no space") << "space"
                                  << "Disk full.";
    }
    void failedWrite() {
        QFETCH(QString, cause);
        QFETCH(QString, report);
        if (cause == "access" && ::geteuid() == 0 && ::getpwnam("nobody") == nullptr) {
            QSKIP("the superuser writes anywhere, and there is no ordinary user to act as");
        }
        start();
        const auto pick = [](TFormSelectUnits* shown, int row) {
            clickRow(shown->LBSrcUnits, row);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
        };
        inDialog([&pick](TFormSelectUnits* shown) {
            pick(shown, 22);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        const QByteArray before = readFile(favouritesPath());
        QCOMPARE(before, "1\r\n" + cp949("토크") + "\r\n23\r\n");
        QCOMPARE(barTags(), QList<int>({23}));

        struct rlimit fileSize {};
        ::getrlimit(RLIMIT_FSIZE, &fileSize);
        const struct rlimit savedFileSize = fileSize;
        const QByteArray folder = QFile::encodeName(dir->path());
        bool changedUser = false;
        const auto provoke = [&] {
            if (cause == "access") {
                ::chmod(folder.constData(), 0555);
                // The superuser writes anywhere; act as an ordinary user meanwhile.
                if (::geteuid() == 0) {
                    const passwd* nobody = ::getpwnam("nobody");
                    changedUser = ::seteuid(nobody->pw_uid) == 0;
                }
            } else {
                std::signal(SIGXFSZ, SIG_IGN);
                fileSize.rlim_cur = 8; // smaller than the file to be written
                ::setrlimit(RLIMIT_FSIZE, &fileSize);
            }
        };
        const auto restore = [&] {
            if (changedUser) {
                QVERIFY(::seteuid(0) == 0);
            }
            ::chmod(folder.constData(), 0700);
            ::setrlimit(RLIMIT_FSIZE, &savedFileSize);
        };
        QList<SeenBox>* boxes = &recorder->boxes;
        inDialog([&](TFormSelectUnits* shown) {
            pick(shown, 0);
            pick(shown, 1);
            pick(shown, 2);
            provoke();
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
            restore();
            QCOMPARE(boxes->size(), 1);
            QVERIFY(!shown->isVisible()); // closed all the same
        });
        restore();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, report);
        QCOMPARE(recorder->boxes.front().caption, QStringLiteral("test_select_units_form"));
        QCOMPARE(recorder->boxes.front().icon, QMessageBox::Critical);
        QCOMPARE(readFile(favouritesPath()), before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"MostUse.Tlv"});
        QVERIFY(!programFavourites().FavChanged);
        QCOMPARE(barCaptions(), QStringList{"토크"});
        QCOMPARE(barTags(), QList<int>({23}));
    }

    // A favourites file that has become unreadable by the next rebuild: the old
    // buttons are gone, no new one is made, the error is reported.
    void rebuildFromBrokenFile() {
        start();
        const auto ran = nextModal<TFormSelectUnits>([this](TFormSelectUnits* shown) {
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
            // Damaged between the writing and the reading.
            writeFile(favouritesPath(), "1\r\nx\r\n7kg\r\n");
        });
        form->N6->trigger();
        QVERIFY(*ran);
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, QStringLiteral("Invalid numeric input."));
        QVERIFY(bar().isEmpty());
    }

    // An installed copy cannot write beside itself: its favourites live in the
    // user's configuration folder, read from there at start and written there by
    // the dialog, which makes the folder when it is missing.
    void favouritesInTheConfigurationFolder() {
        const QTemporaryDir config;
        QVERIFY(config.isValid());
        const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString file = config.filePath(QStringLiteral("telvaro/MostUse.Tlv"));
        // No file can be created in /proc, whoever runs the test.
        const QString readOnlyProgramDir = QStringLiteral("/proc");

        start(readOnlyProgramDir);
        QCOMPARE(QString::fromStdString(programFavourites().MostUsePath), file);
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));
        inDialog([](TFormSelectUnits* shown) {
            clickRow(shown->LBSrcUnits, 1);
            QTest::mouseClick(shown->BtnSelect, Qt::LeftButton);
            QTest::mouseClick(shown->OKBtn, Qt::LeftButton);
        });
        QVERIFY(recorder->boxes.isEmpty());
        QCOMPARE(readFile(file), "1\r\n" + cp949("면적") + "\r\n2\r\n");
        QCOMPARE(barTags(), QList<int>({2}));

        // The next start reads them from there.
        dialog.reset();
        form.reset();
        start(readOnlyProgramDir);
        QCOMPARE(barCaptions(), QStringList{"면적"});
        // A writable program folder keeps them beside the program.
        dialog.reset();
        form.reset();
        start();
        QCOMPARE(QString::fromStdString(programFavourites().MostUsePath), favouritesPath());
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));

        if (savedConfigHome.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        }
    }
};

QTEST_MAIN(TestSelectUnitsForm)
#include "test_select_units_form.moc"
