// The help file beside the programs covers the program's commands and keys, the
// command-line tool, the units a user may not know and the files the program
// keeps.
#include "help_file_text.h"
#include "ui_fixture.h"

#include <QtTest>

using telvaro::uitest::helpText;
using telvaro::uitest::UiFixture;

// Searches the help file's text for a fixed list of phrases, one table row per phrase, so a
// missing phrase fails under its own row name. The data slot fills the table, and the test slot
// runs once for each row with that row's phrase. Only presence is checked, not where in the help a
// phrase stands.
class TestHelpFile : public UiFixture {
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the test slots, so an empty help text gives one failure
    // instead of one per row.
    void initTestCase() { QVERIFY(!helpText().isEmpty()); }

    // Qt Test pairs this slot with mentions() by the _data suffix, and the column name must match
    // the QFETCH there.
    void mentions_data() {
        QTest::addColumn<QString>("text");
        const auto row = [](const char* what, const char* text) {
            QTest::newRow(what) << QString::fromUtf8(text);
        };
        // The window commands and their keys.
        row("find", "\"단위 찾기...\"");
        row("find key", "Ctrl+F");
        row("swap", "\"단위 바꾸기\"");
        row("swap key", "Ctrl+R");
        row("copy general", "\"일반 표기 복사\"");
        row("copy general key", "Ctrl+Shift+C");
        row("copy scientific", "\"과학 표기 복사\"");
        row("copy scientific key", "Ctrl+Alt+C");
        row("source up", "\"원래 단위 위로\"");
        row("source down", "\"원래 단위 아래로\"");
        row("source keys", "Alt+위 / Alt+아래");
        row("target up", "\"바꿀 단위 위로\"");
        row("target down", "\"바꿀 단위 아래로\"");
        row("target keys", "Alt+Shift+위 / Alt+Shift+아래");
        row("every unit", "\"모든 단위로 환산...\"");
        row("every unit key", "Ctrl+T");
        row("finder rows", "측정량 › 단위");
        row("finder pair rows", "측정량 › 단위 → 단위");
        row("finder hint", "예: 25평 m2 · ㄷㅂ · psi kPa");
        row("finder keeps the target", "바꿀 단위는 그대로");
        row("finder partner", "흔히 짝이 되는 단위");
        row("finder value", "값을 함께 입력했으면");
        // The quotes are part of the searched text; without them this row would already be met by
        // "일반 표기 복사".
        row("result copy", "\"복사\"");
        row("lists by Shift+Tab", "Shift+Tab");
        row("first letter", "글자 하나");
        // The command-line tool.
        row("measures", "telvaro-cli measures");
        row("units", "telvaro-cli units");
        row("convert", "telvaro-cli convert");
        row("table", "telvaro-cli table");
        row("find command", "telvaro-cli find");
        row("exit status", "종료 상태");
        // The files and their bounds.
        row("installed favourites", "~/.config/telvaro/MostUse.Tlv");
        row("configuration folder", "$XDG_CONFIG_HOME/telvaro/MostUse.Tlv");
        row("read bound", "256 KiB");
        row("help pictures", "폴더 안의 그림만");
        row("error title", "\"telvaro\"");
        // The glossary.
        for (const char* unit :
             {"단보", "정보", "평방자",       "평",  "홉",       "되",       "말",
              "돈",   "냥",   "근",           "관",  "자",       "간",       "리",
              ".V",   ".A",   "at(tech atm)", "PSh", "BTU(39℉)", "therm(EU)"}) {
            // The unit is its own row name, so a failure names the missing label directly.
            QTest::newRow(unit) << QString::fromUtf8(unit);
        }
        row("평 in SI", "3.305785123967 m²");
        row("돈 in SI", "0.00375 kg");
        row("at in SI", "98066.5 Pa");
        row("BTU(39℉) in SI", "1059.67 J");
        // The corrected figures, old and new.
        row("Bq/m² then", "2.702702702703E-5");
        // Same digits as the row above, smaller by a factor of 10^4, so only the exponent tells
        // the two figures apart.
        row("Bq/m² now", "2.702702702703E-9");
        row("bushel(UK) then", "0.03686866185");
        row("bushel(UK) now", "0.03636872");
        row("Faraday then", "\"9.6487 C/mole\"");
        row("Faraday now", "\"9.6487E+4 C/mole\"");
        row("deca then", "\"d(deca)\"");
        row("deca now", "\"da(deca)\"");
        // Today's values beside the constants table.
        row("CODATA", "CODATA 2018");
        row("Planck today", "6.62607015E-34");
        row("Avogadro today", "6.02214076E+23");
        row("gravitation today", "6.67430E-11");
    }
    // The static keeps one copy of the text for all rows. The match is exact and case-sensitive,
    // so spacing and number format count.
    void mentions() {
        QFETCH(QString, text);
        static const QString help = helpText();
        QVERIFY2(help.contains(text), qPrintable(text));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHelpFile)
#include "test_help_file.moc"

using telvaro::uitest::UiFixture;
