#include "frame/beadaccess.h"

#include "frame/frameparts.h"

#include <QAccessibleWidget>

namespace tovrin::frame {

namespace {

class BeadAccessible final : public QAccessibleWidget {
public:
    explicit BeadAccessible(BeadPicture* bead) : QAccessibleWidget(bead, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const auto& b = bead();
        switch (t) {
        case QAccessible::Name:
            return b.accessibleName();
        case QAccessible::Description:
            return b.counts() ? QStringLiteral("counting") : QStringLiteral("at rest");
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

QAccessibleInterface* beadFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(BeadPicture::staticMetaObject.className()) &&
        object->isWidgetType())
        return new BeadAccessible(static_cast<BeadPicture*>(object));
    return nullptr;
}

} // namespace

void installBeadAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(beadFactory);
        return true;
    }();
    (void)installed;
}

} // namespace tovrin::frame
