/*
 * Turns a lesson into the text kept for it and back, with one table serving both directions, so a
 * lesson added there can be written and read at once. Reading also takes the older two-character
 * form, which is worked out by arithmetic and not looked up.
 */
#include "lesson/lessonname.h"

#include <array>
#include <string>

namespace tovrin::lesson {

namespace {

struct Named {
    LessonKind kind;
    std::string_view name;
};

// Changing a string here makes lessonNamed() refuse the same name kept earlier. Each pair and each
// string stands once, so the first match is the only one.
constexpr std::array kNames = std::to_array<Named>({
    {{Level::Direct, Operation::Add}, "add-direct"},
    {{Level::Direct, Operation::Subtract}, "subtract-direct"},
    {{Level::FiveComplement, Operation::Add}, "add-five-complement"},
    {{Level::FiveComplement, Operation::Subtract}, "subtract-five-complement"},
    {{Level::TenComplement, Operation::Add}, "add-ten-complement"},
    {{Level::TenComplement, Operation::Subtract}, "subtract-ten-complement"},
    {{Level::BothComplements, Operation::Add}, "add-both-complements"},
    {{Level::BothComplements, Operation::Subtract}, "subtract-both-complements"},
    {{Level::Carries, Operation::Add}, "add-carries"},
    {{Level::Carries, Operation::Subtract}, "subtract-borrows"},
    {{Level::Decimals, Operation::Add}, "add-decimals"},
    {{Level::Decimals, Operation::Subtract}, "subtract-decimals"},
    {{Level::MultiplyOneDigit, Operation::Multiply}, "multiply-one-digit"},
    {{Level::MultiplyTwoDigits, Operation::Multiply}, "multiply-two-digits"},
    {{Level::DivideOneDigit, Operation::Divide}, "divide-one-digit"},
    {{Level::DivideTwoDigits, Operation::Divide}, "divide-two-digits"},
    {{Level::DivideRemainder, Operation::Divide}, "divide-remainder"},
});

} // namespace

std::string_view lessonName(LessonKind kind) {
    for (const Named& named : kNames)
        if (named.kind == kind)
            return named.name;
    // An empty view for a pair outside the table, such as Direct with Multiply.
    return {};
}

// "3-" gives '3' - '0' = 3, TenComplement, with Subtract; "7+" fails the range test, matches no
// name below and gives nullopt.
std::optional<LessonKind> lessonNamed(std::u16string_view name) {
    // The form kept before the names, for levels 1 to 6: the level's
    // number and its sign.
    if (name.size() == 2 && name[0] >= u'1' &&
        name[0] <= u'0' + static_cast<int>(Level::Decimals) && (name[1] == u'+' || name[1] == u'-'))
        return LessonKind{static_cast<Level>(name[0] - u'0'),
                          name[1] == u'-' ? Operation::Subtract : Operation::Add};
    // Compares UTF-16 units with chars by value, which works as the names are ASCII; lengths must
    // agree too, so a prefix does not match.
    for (const Named& named : kNames)
        if (std::equal(name.begin(), name.end(), named.name.begin(), named.name.end()))
            return named.kind;
    return std::nullopt;
}

} // namespace tovrin::lesson
