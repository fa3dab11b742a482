#include "entry/messagebox.h"

#include <QInputDialog>
#include <QMessageBox>

namespace tovrin::entry {

void QtMessageBox::exclaim(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> QtMessageBox::askLine(QWidget* parent, const QString& title,
                                             const QString& label, const QString& text) {
    bool ok = false;
    const QString line = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return line;
}

} // namespace tovrin::entry
