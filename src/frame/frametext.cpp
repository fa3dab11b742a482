#include "frame/frametext.h"

namespace tovrin::frame {

QString FrameText::toolTip(Row row) {
    // In the order of Row: img1 to img4, img5.
    static const char* const tips[kRowCount] = {QT_TR_NOOP("One"), QT_TR_NOOP("Two"),
                                                QT_TR_NOOP("Three"), QT_TR_NOOP("Four"),
                                                QT_TR_NOOP("Five")};
    return tr(tips[static_cast<std::size_t>(row)]);
}

QString FrameText::beadName(Row row) {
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
    return tr(names[static_cast<std::size_t>(topDownLevel(row))]);
}

} // namespace tovrin::frame
