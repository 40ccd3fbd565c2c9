/*
 * Builds the program's about dialog: a bevelled panel with icon and product name, a framed notice
 * below it and an OK button beside the notice. The constructor makes, places and names the widgets
 * once, in fixed pixel positions, and the Qt parent of each widget frees it. Pressing the button
 * goes through OKButtonClick() to accept().
 */
#include "about_box.h"

#include "fonts.h"
#include "screen_placement.h"
#include "telvaro/measure_count.h"
#include "telvaro/version.h"
#include "text.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace telvaro {

namespace {

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelledPanel : public QFrame {
public:
    explicit BevelledPanel(QWidget* parent) : QFrame(parent) {}

protected:
    // Draws the whole frame itself, without QFrame's own painting. The inner bevel lies one pixel
    // further in: for a panel of 369 by 133 it covers 367 by 131.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = rect();
        qDrawShadePanel(&painter, outer, palette(), true, 1);
        qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// The measure count is joined in by the compiler, so its macro has to be a string literal. Each
// entry is one line on screen.
const char* const NoticeLines[] = {
    "Telvaro는 " TELVARO_MEASURE_COUNT_TEXT "가지 도량형의 단위를",
    "환산해 주는 프로그램입니다.",
    "이 프로그램은 자유 소프트웨어로서",
    "누구나 쓰고 나누어 줄 수 있으나,",
    "아무런 보증 없이 제공됩니다.",
};

} // namespace

TAboutBox::TAboutBox(QWidget* owner) : TFixedDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("단위 환산 프로그램 Telvaro 정보"));
    setFont(koreanFont(KoreanFont::GulimChe, 13));
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
    // The positions below are absolute and have to fit this size: the panel ends at x 377 and y
    // 137, the notice frame at x 289, the button at x 369.
    setFixedSize(381, 253);

    Panel1 = new BevelledPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 4, 369, 133);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setAccessibleName(QStringLiteral("Telvaro 아이콘"));
    ProgramIcon->setGeometry(16, 16, 33, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/telvaro.svg")).pixmap(QSize(33, 33)));

    ProductName = new QLabel(QStringLiteral("Telvaro Version " TELVARO_VERSION " beta II"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setFont(koreanFont(KoreanFont::DotumChe, 16, true));
    ProductName->move(64, 5);
    // The size follows text and font, so it is taken after setFont(); the version text can change
    // in length.
    ProductName->adjustSize();

    Label1 = new QLabel(QStringLiteral("2000. 12. 2."), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(64, 32);
    Label1->adjustSize();

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 144, 281, 105);

    QStringList notice;
    for (const char* line : NoticeLines) {
        notice << toQString(line);
    }
    NoticeText = new QLabel(notice.join(QLatin1Char('\n')), Bevel1);
    NoticeText->setObjectName(QStringLiteral("NoticeText"));
    // Plain text keeps the line breaks of the joined notice and is never read as markup.
    NoticeText->setTextFormat(Qt::PlainText);
    NoticeText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NoticeText->setGeometry(Bevel1->rect().adjusted(8, 4, -4, -4));

    OKButton = new QPushButton(QStringLiteral("확인"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAccessibleName(QStringLiteral("확인"));
    OKButton->setGeometry(294, 145, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    ProductName->setAccessibleName(ProductName->text());
    Label1->setAccessibleName(Label1->text());
    // Joined with blanks, so that a screen reader gets running sentences instead of broken lines.
    NoticeText->setAccessibleName(notice.join(QLatin1Char(' ')));
    // The panels are named for what they hold, never after a label inside: a
    // screen reader leaves out a label that reads as its panel's name.
    Panel1->setAccessibleName(QStringLiteral("프로그램 정보"));
    Bevel1->setAccessibleName(QStringLiteral("알림"));

    OKButton->setFocus();
    centreOnScreen(this);
}

void TAboutBox::OKButtonClick() {
    accept();
}

} // namespace telvaro
