#include "common/facebutton.h"

#include <QPushButton>

namespace tovrin {

void paintFace(QPushButton& button, const QColor& face) {
    const QString rgb = face.name();
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1;"
                                        " border: 2px outset %2; }"
                                        "QPushButton:focus { border: 2px outset #404040; }"
                                        "QPushButton:pressed { border-style: inset; }")
                             .arg(rgb, face.darker(135).name()));
}

} // namespace tovrin
