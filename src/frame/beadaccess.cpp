#include "frame/beadaccess.h"

#include "common/accessfactory.h"
#include "common/narrator.h"
#include "frame/frametext.h"
#include "frame/frameview.h"
#include "frame/geometry.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QMenu>

namespace tovrin::frame {

namespace {

// "tens 3": the rod's place and its digit.
QString rodName(const FrameView& view, int rod) {
    return FrameText::rodName(view.model(), rod);
}

class FrameAccessible;
class RodAccessible;

// A part of the frame that has no widget of its own.
class PartAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

// One bead: an item named with whether it counts ("second, counted");
// pressed, it moves as a click moves it.
class BeadAccessible final : public PartAccessible, public QAccessibleActionInterface {
public:
    BeadAccessible(RodAccessible& rod, Bead bead) : rod_(rod), bead_(bead) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    RodAccessible& rod_;
    Bead bead_;
};

// One rod: its place and digit, holding its beads from the top down.
class RodAccessible final : public PartAccessible {
public:
    RodAccessible(FrameAccessible& frame, int rod) : frame_(frame), rod_(rod) {
        for (Row row : kTopDown)
            beads_[static_cast<std::size_t>(topDownLevel(row))] =
                QAccessible::registerAccessibleInterface(new BeadAccessible(*this, {row, rod}));
    }
    ~RodAccessible() override {
        for (QAccessible::Id id : beads_)
            QAccessible::deleteAccessibleInterface(id);
    }

    FrameView& view() const;
    int rod() const { return rod_; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kRowCount)
            return nullptr;
        return QAccessible::accessibleInterface(beads_[static_cast<std::size_t>(index)]);
    }
    int childCount() const override { return kRowCount; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kRowCount; ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::optional<Bead> bead = view().beadAt(view().mapFromGlobal(QPoint(x, y)));
        return bead && bead->rod == rod_ ? child(topDownLevel(bead->row)) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? rodName(view(), rod_) : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !view().isVisible();
        return s;
    }

private:
    FrameAccessible& frame_;
    int rod_;
    std::array<QAccessible::Id, kRowCount> beads_{};
};

// The frame: its children are the rods.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(FrameView* view) : QAccessibleWidget(view, QAccessible::Grouping) {
        for (int rod = 0; rod < kRodCount; ++rod) {
            rods_[static_cast<std::size_t>(rod)] =
                QAccessible::registerAccessibleInterface(new RodAccessible(*this, rod));
            told_[static_cast<std::size_t>(rod)] = view->model().digit(rod);
        }
    }
    ~FrameAccessible() override {
        for (QAccessible::Id id : rods_)
            QAccessible::deleteAccessibleInterface(id);
    }

    FrameView& view() const { return *static_cast<FrameView*>(widget()); }
    RodAccessible* rod(int rod) const { return static_cast<RodAccessible*>(child(rod)); }
    QAccessibleInterface* bead(Bead bead) const {
        return rod(bead.rod)->child(topDownLevel(bead.row));
    }

    QString text(QAccessible::Text t) const override {
        // The whole frame's reading comes with its name, which a screen
        // reader speaks as the keyboard reaches the frame.
        if (t == QAccessible::Name)
            return FrameText::tr("Counting frame, reads %1").arg(view().readAloud());
        return QAccessibleWidget::text(t);
    }
    // The frame's context menu, while it is open, comes after the rods: a
    // screen reader finds it in the frame's window.
    QMenu* openMenu() const {
        for (QMenu* menu : view().findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (menu->isVisible())
                return menu;
        return nullptr;
    }
    int childCount() const override { return kRodCount + (openMenu() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        if (index == kRodCount)
            if (QMenu* menu = openMenu())
                return QAccessible::queryAccessibleInterface(menu);
        if (index < 0 || index >= kRodCount)
            return nullptr;
        return QAccessible::accessibleInterface(rods_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kRodCount; ++i)
            if (this->child(i) == child)
                return i;
        if (QMenu* menu = openMenu(); child && menu && child->object() == menu)
            return kRodCount;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::optional<Bead> bead = view().beadAt(view().mapFromGlobal(QPoint(x, y)));
        return bead ? rod(bead->rod) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!view().hasFocus())
            return nullptr;
        return bead(view().cursor());
    }

    // The digit a screen reader was last told of a rod; it changes to
    // `digit`: the beads whose state that changes.
    std::array<bool, kRowCount> retell(int rod, int digit) {
        std::array<bool, kRowCount> moved{};
        int& told = told_[static_cast<std::size_t>(rod)];
        for (Row row : kTopDown)
            moved[static_cast<std::size_t>(topDownLevel(row))] =
                beadCounts(row, told) != beadCounts(row, digit);
        told = digit;
        return moved;
    }

    // The key hint goes with the cursor's bead on the first arrival at the
    // frame, after the rod and the bead, and is gone at the next thing the
    // learner does: it is heard once a run.
    void startHint(Bead bead) {
        if (hint_ != Hint::Untold)
            return;
        hint_ = Hint::Telling;
        hintBead_ = bead;
    }
    void endHint() {
        if (hint_ != Hint::Telling)
            return;
        hint_ = Hint::Told;
        QAccessibleEvent gone(this->bead(hintBead_), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&gone);
    }
    bool hints(Bead bead) const { return hint_ == Hint::Telling && bead == hintBead_; }

private:
    enum class Hint : std::uint8_t { Untold, Telling, Told };

    std::array<QAccessible::Id, kRodCount> rods_{};
    std::array<int, kRodCount> told_{};
    Hint hint_ = Hint::Untold;
    Bead hintBead_;
};

