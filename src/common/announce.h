#pragma once
// Short spoken messages for a screen reader, whatever has the focus: "Rod
// 8 reads 6", "1,234.5", "Frame cleared, reads 0".

#include <QtGlobal>

class QString;
class QWidget;

namespace tovrin {

// Whether Qt tells a screen reader the new text of a changed description,
// so that it speaks the change of the focused object by itself; before Qt
// 6.8 the bridge sends the object instead, and the change is announced.
inline constexpr bool kDescriptionChangesSpoken = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Has a listening screen reader say `text`, as from `source`. Does nothing
// when no screen reader listens.
void announce(QWidget& source, const QString& text);

} // namespace tovrin
