#include "entry/messagebox.h"

#include <QMessageBox>

namespace tovrin::entry {

void QtMessageBox::exclaim(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace tovrin::entry