FrameAccessible* accessibleFrame(const FrameView& view) {
    return static_cast<FrameAccessible*>(
        QAccessible::queryAccessibleInterface(const_cast<FrameView*>(&view)));
}

FrameView& RodAccessible::view() const {
    return frame_.view();
}

bool RodAccessible::isValid() const {
    return frame_.isValid();
}

QWindow* RodAccessible::window() const {
    return frame_.window();
}

QAccessibleInterface* RodAccessible::parent() const {
    return &frame_;
}

QRect RodAccessible::rect() const {
    QRect r;
    for (Row row : kTopDown)
        r |= view().beadRect({row, rod_});
    return {view().mapToGlobal(r.topLeft()), r.size()};
}

bool BeadAccessible::isValid() const {
    return rod_.isValid();
}

QWindow* BeadAccessible::window() const {
    return rod_.window();
}

QAccessibleInterface* BeadAccessible::parent() const {
    return &rod_;
}

QRect BeadAccessible::rect() const {
    const FrameView& view = rod_.view();
    const QRect r = view.beadRect(bead_);
    return {view.mapToGlobal(r.topLeft()), r.size()};
}

QString BeadAccessible::text(QAccessible::Text t) const {
    const FrameView& view = rod_.view();
    if (t == QAccessible::Name)
        return FrameText::beadName(bead_.row, beadCounts(bead_.row, view.model().digit(bead_.rod)));
    if (t == QAccessible::Description && accessibleFrame(view)->hints(bead_))
        return FrameText::keyHint();
    // No help text: Orca 48 and later present it at every move where their
    // tutorial messages are on, as they are at first, and the move has
    // said the rod already. Where the bead is, its rod included, is told
    // by the screen reader's own where-am-I from the rod it stands on.
    return {};
}

// No checked state: a screen reader would say its own word for it, which in
// some languages means "selected"; the name tells whether the bead counts.
QAccessible::State BeadAccessible::state() const {
    const FrameView& view = rod_.view();
    QAccessible::State s;
    s.focusable = true;
    s.focused = view.hasFocus() && view.cursor() == bead_;
    s.invisible = !view.isVisible();
    return s;
}

void BeadAccessible::doAction(const QString& action) {
    if (action != pressAction())
        return;
    rod_.view().press(bead_);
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

namespace {

void tellFocus(FrameView& view) {
    QAccessibleEvent focus(accessibleFrame(view)->bead(view.cursor()), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// Whatever the learner does next ends the key hint.
void endHint(FrameView& view) {
    if (QAccessible::isActive())
        accessibleFrame(view)->endHint();
}

} // namespace

void tellArrived(FrameView& view) {
    // Building events would make Qt create the interfaces; without a
    // listening screen reader there is nobody to tell.
    if (!QAccessible::isActive() || !view.hasFocus())
        return;
    accessibleFrame(view)->startHint(view.cursor());
    tellFocus(view);
}

void tellLeft(FrameView& view) {
    endHint(view);
}

void tellCursorMoved(FrameView& view) {
    if (!QAccessible::isActive() || !view.hasFocus())
        return;
    endHint(view);
    tellFocus(view);
}

void sayRod(FrameView& view, int rod) {
    endHint(view);
    view.narrator().say(rodName(view, rod));
}

void endKeyHint(FrameView& view) {
    endHint(view);
}

void sayReading(FrameView& view) {
    endHint(view);
    view.narrator().say(view.readAloud());
}

void tellFrameChanged(FrameView& view, const Change& change) {
    if (!QAccessible::isActive())
        return;
    FrameAccessible* frame = accessibleFrame(view);
    for (int rod = 0; rod < kRodCount; ++rod) {
        if (!change.sets(rod))
            continue;
        RodAccessible* rodAccess = frame->rod(rod);
        QAccessibleEvent renamed(rodAccess, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        // The beads that moved are named anew: a screen reader may keep a
        // name it was not told has changed.
        const std::array<bool, kRowCount> moved = frame->retell(rod, view.model().digit(rod));
        for (int i = 0; i < kRowCount; ++i) {
            if (!moved[static_cast<std::size_t>(i)])
                continue;
            QAccessibleEvent changed(rodAccess->child(i), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // The frame's reading, once for the whole change.
    tellReadingChanged(view);
}

void tellReadingChanged(FrameView& view) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent reading(accessibleFrame(view), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&reading);
}

void tellPlacesChanged(FrameView& view) {
    if (!QAccessible::isActive())
        return;
    FrameAccessible* frame = accessibleFrame(view);
    for (int rod = 0; rod < kRodCount; ++rod) {
        QAccessibleEvent renamed(frame->rod(rod), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    QAccessibleEvent renamed(frame, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

} // namespace tovrin::frame
