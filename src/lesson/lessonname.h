#pragma once
// The lessons' stable names, as the settings keep the lesson last chosen:
// an operation and a level in words ("add-ten-complement"), so that lessons
// of further operations join without changing any name kept before.

#include "lesson/exercise.h"

#include <optional>
#include <string_view>

namespace tovrin::lesson {

struct LessonKind {
    Level level = Level::Direct;
    Operation operation = Operation::Add;
    friend bool operator==(const LessonKind&, const LessonKind&) = default;
};

std::string_view lessonName(LessonKind kind);
// The lesson a kept name stands for: a stable name, or the form kept
// before them, a level 1 to 6 and "+" or "-" ("3-"); none for anything else.
// A level and an operation it does not teach have no name.
std::optional<LessonKind> lessonNamed(std::u16string_view name);

} // namespace tovrin::lesson
