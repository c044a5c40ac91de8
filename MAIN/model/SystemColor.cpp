#include "MAIN/model/SystemColor.h"

namespace quillmark {

QColor systemColor(SystemColor color, bool darkAppearance)
{
    struct Pair {
        QRgb light;
        QRgb dark;
    };
    auto pick = [darkAppearance](Pair pair) { return QColor::fromRgb(darkAppearance ? pair.dark : pair.light); };
    switch (color) {
    case SystemColor::black: return QColor(Qt::black);
    case SystemColor::red: return pick({qRgb(255, 59, 48), qRgb(255, 69, 58)});
    case SystemColor::orange: return pick({qRgb(255, 149, 0), qRgb(255, 159, 10)});
    case SystemColor::yellow: return pick({qRgb(255, 204, 0), qRgb(255, 214, 10)});
    case SystemColor::green: return pick({qRgb(40, 205, 65), qRgb(50, 215, 75)});
    case SystemColor::teal: return pick({qRgb(89, 173, 196), qRgb(106, 196, 220)});
    case SystemColor::blue: return pick({qRgb(0, 122, 255), qRgb(10, 132, 255)});
    case SystemColor::indigo: return pick({qRgb(88, 86, 214), qRgb(94, 92, 230)});
    case SystemColor::purple: return pick({qRgb(175, 82, 222), qRgb(191, 90, 242)});
    case SystemColor::pink: return pick({qRgb(255, 45, 85), qRgb(255, 55, 95)});
    case SystemColor::brown: return pick({qRgb(162, 132, 94), qRgb(172, 142, 104)});
    case SystemColor::gray: return pick({qRgb(142, 142, 147), qRgb(152, 152, 157)});
    }
    return QColor(Qt::black);
}

} // namespace quillmark
