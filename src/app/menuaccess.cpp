#include "app/menuaccess.h"

#include "common/accessfactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace tovrin::app {

namespace {

// Marks an action whose interface is this file's, and holds what a screen
// reader hears of it in place of, and after, its text.
constexpr const char* kEntry = "tovrinMenuEntry";
constexpr const char* kMenu = "tovrinMenu";
constexpr const char* kSpokenName = "tovrinSpokenName";
constexpr const char* kSpokenDescription = "tovrinSpokenDescription";

// One entry of a menu. The same action may stand in one menu after
// another (the lesson's commands do), so the menu that owns it is the one
// that shows it now, or else the last one it was added to.
class EntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit EntryAccessible(QAction* action) : action_(action) {}

    QMenu* owner() const {
        if (!action_)
            return nullptr;
        QMenu* last = nullptr;
        for (QObject* object : action_->associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(object);
            if (!menu)
                continue;
            if (menu->isVisible())
                return menu;
            last = menu;
        }
        return last;
    }

    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QMenu* menu = owner();
        return menu ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QMenu* menu = owner();
        return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    // A submenu is the entry's one child.
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString spoken = spokenName(*action_);
            return spoken.isEmpty() ? action_->text() : spoken;
        }
        case QAccessible::Description:
            return action_->property(kSpokenDescription).toString();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::PortableText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* menu = owner();
        if (!menu)
            return {};
        const QRect r = menu->actionGeometry(action_);
        return {menu->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = owner();
        s.invisible = !action_ || !menu || !menu->isVisible() || !action_->isVisible();
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) {
            s.disabled = true;
            return s;
        }
        // The keys move the highlight from entry to entry: each can have
        // the focus, and the highlighted one has it.
        s.focusable = true;
        s.focused = menu && menu->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_ || !action_->isEnabled())
            return;
        if (name == pressAction() && !action_->menu()) {
            action_->trigger();
        } else if (name == showMenuAction() && action_->menu()) {
            if (QMenu* menu = owner())
                menu->setActiveAction(action_); // opens the submenu, as Right does
        }
    }
    // A screen reader reads an action's key binding as "<mnemonic>;<key
    // sequence through the menus>;<shortcut>" (AT-SPI's Action interface),
    // and Qt hands it the bindings listed here joined by ";": the command's
    // own key is the third, its shortcut, which a screen reader speaks with
    // the entry; the entries have no mnemonics.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (!action_ || name != pressAction() || action_->shortcut().isEmpty())
            return {};
        return {QString(), QString(), action_->shortcut().toString(QKeySequence::PortableText)};
    }

private:
    QPointer<QAction> action_;
};

// A menu: its entries as its children. A submenu stands below the entry
// that opens it; the top menu below the widget it was opened on, in that
// widget's window, so that a screen reader finds the window it is in.
class PopupAccessible final : public QAccessibleWidget {
public:
    explicit PopupAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QMenu* menu() const { return static_cast<QMenu*>(widget()); }

    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QAction* opener = menu()->menuAction();
        for (QObject* object : opener->associatedObjects())
            if (auto* above = qobject_cast<QMenu*>(object); above && above->isVisible())
                return QAccessible::queryAccessibleInterface(opener);
        QWidget* on = menu()->parentWidget();
        return QAccessible::queryAccessibleInterface(on ? static_cast<QObject*>(on) : qApp);
    }
};

QAccessibleInterface* entryFactory(const QString& className, QObject* object) {
    if (!object)
        return nullptr;
    if (className == QLatin1String("QAction") && object->property(kEntry).toBool())
        return new EntryAccessible(static_cast<QAction*>(object));
    if (className == QLatin1String("QMenu") && object->property(kMenu).toBool())
        return new PopupAccessible(static_cast<QMenu*>(object));
    return nullptr;
}

} // namespace

void tellEntries(QAction& action) {
    installAccessibleFactory(entryFactory);
    action.setProperty(kEntry, true);
}

void tellMenu(QMenu& menu) {
    installAccessibleFactory(entryFactory);
    menu.setProperty(kMenu, true);
    tellEntries(*menu.menuAction());
}

QString spokenName(const QAction& action) {
    return action.property(kSpokenName).toString();
}

void setSpokenName(QAction& action, const QString& name) {
    if (action.property(kSpokenName).toString() == name)
        return;
    action.setProperty(kSpokenName, name);
    // A screen reader may keep the name it read last, until told.
    if (QAccessible::isActive() && action.property(kEntry).toBool()) {
        QAccessibleEvent renamed(&action, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void setSpokenDescription(QAction& action, const QString& description) {
    action.setProperty(kSpokenDescription, description);
}

void tellActiveEntry(QMenu& menu) {
    if (!QAccessible::isActive() || !menu.isVisible())
        return;
    const qsizetype index = menu.actions().indexOf(menu.activeAction());
    if (index < 0)
        return;
    QAccessibleEvent focus(&menu, QAccessible::Focus);
    focus.setChild(static_cast<int>(index));
    QAccessible::updateAccessibility(&focus);
}

} // namespace tovrin::app
