// The program's fonts. The windows name the classic Korean fonts; each maps to an
// installed Korean font of like size, so that every Hangul text renders.
#pragma once

#include <QFont>

namespace telvaro {

enum class KoreanFont {
    Gulim,    // "굴림": proportional sans serif
    GulimChe, // "굴림체": fixed width
    DotumChe, // "돋움체": fixed width
};

// The font at the given height in pixels.
QFont koreanFont(KoreanFont face, int pixelSize, bool bold = false, bool italic = false);

} // namespace telvaro
