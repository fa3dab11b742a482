#include "frame/beadaccess.h"

#include "frame/frameparts.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace tovrin::frame {

namespace {

// A bead: a push button with a Press action that clicks it.
class BeadAccessible final : public QAccessibleWidget {
public:
    explicit BeadAccessible(BeadPicture* bead) : QAccessibleWidget(bead, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return bead().spokenName();
        case QAccessible::Description:
            return beadDescription(bead());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            bead().press();
    }

private:
    BeadPicture& bead() const { return *static_cast<BeadPicture*>(widget()); }
};

// The window: a frame whose children are the child widgets that a screen
// reader has use for. The drawing-only ones exist and keep their names but
// are not listed.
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
        return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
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

const QMetaObject* formClass = nullptr;

constexpr const char* kDrawingOnly = "tovrinDrawingOnly";

QAccessibleInterface* beadFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(BeadPicture::staticMetaObject.className()))
        return new BeadAccessible(static_cast<BeadPicture*>(object));
    return nullptr;
}

QAccessibleInterface* formFactory(const QString& className, QObject* object) {
    if (formClass && object->isWidgetType() && className == QLatin1String(formClass->className()))
        return new FormAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installBeadAccessibility() {
    QAccessible::installFactory(beadFactory); // a second install is ignored
}

void installFormAccessibility(const QMetaObject& form) {
    formClass = &form;
    QAccessible::installFactory(formFactory);
}

void keepOutOfAccessibleTree(QWidget& widget) {
    widget.setProperty(kDrawingOnly, true);
}

bool keptOutOfAccessibleTree(const QWidget& widget) {
    return widget.property(kDrawingOnly).toBool();
}

QString beadDescription(const BeadPicture& bead) {
    const QString state = bead.counts() ? QStringLiteral("counting") : QStringLiteral("at rest");
    if (!bead.digitBox())
        return state;
    return QStringLiteral("%1, rod reads %2").arg(state, bead.digitBox()->text());
}

void announceBead(BeadPicture& bead) {
    // Building the event would make Qt create the bead's interface; without
    // a listening screen reader there is nobody to tell.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&bead, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace tovrin::frame
