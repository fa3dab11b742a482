#include "frame/frametext.h"

#include <QLocale>

namespace tovrin::frame {

QString FrameText::toolTip(Row row) {
    // In the order of Row: img1 to img4, img5.
    static const char* const tips[kRowCount] = {QT_TR_NOOP("One"), QT_TR_NOOP("Two"),
                                                QT_TR_NOOP("Three"), QT_TR_NOOP("Four"),
                                                QT_TR_NOOP("Five")};
    return tr(tips[static_cast<std::size_t>(row)]);
}

QString FrameText::beadName(Row row, bool counts) {
    // In the order of kTopDown.
    static const char* const names[kRowCount] = {
        //: The bead above the beam, worth five. One short word: a screen reader says it at each
        //: move.
        QT_TR_NOOP("upper"),
        //: The lower bead nearest the beam, worth one. One short word.
        QT_TR_NOOP("first"),
        //: The second lower bead from the beam. One short word.
        QT_TR_NOOP("second"),
        //: The third lower bead from the beam. One short word.
        QT_TR_NOOP("third"),
        //: The fourth lower bead, the lowest. One short word.
        QT_TR_NOOP("fourth")};
    const QString name = tr(names[static_cast<std::size_t>(topDownLevel(row))]);
    if (!counts)
        return name;
    //: A bead that counts, moved to the beam, as a screen reader names it: %1 the bead
    //: ("second"). In a pupil's words, never a word that means "selected". Short: it is said
    //: at each move.
    return tr("%1, counted").arg(name);
}

QString FrameText::rodName(const FrameModel& model, int rod) {
    //: A rod as a screen reader names it: %1 its place ("tens"), %2 its digit.
    return tr("%1 %2").arg(model.placeName(rod), QLocale().toString(model.digit(rod)));
}

QString FrameText::keyHint() {
    //: Said once, on the first arrival at the counting frame: the key that reads the whole
    //: number. At most six words.
    return tr("R reads the number");
}

} // namespace tovrin::frame
