#pragma once
// What a screen reader is given of the window: a frame whose children are
// its controls, leaving out a widget that only covers (Label2), which stays
// a child widget with its name.

class QMetaObject;
class QWidget;

namespace tovrin::app {

// Registers the accessible interface of the window class `formClass`.
// Called before the first window of that class is made.
void installFormAccessibility(const QMetaObject& formClass);

// Keeps a widget that only draws out of the accessible tree of its window.
void keepOutOfAccessibleTree(QWidget& widget);
bool keptOutOfAccessibleTree(const QWidget& widget);

} // namespace tovrin::app
