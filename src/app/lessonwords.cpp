#include "app/lessonwords.h"

#include "frame/frametext.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace tovrin::app {

using lesson::ActionKind;
using lesson::Operation;
using lesson::Role;
using lesson::Technique;

namespace {

std::uint64_t tenTo(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The most words a hint takes, as a learner hears it.
constexpr int kHintWords = 12;

// The words of a text as a screen reader speaks them: runs between blanks
// with a letter or a digit (a French colon set apart is none).
int spokenWords(const QString& text) {
    int words = 0;
    for (const QStringView run : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words += std::any_of(run.begin(), run.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return words;
}

QString count(int n) {
    return QLocale().toString(n);
}

} // namespace

QString LessonWords::number(std::uint64_t units, int decimals) {
    const QLocale locale;
    const std::uint64_t scale = tenTo(decimals);
    QString text = locale.toString(static_cast<qulonglong>(units / scale));
    if (decimals > 0)
        text +=
            locale.decimalPoint() + QStringLiteral("%1").arg(static_cast<qulonglong>(units % scale),
                                                             decimals, 10, QLatin1Char('0'));
    return text;
}

QString LessonWords::task(const lesson::Exercise& e) {
    const QString a = number(e.a, e.decimals), b = number(e.b, e.decimals);
    switch (e.operation) {
    case Operation::Add:
        //: An exercise: %1 plus %2, as a teacher reads it out ("358 plus 467").
        return tr("%1 plus %2").arg(a, b);
    case Operation::Subtract:
        //: An exercise: %1 minus %2, as a teacher reads it out ("1000 minus 1").
        return tr("%1 minus %2").arg(a, b);
    case Operation::Multiply:
        //: An exercise: %1 times %2, as a teacher reads it out ("57 times 6").
        return tr("%1 times %2").arg(a, b);
    case Operation::Divide:
        //: An exercise: %1 divided by %2, as a teacher reads it out ("927 divided by 3").
        return tr("%1 divided by %2").arg(a, b);
    }
    return {};
}

QString LessonWords::figures(const lesson::Exercise& e) {
    const QString a = number(e.a, e.decimals), b = number(e.b, e.decimals);
    switch (e.operation) {
    case Operation::Add:
        //: An exercise as the lesson's line and the window's title show it, in figures.
        return tr("%1 + %2").arg(a, b);
    case Operation::Subtract:
        //: An exercise as the lesson's line and the window's title show it, in figures;
        //: the minus sign.
        return tr("%1 − %2").arg(a, b);
    case Operation::Multiply:
        //: An exercise as the lesson's line and the window's title show it, in figures;
        //: the sign your schools write for multiplying.
        return tr("%1 × %2").arg(a, b);
    case Operation::Divide:
        //: An exercise as the lesson's line and the window's title show it, in figures;
        //: the sign your schools write for dividing (÷, or : as in Brazil and Germany).
        return tr("%1 ÷ %2").arg(a, b);
    }
    return {};
}

QString LessonWords::firstStep(const lesson::Exercise& e, bool firstSet) {
    if (firstSet)
        return nowWork(e);
    //: The lesson's line at the start, after the task in figures: the first number to set.
    return tr("set %1").arg(number(e.a, e.decimals));
}

QString LessonWords::start(const lesson::Exercise& e, bool firstSet) {
    if (firstSet)
        //: A lesson begins: %1 the task ("358 plus 467"), then what comes now.
        return tr("%1: %2").arg(task(e), nowWork(e));
    //: A lesson begins: %1 the task ("358 plus 467"), %2 the first number, which the learner
    //: sets on the frame first.
    return tr("%1: set %2").arg(task(e), number(e.a, e.decimals));
}

QString LessonWords::withHintKey(const QString& said) {
    //: Said once a run, where the work of the first exercise begins: %1 what the lesson says
    //: there ("now plus 467" once the first number is set, or "0 plus 467: now plus 467"
    //: where it stands from the start), then the key that gives the next move.
    return tr("%1. H for a hint").arg(said);
}

QString LessonWords::withGoKey(const QString& hint) {
    //: Said once a run, after the first hint: %1 the hint, then the key that takes the cursor to
    //: the bead it names (the same letter as the key itself).
    return tr("%1. G goes to its bead").arg(hint);
}

QString LessonWords::nowWork(const lesson::Exercise& e) {
    const QString b = number(e.b, e.decimals);
    switch (e.operation) {
    case Operation::Add:
        //: The first number stands on the frame: now %1 is added.
        return tr("now plus %1").arg(b);
    case Operation::Subtract:
        //: The first number stands on the frame: now %1 is taken away.
        return tr("now minus %1").arg(b);
    case Operation::Multiply:
        //: Both numbers stand on the frame, laid out by the lesson, as a teacher says it once:
        //: %1 the multiplier, on the leftmost rods, %2 the multiplicand, in the middle; the
        //: product grows on the rightmost rods.
        return tr("%1 on the left, %2 in the middle: the product grows on the right")
            .arg(b, number(e.a, e.decimals));
    case Operation::Divide:
        //: Both numbers stand on the frame, laid out by the lesson, as a teacher says it once:
        //: %1 the divisor, on the leftmost rods, %2 the dividend, on the rightmost; the quotient
        //: grows on the rods left of the dividend.
        return tr("%1 on the left, %2 on the right: the quotient grows left of it")
            .arg(b, number(e.a, e.decimals));
    }
    return {};
}

QString LessonWords::levelName(lesson::Level level) {
    switch (level) {
    case lesson::Level::Direct:
        //: A lesson's level: one digit on one rod, the beads needed are free.
        return tr("Level 1: direct moves");
    case lesson::Level::FiveComplement:
        //: A lesson's level: the complement of 5 ("5's friend": +4 is +5 -1). Use the school
        //: word of your language for the complement.
        return tr("Level 2: 5's complement");
    case lesson::Level::TenComplement:
        //: A lesson's level: the complement of 10 ("10's friend": +8 is -2 and 1 carried to the
        //: left). Use the school word of your language.
        return tr("Level 3: 10's complement");
    case lesson::Level::BothComplements:
        //: A lesson's level: the complement of 10 with part of it done by the complement of 5.
        return tr("Level 4: both complements");
    case lesson::Level::Carries:
        //: A lesson's level: numbers of two and three digits, with carries and borrows.
        return tr("Level 5: two and three digits");
    case lesson::Level::Decimals:
        //: A lesson's level: numbers with decimal places.
        return tr("Level 6: decimals");
    case lesson::Level::MultiplyOneDigit:
        //: A lesson's level: numbers of two and three digits times a one-digit number.
        return tr("Level 7: multiplying by one digit");
    case lesson::Level::MultiplyTwoDigits:
        //: A lesson's level: numbers of two and three digits times a two-digit number.
        return tr("Level 8: multiplying by two digits");
    case lesson::Level::DivideOneDigit:
        //: A lesson's level: dividing by a one-digit number, with no remainder.
        return tr("Level 9: dividing by one digit");
    case lesson::Level::DivideTwoDigits:
        //: A lesson's level: dividing by a two-digit number, with no remainder; some trial
        //: digits of the quotient must be revised.
        return tr("Level 10: dividing by two digits");
    case lesson::Level::DivideRemainder:
        //: A lesson's level: dividing with a remainder.
        return tr("Level 11: dividing with a remainder");
    }
    return {};
}

// The rod of the divisor's digit whose product would not come off the
// rods, which lowers the trial digit at stage `index`: the one after the
// last product taken for this quotient digit; after a revision, the same
// as that revision's, since adding back makes the products before it
// taken for the lower digit; else the divisor's first, on rod 0.
static int failedProductRod(const lesson::Plan& plan, std::size_t index) {
    while (index-- > 0) {
        const lesson::Stage& stage = plan.stages[index];
        switch (stage.kind) {
        case lesson::StageKind::TakeProduct:
            return stage.factorRod + 1;
        case lesson::StageKind::LowerTrial:
            return failedProductRod(plan, index);
        case lesson::StageKind::AddBack:
            break;
        case lesson::StageKind::Fact:
        case lesson::StageKind::ClearDigit:
        case lesson::StageKind::SetQuotientDigit:
        case lesson::StageKind::RaiseTrial:
        case lesson::StageKind::TakeDivisorAgain:
            return 0;
        }
    }
    return 0;
}

// A stage's number as it is worked on its rods, with as many digits: 42,
// or 06 for 3 times 2 on two rods.
static QString onRods(std::uint64_t value, int rods) {
    const QLocale locale;
    QString text = locale.toString(static_cast<qulonglong>(value));
    const QString zero = locale.zeroDigit();
    for (int n = static_cast<int>(QString::number(value).size()); n < rods; ++n)
        text.prepend(zero);
    return text;
}

QString LessonWords::stage(const lesson::Plan& plan, std::size_t index) const {
    if (index >= plan.stages.size())
        return {};
    const lesson::Stage& st = plan.stages[index];
    const QString digit = count(st.digit), factor = count(st.factor);
    const QString value = onRods(st.value, st.lastRod - st.firstRod + 1);
    // A two-digit product's first rod is right of the digit it comes of,
    // or, for the multiplier's or divisor's second digit, one further.
    const bool nextToDigit = st.firstRod == st.digitRod + 1;
    switch (st.kind) {
    case lesson::StageKind::Fact:
        return nextToDigit
                   //: A fact of a multiplication, at most 12 words: %1 the multiplicand's digit,
                   //: %2 the multiplier's, %3 their product as two digits ("06"), added on the
                   //: two rods right of the multiplicand's digit.
                   ? tr("%1 times %2, %3, on the two rods right of the %1")
                         .arg(digit, factor, value)
                   //: A fact of a multiplication with the multiplier's second digit: %1 the
                   //: multiplicand's digit, %2 the multiplier's, %3 their product as two digits,
                   //: added one rod further right than the fact before.
                   : tr("%1 times %2, %3, one rod further right").arg(digit, factor, value);
    case lesson::StageKind::ClearDigit:
        //: A multiplicand digit whose facts are all added is taken off its rod: %1 the digit,
        //: %2 its rod's place ("hundreds").
        return tr("clear the %1 on %2").arg(digit, placeOf_(st.digitRod));
    case lesson::StageKind::SetQuotientDigit: {
        // The trial digit: the two digits right of its rod by the divisor's
        // first digit.
        const lesson::Digits& before = plan.steps[static_cast<std::size_t>(st.firstStep)].before;
        int window = 0;
        for (int rod = st.digitRod + 1; rod <= st.digitRod + 2 && rod < lesson::kRods; ++rod)
            window = window * 10 + before[static_cast<std::size_t>(rod)];
        const lesson::Stage* product =
            index + 1 < plan.stages.size() ? &plan.stages[index + 1] : nullptr;
        const int first = product ? product->factor : 0;
        if (first > 0 && window / first == st.digit)
            //: The trial digit of a quotient, at most 12 words: %1 the two digits right of its
            //: rod, %2 the divisor's first digit, %3 the trial digit, %4 its rod's place.
            return tr("try %1 divided by %2, %3: set %3 on %4")
                .arg(count(window), count(first), digit, placeOf_(st.digitRod));
        //: The trial digit of a quotient where the division gives more than a rod holds: %1
        //: the digit, 9, %2 its rod's place.
        return tr("try %1: set it on %2").arg(digit, placeOf_(st.digitRod));
    }
    case lesson::StageKind::TakeProduct:
        return nextToDigit
                   //: A product of a division taken away, at most 12 words: %1 the quotient's
                   //: digit, %2 the divisor's digit, %3 their product as two digits, taken from
                   //: the two rods right of the quotient's digit.
                   ? tr("take away %1 times %2, %3, right of the %1").arg(digit, factor, value)
                   //: A product of a division with the divisor's second digit: %1 the quotient's
                   //: digit, %2 the divisor's, %3 their product as two digits, taken one rod
                   //: further right than the one before.
                   : tr("take away %1 times %2, %3, one rod further right")
                         .arg(digit, factor, value);
    case lesson::StageKind::LowerTrial: {
        const QString failed =
            count(plan.start[static_cast<std::size_t>(failedProductRod(plan, index))]);
        const QString tried = count(st.digit + 1);
        const lesson::Stage* back = index + 1 < plan.stages.size() && plan.stages[index + 1].kind ==
                                                                          lesson::StageKind::AddBack
                                        ? &plan.stages[index + 1]
                                        : nullptr;
        if (!back)
            //: A trial digit too big, at most 12 words: %1 the digit tried, %2 the divisor's
            //: digit whose product would not come off the rods, %3 the digit now.
            return tr("%1 times %2 is too big: %3, not %1").arg(tried, failed, digit);
        //: A trial digit too big, said as one revision, at most 12 words: %1 the digit tried,
        //: %2 the divisor's digit whose product would not come off the rods, %3 the digit now,
        //: %4 what was taken for it so far, added back next ("02").
        return tr("%1 times %2 is too big: %3, not %1; add back %4")
            .arg(tried, failed, digit, onRods(back->value, back->lastRod - back->firstRod + 1));
    }
    case lesson::StageKind::AddBack:
        //: After a trial digit is lowered, what was taken for it is added back: %1 that number
        //: ("02"), %2 the quotient's digit, on the rods right of which it goes.
        return tr("add back %1, right of the %2").arg(value, count(plan.stages[index - 1].digit));
    case lesson::StageKind::RaiseTrial: {
        const std::uint64_t divisor =
            index + 1 < plan.stages.size() ? plan.stages[index + 1].value : 0;
        //: A trial digit too small, said as one revision: %1 the digit now, %2 the digit
        //: tried, %3 the divisor, taken once more next.
        return tr("too small: %1, not %2; then take %3 once more")
            .arg(digit, count(st.digit - 1), onRods(divisor, 1));
    }
    case lesson::StageKind::TakeDivisorAgain:
        //: The divisor taken away once more after the trial digit is raised: %1 the divisor.
        return tr("take away %1 once more").arg(value);
    }
    return {};
}

QString LessonWords::byRoles(const lesson::Digits& frame,
                             const lesson::Few<lesson::Region, 4>& regions) {
    QStringList said;
    for (const lesson::Region& region : regions) {
        const QString value =
            QLocale().toString(static_cast<qulonglong>(lesson::read(frame, region)));
        switch (region.role) {
        case lesson::NumberRole::Multiplier:
            //: R in a lesson of multiplying: the multiplier and the number it shows.
            said << tr("multiplier %1").arg(value);
            break;
        case lesson::NumberRole::Multiplicand:
            //: R in a lesson of multiplying: the multiplicand's digits not yet worked.
            said << tr("multiplicand %1").arg(value);
            break;
        case lesson::NumberRole::Product:
            //: R in a lesson of multiplying: the product so far.
            said << tr("product %1").arg(value);
            break;
        case lesson::NumberRole::Divisor:
            //: R in a lesson of dividing: the divisor.
            said << tr("divisor %1").arg(value);
            break;
        case lesson::NumberRole::Dividend:
            //: R in a lesson of dividing: what is left of the dividend.
            said << tr("dividend %1").arg(value);
            break;
        case lesson::NumberRole::Quotient:
            //: R in a lesson of dividing: the quotient so far.
            said << tr("quotient %1").arg(value);
            break;
        case lesson::NumberRole::Remainder:
            //: R in a lesson of dividing, once done: the remainder.
            said << tr("remainder %1").arg(value);
            break;
        }
    }
    return QLocale().createSeparatedList(said);
}

QString LessonWords::press(frame::Row row) {
    //: The bead to press: %1 the bead as the keyboard cursor names it ("third", "upper"); make
    //: it agree with that word.
    return tr("press the %1 bead").arg(frame::FrameText::beadName(row, false));
}

QString LessonWords::effect(const lesson::Action& action) {
    switch (action.kind) {
    case ActionKind::RaiseOnes:
        //: What a press does on its rod: %1 added (one-beads raised to the beam).
        return tr("add %1").arg(count(action.count));
    case ActionKind::TakeOnes:
        //: What a press does on its rod: %1 taken away (one-beads taken from the beam).
        return tr("take away %1").arg(count(action.count));
    case ActionKind::LowerFive:
        return tr("add %1").arg(count(5));
    case ActionKind::RaiseFive:
        return tr("take away %1").arg(count(5));
    }
    return {};
}

QString LessonWords::stepHead(const lesson::Step& step, const lesson::RodWork& work) {
    const QString n = count(step.digit);
    const bool adds = step.adds;
    if (work.role == Role::Carry)
        switch (work.technique) {
        case Technique::FiveComplement:
            //: A hint's step on the rod a carry goes to, which takes the 1 by the complement of
            //: 5 (4 + 1 is +5 -4); the school words.
            return tr("carry 1, 5's complement");
        case Technique::TenComplement:
        case Technique::BothComplements:
            //: A hint's step on a rod showing 9 that a carry reaches: it becomes 0 and passes the
            //: 1 on, by the complement of 10.
            return tr("carry 1, 10's complement");
        case Technique::Direct:
            //: A hint's step on the rod the 1 of a complement of 10 is carried to.
            return tr("carry 1");
        }
    if (work.role == Role::Borrow)
        switch (work.technique) {
        case Technique::FiveComplement:
            //: A hint's step on the rod a borrow takes its 1 from, by the complement of 5 (5 - 1
            //: is -5 +4); the school words.
            return tr("borrow 1, 5's complement");
        case Technique::TenComplement:
        case Technique::BothComplements:
            //: A hint's step on a rod showing 0 that a borrow passes through: it becomes 9 and
            //: passes the borrow on, by the complement of 10.
            return tr("borrow 1, 10's complement");
        case Technique::Direct:
            //: A hint's step on the rod the 1 of a complement of 10 is borrowed from.
            return tr("borrow 1");
        }
    switch (step.technique) {
    case Technique::Direct:
        return adds
                   //: The step of a hint: %1 the digit added on this rod.
                   ? tr("plus %1").arg(n)
                   //: The step of a hint: %1 the digit taken away on this rod.
                   : tr("minus %1").arg(n);
    case Technique::FiveComplement:
        return adds
                   //: The step of a hint: %1 the digit added by the complement of 5 ("5's
                   //: friend"); use the school word.
                   ? tr("plus %1, 5's complement").arg(n)
                   //: The step of a hint: %1 the digit taken away by the complement of 5.
                   : tr("minus %1, 5's complement").arg(n);
    case Technique::TenComplement:
        return adds
                   //: The step of a hint: %1 the digit added by the complement of 10 ("10's
                   //: friend"); use the school word.
                   ? tr("plus %1, 10's complement").arg(n)
                   //: The step of a hint: %1 the digit taken away by the complement of 10.
                   : tr("minus %1, 10's complement").arg(n);
    case Technique::BothComplements:
        return adds
                   //: The step of a hint: %1 the digit added by the complement of 10 with a part
                   //: done by the complement of 5.
                   ? tr("plus %1, both complements").arg(n)
                   //: The step of a hint: %1 the digit taken away by the complement of 10 with a
                   //: part done by the complement of 5.
                   : tr("minus %1, both complements").arg(n);
    }
    return {};
}

QString LessonWords::hint(const lesson::Plan& plan, const lesson::Location& at) const {
    if (at.standing != lesson::Standing::OnPlan || !at.next ||
        at.step >= static_cast<int>(plan.steps.size()))
        return {};
    const lesson::Step& step = plan.steps[static_cast<std::size_t>(at.step)];
    const lesson::RodWork* work = nullptr;
    const lesson::Action* action = step.actionOf(*at.next, &work);
    if (!action)
        return {};
    const QString place = placeOf_(work->rod), head = stepHead(step, *work),
                  bead = press(action->move.row);
    //: A hint, at most 12 words: %1 the place of the rod to press ("tens"), %2 the step ("plus
    //: 6, 10's complement", "carry 1"), %3 the bead to press ("press the third bead"), %4 what
    //: the press does on that rod ("take away 2").
    const QString whole = tr("%1: %2: %3: %4").arg(place, head, bead, effect(*action));
    if (spokenWords(whole) <= kHintWords)
        return whole;
    //: A hint on a rod whose place takes several words ("ten thousands"), without what the press
    //: does, so that it keeps to 12 words: %1 the place, %2 the step, %3 the bead to press.
    return tr("%1: %2: %3").arg(place, head, bead);
}

QString LessonWords::stillOffPlan() {
    //: A move made while the frame is off the plan, and the hint then.
    return tr("off the plan: Ctrl+Z takes back");
}

QString LessonWords::offPlanShown() {
    //: The lesson's line, beside its buttons, after a move made while the frame is off the plan.
    return tr("off the plan: take back");
}

QString LessonWords::notAMoveShown(frame::Cause cause) {
    if (cause == frame::Cause::Preset)
        //: The lesson's line, beside its buttons: a Preset while the learner works the beads.
        return tr("Preset is no bead move");
    //: The lesson's line, beside its buttons: a digit key while the learner works the beads.
    return tr("a digit key is no bead move");
}

QString LessonWords::backOnPlan() {
    //: A move that puts the frame back where the plan goes on.
    return tr("back on the plan");
}

QString LessonWords::notAMove(frame::Cause cause) {
    if (cause == frame::Cause::Preset)
        //: A Preset while the learner works the exercise with the beads.
        return tr("Preset is no bead move: Ctrl+Z takes it back");
    //: A digit key while the learner works the exercise with the beads.
    return tr("a digit key is no bead move: Ctrl+Z takes it back");
}

QString LessonWords::placesKept(int places) {
    //: The learner tried to change the decimal places during a lesson: %n the lesson's.
    return tr("the lesson keeps %n decimal place(s)", nullptr, places);
}

QString LessonWords::offPlan(const lesson::Plan& plan, const lesson::Judgement& judgement,
                             const lesson::Location& due, int pressedRod) const {
    const int steps = static_cast<int>(plan.steps.size());
    const int expected = std::min(judgement.expected, steps - 1);
    if (expected < 0)
        return {};
    const lesson::Step& step = plan.steps[static_cast<std::size_t>(expected)];
    if (judgement.verdict == lesson::Verdict::LaterDigitFirst)
        //: A move on a later digit's rod: %1 the place to work first ("hundreds").
        return tr("not yet: %1 first").arg(placeOf_(step.rod));
    if (!due.next)
        //: A move on a rod that has no work now: %1 the place to work now ("tens").
        return tr("not that rod: %1 now").arg(placeOf_(step.rod));
    if (judgement.verdict == lesson::Verdict::WrongBead && due.next->rod == pressedRod)
        //: A wrong bead on the rod to work, at most 8 words: %1 the bead that was due ("press
        //: the third bead").
        return tr("not that bead: %1").arg(press(due.next->row));
    //: A move on another rod than the one due, at most 8 words: %1 that rod's place ("tens"),
    //: %2 the bead that was due there ("press the third bead").
    return tr("not that rod: %1: %2").arg(placeOf_(due.next->rod), press(due.next->row));
}

QString LessonWords::setting(const lesson::Placement& placement, const lesson::Digits& frame,
                             const QString& reading) const {
    const lesson::Digits& start = placement.start;
    // The first number's rods, from its highest digit to the last rod.
    QStringList rods;
    for (int rod = lesson::firstNumberRod(placement); rod < lesson::kRods; ++rod)
        //: A rod and the digit to set on it, in a list: %1 its place ("tens"), %2 the digit.
        rods << tr("%1 %2").arg(placeOf_(rod), count(start[static_cast<std::size_t>(rod)]));
    std::uint64_t a = 0;
    for (const std::uint8_t d : start)
        a = a * 10 + d;
    const QString number = LessonWords::number(a, placement.decimals);
    const QString list = QLocale().createSeparatedList(rods);
    const bool clear =
        std::all_of(frame.begin(), frame.end(), [](std::uint8_t d) { return d == 0; });
    if (clear)
        //: The hint while the first number is set: %1 the number, %2 its digits on their rods
        //: ("hundreds 3, tens 5 and ones 8").
        return tr("set %1: %2").arg(number, list);
    //: The hint while the first number is set and the frame shows another: %1 what it reads,
    //: %2 the number to set, %3 its digits on their rods.
    return tr("reads %1; set %2: %3").arg(reading, number, list);
}

QString LessonWords::result(const lesson::Session& session) {
    const lesson::Placement& p = session.placement();
    QString value = number(p.resultValue, p.decimals);
    if (p.remainder != 0)
        //: The result of a division with a remainder: %1 the quotient, %2 the remainder.
        value = tr("%1 remainder %2").arg(value, number(p.remainder, 0));
    if (session.slipped())
        //: The frame shows the result after a slip (a wrong move, a digit key): %1 the number,
        //: %2 the exercises done without a slip, %3 the exercises done in this lesson.
        return tr("%1, the result; %2 of %3 right")
            .arg(value, count(session.right()), count(session.done()));
    //: The frame shows the result: %1 the number, %2 the exercises done without a wrong move,
    //: %3 the exercises done in this lesson ("825, right, 4 of 5").
    return tr("%1, right, %2 of %3").arg(value, count(session.right()), count(session.done()));
}

QString LessonWords::withNextKey(const QString& said) {
    //: Said after a result: %1 the result and score, then the key for the next exercise.
    return tr("%1; N for the next").arg(said);
}

} // namespace tovrin::app
