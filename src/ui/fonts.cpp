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
    font.setItalic(italic);
    return font;
}

} // namespace telvaro
