#include "app/exercisetext.h"

#include "app/lessonwords.h"
#include "entry/presetentry.h"

namespace tovrin::app {

QString ExerciseText::problem(const lesson::Parsed& parsed, const entry::NumberSigns& signs) {
    switch (parsed.error) {
    case lesson::ParseError::Empty:
        //: The teacher's own exercise was left empty.
        return LessonWords::tr("Type an exercise, such as 358 + 467.");
    case lesson::ParseError::NoOperator:
        return LessonWords::tr("Put + or - between the two numbers.");
    case lesson::ParseError::TooManyOperators:
        return LessonWords::tr("Only two numbers, with one + or - between them.");
    case lesson::ParseError::MissingNumber:
        return LessonWords::tr("A number is missing before or after the sign.");
    case lesson::ParseError::NotANumber:
        if (parsed.fault != NumberFault::None)
            return entry::badNumberMessage(parsed.fault, parsed.culprit, signs);
        //: %1 the decimal sign of the user's language.
        return LessonWords::tr("Each number holds only digits and at most one decimal sign (%1).")
            .arg(QChar(signs.point));
    case lesson::ParseError::TooManyDecimals:
        //: %n the most decimal places an exercise may hold (14).
        return tr("At most %n decimal places.", nullptr, lesson::kMaxExerciseDecimals);
    case lesson::ParseError::TooLong:
        return LessonWords::tr("The numbers and the result must fit on the 15 rods.");
    case lesson::ParseError::NegativeResult:
        return LessonWords::tr("The number taken away must not be larger than the first.");
    case lesson::ParseError::ZeroSecond:
        //: The teacher's own exercise adds or takes away 0.
        return tr("Adding or taking away 0 moves no bead: the second number must not be 0.");
    case lesson::ParseError::NotWhole:
        //: The teacher's own exercise multiplies or divides a number with decimal places.
        return tr("The lessons multiply and divide whole numbers only.");
    case lesson::ParseError::ZeroFactor:
        //: The teacher's own exercise multiplies by 0, or multiplies 0.
        return tr("Multiplying by 0 moves no bead: both numbers must be more than 0.");
    case lesson::ParseError::DivisionByZero:
        //: The teacher's own exercise divides by 0.
        return tr("No number can be divided by 0.");
    case lesson::ParseError::DivisorTooLong:
        //: The teacher's own exercise divides by a number of three digits or more.
        return tr("The lessons divide by numbers of one or two digits.");
    case lesson::ParseError::DividendTooSmall:
        //: The teacher's own exercise divides a number by a larger one: the quotient is 0 and
        //: there is nothing to work.
        return tr("The number divided must not be smaller than the one it is divided by.");
    case lesson::ParseError::LayoutDoesNotFit:
        //: The teacher's own exercise multiplies or divides numbers too long for the 15 rods,
        //: with the empty rods the method needs between them.
        return tr("The numbers are too long to lay out on the 15 rods with room between them.");
    case lesson::ParseError::None:
        break;
    }
    return {};
}

} // namespace tovrin::app
