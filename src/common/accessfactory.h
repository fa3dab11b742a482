#pragma once
// Accessible-interface factories, installed once a process: Qt keeps every
// factory it is given and does not say what a second install of the same
// one does.

#include <QAccessible>
#include <algorithm>
#include <vector>

namespace tovrin {

// Used from the GUI thread only, as Qt's accessibility is.
inline void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

} // namespace tovrin
