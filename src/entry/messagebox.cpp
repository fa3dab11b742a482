#include "entry/messagebox.h"

#include "common/accessfactory.h"

#include <QAccessibleWidget>
#include <QInputDialog>
#include <QMessageBox>

namespace tovrin::entry {

namespace {

// Marks the program's message boxes for the interface below.
constexpr const char* kMessage = "tovrinMessage";

// A message box as a screen reader is given it: a dialog named with its
// title, whose text a screen reader reads with the name, before the button
// that has the focus, however the box came up. Orca 43 reads a window's
// text with its focused button when the window is a dialog even when it has
// just let go of the window before (as it does when the question for the
// teacher's own exercise closes and the box opens), where for Qt's alert it
// then says the button alone. Orca 51 reads a label's text only when the
// label cannot take the focus, which a label of selectable text can: the
// text is plain, not selectable.
class MessageAccessible final : public QAccessibleWidget {
public:
    explicit MessageAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}
};

QAccessibleInterface* messageFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QMessageBox") && object && object->property(kMessage).toBool())
        return new MessageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void QtMessageBox::exclaim(QWidget* parent, const QString& text, const QString& title) {
    installAccessibleFactory(messageFactory);
    QMessageBox box(parent);
    box.setProperty(kMessage, true);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setStandardButtons(QMessageBox::Ok);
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
