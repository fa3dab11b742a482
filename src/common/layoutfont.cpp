/*
 * Turns the layout's family names and point sizes into fonts sized in pixels, with any family but
 * Times New Roman treated as sans.
 */
#include "common/layoutfont.h"

#include <QFontDatabase>
#include <cmath>

namespace tovrin {

int pointsToPixels(double points) {
    // 12 points give 16 pixels; 10 points give 13.33, rounded to 13.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont layoutFont(const char* family, double points, bool bold) {
    const QString name = QString::fromLatin1(family);
    const bool serif = name == QLatin1String("Times New Roman");
    const QString standIn =
        serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans");
    // Both lookups run on the first call, whichever family it names, so the application object
    // must exist by then.
    static const bool sansInstalled =
        QFontDatabase::isSmoothlyScalable(QStringLiteral("Liberation Sans"));
    static const bool serifInstalled =
        QFontDatabase::isSmoothlyScalable(QStringLiteral("Liberation Serif"));
    QFont font((serif ? serifInstalled : sansInstalled) ? standIn : name);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    if (serif)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace tovrin
