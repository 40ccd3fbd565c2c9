#include "fonts.h"

#include <QStringList>

namespace telvaro {

QFont koreanFont(KoreanFont face, int pixelSize, bool bold, bool italic) {
    QFont font;
    switch (face) {
    case KoreanFont::Gulim:
        font.setFamilies({QStringLiteral("굴림"), QStringLiteral("Gulim"),
                          QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                          QStringLiteral("Noto Sans CJK KR"), QStringLiteral("sans-serif")});
        break;
    case KoreanFont::GulimChe:
    case KoreanFont::DotumChe:
        font.setFamilies(
            {face == KoreanFont::GulimChe ? QStringLiteral("굴림체") : QStringLiteral("돋움체"),
             QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic"),
             QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("monospace")});
        break;
    }
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (bold && face == KoreanFont::Gulim) {
        // 굴림 has no bold face of its own: its bold is the regular face made
        // heavier, as here. A separate bold face (NanumGothic Bold) would look
        // no closer and costs a font file of 3 MiB in memory at every start.
        font.setStyleName(QStringLiteral("Regular"));
    }
    font.setItalic(italic);
    return font;
}

} // namespace telvaro
