#pragma once
// The program's dialogs: a message, a modal box with a text, a title, the
// exclamation icon and an OK button only; and a question for one line of
// text, a modal box with OK and Cancel.

#include <QString>
#include <optional>

class QWidget;

namespace tovrin::entry {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void exclaim(QWidget* parent, const QString& text, const QString& title) = 0;
    // The line typed, starting from `text`; none when the user cancels.
    virtual std::optional<QString> askLine(QWidget* parent, const QString& title,
                                           const QString& label, const QString& text) = 0;
};

class QtMessageBox final : public MessageBox {
public:
    void exclaim(QWidget* parent, const QString& text, const QString& title) override;
    std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label,
                                   const QString& text) override;
};

} // namespace tovrin::entry
