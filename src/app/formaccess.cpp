/*
 * Gives Qt's accessibility layer a view of one window class that holds only its direct child
 * widgets, minus separate windows and widgets flagged through a dynamic property. The factory
 * answers for the class stored at installation. Count, lookup and index all go through one
 * filtered list, so their numbering agrees.
 */
#include "app/formaccess.h"

#include "common/accessfactory.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tovrin::app {

namespace {

// The window: a frame whose children are the child widgets that a screen
// reader has use for.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kids = children();
        if (index < 0 || index >= kids.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(kids[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        // A filtered-out widget or a grandchild is not in the list, so this gives -1.
        return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // Rebuilt on every call, so an index holds only until the children, their order or their flags
    // change.
    QList<QWidget*> children() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            if (!o->isWidgetType())
                continue;
            auto* w = static_cast<QWidget*>(o);
            if (!w->isWindow() && !keptOutOfAccessibleTree(*w))
                out << w;
        }
        return out;
    }
};

// Only the address is kept, and a later installation replaces it.
const QMetaObject* formClass = nullptr;

constexpr const char* kDrawingOnly = "tovrinDrawingOnly";

QAccessibleInterface* formFactory(const QString& className, QObject* object) {
    // A null result leaves the object to Qt's other factories.
    if (formClass && object->isWidgetType() && className == QLatin1String(formClass->className()))
        return new FormAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installFormAccessibility(const QMetaObject& form) {
    formClass = &form;
    installAccessibleFactory(formFactory);
}

void keepOutOfAccessibleTree(QWidget& widget) {
    widget.setProperty(kDrawingOnly, true);
}

// A widget never flagged has no such property; the invalid variant reads as false, so it stays in.
bool keptOutOfAccessibleTree(const QWidget& widget) {
    return widget.property(kDrawingOnly).toBool();
}

} // namespace tovrin::app
