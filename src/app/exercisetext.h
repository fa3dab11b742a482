#pragma once
// What the dialog for the teacher's own exercise says of a line it cannot
// take, in the teacher's words.

#include "entry/presetrules.h"
#include "lesson/exercise.h"

#include <QCoreApplication>
#include <QString>

namespace tovrin::app {

class ExerciseText {
    Q_DECLARE_TR_FUNCTIONS(ExerciseText)

public:
    // Why `parsed` cannot be taken, as the user's locale writes numbers
    // (`signs`), or nothing where it can. A number that cannot be read is
    // told as the preset field tells it.
    static QString problem(const lesson::Parsed& parsed, const entry::NumberSigns& signs);
};

} // namespace tovrin::app
