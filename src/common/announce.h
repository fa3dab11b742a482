#pragma once
// Short spoken messages for a screen reader, whatever has the focus: "Rod
// 8 reads 6", "1,234.5", "Frame cleared, reads 0".

class QString;
class QWidget;

namespace tovrin {

// Has a listening screen reader say `text`, as from `source`. Does nothing
// when no screen reader listens.
void announce(QWidget& source, const QString& text);

} // namespace tovrin
