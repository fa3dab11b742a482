#include "frame/beadaccess.h"

#include "common/accessfactory.h"
#include "common/announce.h"
#include "frame/frameview.h"
#include "frame/geometry.h"

#include <QAccessibleWidget>

namespace tovrin::frame {

namespace {

// The beads in the order a screen reader lists them: rod by rod from the
// left, each from the top down.
int childIndex(Row row, int rod) {
    return rod * kRowCount + topDownLevel(row);
}

int childIndex(Bead bead) {
    return childIndex(bead.row, bead.rod);
}

// "Rod 8, tens, five-bead": rods counted from 1, as a user counts them.
QString beadName(const FrameView& view, Bead bead) {
    const QString place = view.placeOf(bead.rod);
    return QStringLiteral("Rod %1, %2%3")
        .arg(bead.rod + 1)
        .arg(place.isEmpty() ? QString() : place + QStringLiteral(", "))
        .arg(QLatin1String(rowLayout(bead.row).spokenName));
}

// "counting, rod reads 6" or "at rest, rod reads 0".
QString beadDescription(const FrameView& view, Bead bead) {
    const int digit = view.model().digit(bead.rod);
    const QString state =
        beadCounts(bead.row, digit) ? QStringLiteral("counting") : QStringLiteral("at rest");
    return QStringLiteral("%1, rod reads %2").arg(state).arg(digit);
}

class FrameAccessible;

// One bead, a child of the frame that has no widget of its own.
class BeadAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    BeadAccessible(FrameAccessible& frame, Bead bead) : frame_(frame), bead_(bead) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // A press from a screen reader while the keyboard is elsewhere is told
    // too; with the frame focused the cursor's rod tells it.
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    FrameAccessible& frame_;
    Bead bead_;
};

// The frame: its children are the beads.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(FrameView* view) : QAccessibleWidget(view, QAccessible::Grouping) {
        for (int rod = 0; rod < kRodCount; ++rod)
            for (Row row : kTopDown) {
                auto* bead = new BeadAccessible(*this, {row, rod});
                ids_[static_cast<std::size_t>(childIndex(row, rod))] =
                    QAccessible::registerAccessibleInterface(bead);
            }
    }
    ~FrameAccessible() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    FrameView& view() const { return *static_cast<FrameView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // The whole frame's reading comes with its name, which a screen
        // reader speaks as the keyboard reaches the frame.
        if (t == QAccessible::Name)
            return QStringLiteral("Counting frame, reads %1").arg(view().reading());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(ids_.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::optional<Bead> bead = view().beadAt(view().mapFromGlobal(QPoint(x, y)));
        return bead ? child(childIndex(*bead)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!view().hasFocus())
            return nullptr;
        return child(childIndex(view().cursor()));
    }

private:
    std::array<QAccessible::Id, kRodCount * kRowCount> ids_{};
};

bool BeadAccessible::isValid() const {
    return frame_.isValid();
}

QWindow* BeadAccessible::window() const {
    return frame_.window();
}

QAccessibleInterface* BeadAccessible::parent() const {
    return &frame_;
}

QString BeadAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return beadName(frame_.view(), bead_);
    case QAccessible::Description:
        return beadDescription(frame_.view(), bead_);
    default:
        return {};
    }
}

QRect BeadAccessible::rect() const {
    const FrameView& view = frame_.view();
    const QRect r = view.beadRect(bead_);
    return {view.mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::State BeadAccessible::state() const {
    QAccessible::State s;
    s.focusable = true;
    const FrameView& view = frame_.view();
    s.focused = view.hasFocus() && view.cursor() == bead_;
    s.invisible = !view.isVisible();
    return s;
}

void BeadAccessible::doAction(const QString& action) {
    if (action != pressAction())
        return;
    FrameView& view = frame_.view();
    view.model().press(bead_.row, bead_.rod);
    if (!view.hasFocus())
        announce(*view.window(), QStringLiteral("Rod %1 reads %2")
                                     .arg(bead_.rod + 1)
                                     .arg(view.model().digit(bead_.rod)));
}

QAccessibleInterface* frameFactory(const QString& className, QObject* object) {
    if (object->isWidgetType() &&
        className == QLatin1String(FrameView::staticMetaObject.className()))
        return new FrameAccessible(static_cast<FrameView*>(object));
    return nullptr;
}

} // namespace

void installFrameAccessibility() {
    installAccessibleFactory(frameFactory);
}

void tellCursorMoved(FrameView& view) {
    // Building events would make Qt create the interfaces; without a
    // listening screen reader there is nobody to tell.
    if (!QAccessible::isActive() || !view.hasFocus())
        return;
    QAccessibleEvent focus(&view, QAccessible::Focus);
    focus.setChild(childIndex(view.cursor()));
    QAccessible::updateAccessibility(&focus);
}

void tellReadingChanged(FrameView& view) {
    if (!QAccessible::isActive() || view.hasFocus())
        return;
    QAccessibleEvent changed(&view, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The beads only while the frame has the focus: a Preset or a Clear changes
// up to 75 beads at once, and a screen reader takes every event in turn
// before it gets to what the window announces.
void tellRodChanged(FrameView& view, int rod, Change why) {
    if (!QAccessible::isActive())
        return;
    if (why == Change::Cleared) {
        // Once, when the last rod is cleared.
        if (rod == kRodCount - 1)
            tellReadingChanged(view);
        return;
    }
    if (!view.hasFocus()) {
        tellReadingChanged(view);
        return;
    }
    // The cursor's bead is announced instead: screen readers pass over a
    // new description much like the old one ("rod reads 1", "rod reads 7"),
    // and where they do speak it, it would be said twice.
    for (Row row : kTopDown) {
        if (Bead{row, rod} == view.cursor())
            continue;
        QAccessibleEvent changed(&view, QAccessible::DescriptionChanged);
        changed.setChild(childIndex(row, rod));
        QAccessible::updateAccessibility(&changed);
    }
    if (view.cursor().rod == rod)
        announce(*view.window(), beadDescription(view, view.cursor()));
}

} // namespace tovrin::frame
