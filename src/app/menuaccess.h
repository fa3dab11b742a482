#pragma once
// What a screen reader is given of the frame's menu, entry by entry: each
// entry an item named as the menu shows it, or with the words the menu
// gives it for a screen reader; an entry that opens a submenu says so, and
// a command its key, as the item's keyboard shortcut. The menu tells a
// screen reader which entry stands highlighted as it opens and as a
// submenu closes back into it, where Qt's menu tells only the entries the
// keys move to.

class QAction;
class QMenu;
class QString;

namespace tovrin::app {

// Gives `action`, an entry of a menu, a screen reader's view of its own
// from now on, whatever menu shows it.
void tellEntries(QAction& action);
// Gives `menu` a screen reader's view of its own: its entries as its
// children, and its place below the widget or the entry it opens from.
void tellMenu(QMenu& menu);
// What a screen reader hears of the entry in place of its text, or its
// text again when `name` is empty; a screen reader is told of the change.
void setSpokenName(QAction& action, const QString& name);
// The name given by setSpokenName(), or none.
QString spokenName(const QAction& action);
// What a screen reader hears after the entry's name, or nothing.
void setSpokenDescription(QAction& action, const QString& description);
// Tells a listening screen reader that the entry `menu` stands on has the
// focus.
void tellActiveEntry(QMenu& menu);

} // namespace tovrin::app
