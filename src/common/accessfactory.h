#pragma once
// Accessible-interface factories, installed once an application: Qt keeps
// every factory it is given and does not say what a second install of the
// same one does, nor whether a factory outlives its application (a test,
// or a program that embeds the window, may make one after another).

#include <QAccessible>
#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace tovrin {

namespace detail {
// The factories installed for the application that runs, from the GUI
// thread only, as Qt's accessibility is used.
inline std::vector<QAccessible::InterfaceFactory>& installedFactories() {
    static std::vector<QAccessible::InterfaceFactory> installed;
    return installed;
}
} // namespace detail

inline void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    std::vector<QAccessible::InterfaceFactory>& installed = detail::installedFactories();
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    // The next application starts with none.
    if (installed.empty())
        qAddPostRoutine([] { detail::installedFactories().clear(); });
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

} // namespace tovrin
