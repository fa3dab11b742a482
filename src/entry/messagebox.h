#pragma once
// The program's message: a modal box with a text, a title, the exclamation
// icon and an OK button only.

#include <QString>

class QWidget;

namespace tovrin::entry {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void exclaim(QWidget* parent, const QString& text, const QString& title) = 0;
};

class QtMessageBox final : public MessageBox {
public:
    void exclaim(QWidget* parent, const QString& text, const QString& title) override;
};

} // namespace tovrin::entry
