<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ExerciseText</name>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <extracomment>%n the most decimal places an exercise may hold (14).</extracomment>
        <translation>
            <numerusform>小数は%n桁までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding or taking away 0 moves no bead: the second number must not be 0.</source>
        <extracomment>The teacher&apos;s own exercise adds or takes away 0.</extracomment>
        <translation>0を足したり引いたりしても珠は動きません。二つ目の数は0以外にしてください。</translation>
    </message>
    <message>
        <source>The lessons multiply and divide whole numbers only.</source>
        <extracomment>The teacher&apos;s own exercise multiplies or divides a number with decimal places.</extracomment>
        <translation>レッスンのかけ算とわり算は整数だけです。</translation>
    </message>
    <message>
        <source>Multiplying by 0 moves no bead: both numbers must be more than 0.</source>
        <extracomment>The teacher&apos;s own exercise multiplies by 0, or multiplies 0.</extracomment>
        <translation>0をかけても珠は動きません。どちらの数も0より大きくしてください。</translation>
    </message>
    <message>
        <source>No number can be divided by 0.</source>
        <extracomment>The teacher&apos;s own exercise divides by 0.</extracomment>
        <translation>0でわることはできません。</translation>
    </message>
    <message>
        <source>The lessons divide by numbers of one or two digits.</source>
        <extracomment>The teacher&apos;s own exercise divides by a number of three digits or more.</extracomment>
        <translation>レッスンのわり算は1桁か2桁の数でわります。</translation>
    </message>
    <message>
        <source>The number divided must not be smaller than the one it is divided by.</source>
        <extracomment>The teacher&apos;s own exercise divides a number by a larger one: the quotient is 0 and there is nothing to work.</extracomment>
        <translation>わられる数は、わる数より小さくてはいけません。</translation>
    </message>
    <message>
        <source>The numbers are too long to lay out on the 15 rods with room between them.</source>
        <extracomment>The teacher&apos;s own exercise multiplies or divides numbers too long for the 15 rods, with the empty rods the method needs between them.</extracomment>
        <translation>数が長すぎて、間をあけて15桁に置けません。</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>upper</source>
        <extracomment>The bead above the beam, worth five. One short word: a screen reader says it at each move.</extracomment>
        <translation>五玉</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>The lower bead nearest the beam, worth one. One short word.</extracomment>
        <translation>一つ目</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>The second lower bead from the beam. One short word.</extracomment>
        <translation>二つ目</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>The third lower bead from the beam. One short word.</extracomment>
        <translation>三つ目</translation>
    </message>
    <message>
        <source>fourth</source>
        <extracomment>The fourth lower bead, the lowest. One short word.</extracomment>
        <translation>四つ目</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod as a screen reader names it: %1 its place (&quot;tens&quot;), %2 its digit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Counting frame, reads %1</source>
        <translation>そろばん、%1</translation>
    </message>
    <message>
        <source>R reads the number</source>
        <extracomment>Said once, on the first arrival at the counting frame: the key that reads the whole number. At most six words.</extracomment>
        <translation>Rキーで数を読み上げます</translation>
    </message>
    <message>
        <source>One</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>%1, counted</source>
        <extracomment>A bead that counts, moved to the beam, as a screen reader names it: %1 the bead (&quot;second&quot;). In a pupil&apos;s words, never a word that means &quot;selected&quot;. Short: it is said at each move.</extracomment>
        <translation>%1、入っている</translation>
    </message>
</context>
<context>
    <name>LessonWords</name>
    <message>
        <source>%1 plus %2</source>
        <extracomment>An exercise: %1 plus %2, as a teacher reads it out (&quot;358 plus 467&quot;).</extracomment>
        <translation>%1 足す %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>An exercise: %1 minus %2, as a teacher reads it out (&quot;1000 minus 1&quot;).</extracomment>
        <translation>%1 引く %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A lesson begins: %1 the task (&quot;358 plus 467&quot;), then what comes now.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: set %2</source>
        <extracomment>A lesson begins: %1 the task (&quot;358 plus 467&quot;), %2 the first number, which the learner sets on the frame first.</extracomment>
        <translation>%1。%2を置く</translation>
    </message>
    <message>
        <source>now plus %1</source>
        <extracomment>The first number stands on the frame: now %1 is added.</extracomment>
        <translation>次に%1を足す</translation>
    </message>
    <message>
        <source>now minus %1</source>
        <extracomment>The first number stands on the frame: now %1 is taken away.</extracomment>
        <translation>次に%1を引く</translation>
    </message>
    <message>
        <source>Level 1: direct moves</source>
        <extracomment>A lesson&apos;s level: one digit on one rod, the beads needed are free.</extracomment>
        <translation>レベル1：そのまま入れる・払う</translation>
    </message>
    <message>
        <source>Level 2: 5&apos;s complement</source>
        <extracomment>A lesson&apos;s level: the complement of 5 (&quot;5&apos;s friend&quot;: +4 is +5 -1). Use the school word of your language for the complement.</extracomment>
        <translation>レベル2：5の補数</translation>
    </message>
    <message>
        <source>Level 3: 10&apos;s complement</source>
        <extracomment>A lesson&apos;s level: the complement of 10 (&quot;10&apos;s friend&quot;: +8 is -2 and 1 carried to the left). Use the school word of your language.</extracomment>
        <translation>レベル3：10の補数</translation>
    </message>
    <message>
        <source>Level 4: both complements</source>
        <extracomment>A lesson&apos;s level: the complement of 10 with part of it done by the complement of 5.</extracomment>
        <translation>レベル4：5と10の補数</translation>
    </message>
    <message>
        <source>Level 5: two and three digits</source>
        <extracomment>A lesson&apos;s level: numbers of two and three digits, with carries and borrows.</extracomment>
        <translation>レベル5：2桁と3桁</translation>
    </message>
    <message>
        <source>Level 6: decimals</source>
        <extracomment>A lesson&apos;s level: numbers with decimal places.</extracomment>
        <translation>レベル6：小数</translation>
    </message>
    <message>
        <source>take away %1</source>
        <extracomment>What a press does on its rod: %1 taken away (one-beads taken from the beam).</extracomment>
        <translation>%1を払う</translation>
    </message>
    <message>
        <source>add %1</source>
        <extracomment>What a press does on its rod: %1 added (one-beads raised to the beam).</extracomment>
        <translation>%1を入れる</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>G on the bead it goes to: %1 the rod (&quot;tens 5&quot;), %2 the bead (&quot;third&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>The step of a hint: %1 the digit added on this rod.</extracomment>
        <translation>%1を足す</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>The step of a hint: %1 the digit taken away on this rod.</extracomment>
        <translation>%1を引く</translation>
    </message>
    <message>
        <source>not yet: %1 first</source>
        <extracomment>A move on a later digit&apos;s rod: %1 the place to work first (&quot;hundreds&quot;).</extracomment>
        <translation>まだです。先に%1</translation>
    </message>
    <message>
        <source>not that rod: %1 now</source>
        <extracomment>A move on a rod that has no work now: %1 the place to work now (&quot;tens&quot;).</extracomment>
        <translation>その桁ではありません。今は%1</translation>
    </message>
    <message>
        <source>%1, right, %2 of %3</source>
        <extracomment>The frame shows the result: %1 the number, %2 the exercises done without a wrong move, %3 the exercises done in this lesson (&quot;825, right, 4 of 5&quot;).</extracomment>
        <translation>%1、正解、%3問中%2問</translation>
    </message>
    <message>
        <source>Type an exercise, such as 358 + 467.</source>
        <extracomment>The teacher&apos;s own exercise was left empty.</extracomment>
        <translation>358 + 467 のように問題を入力してください。</translation>
    </message>
    <message>
        <source>Put + or - between the two numbers.</source>
        <translation>二つの数の間に + か - を入れてください。</translation>
    </message>
    <message>
        <source>Only two numbers, with one + or - between them.</source>
        <translation>数は二つだけで、間に + か - を一つ入れてください。</translation>
    </message>
    <message>
        <source>A number is missing before or after the sign.</source>
        <translation>記号の前か後ろに数がありません。</translation>
    </message>
    <message>
        <source>Each number holds only digits and at most one decimal sign (%1).</source>
        <extracomment>%1 the decimal sign of the user&apos;s language.</extracomment>
        <translation>数に使えるのは数字と小数点（%1）一つだけです。</translation>
    </message>
    <message>
        <source>The numbers and the result must fit on the 15 rods.</source>
        <translation>数と答えは15桁に収まる必要があります。</translation>
    </message>
    <message>
        <source>The number taken away must not be larger than the first.</source>
        <translation>引く数は最初の数より大きくできません。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The lesson&apos;s line in the window: %1 the task, %2 the last thing said.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Your own exercise</source>
        <extracomment>The title of the dialog for the teacher&apos;s own exercise.</extracomment>
        <translation>自分の問題</translation>
    </message>
    <message>
        <source>An exercise, such as %1 or %2:</source>
        <extracomment>%1 and %2 two examples of exercises.</extracomment>
        <translation>問題（例：%1、%2）：</translation>
    </message>
    <message>
        <source>off the plan: Ctrl+Z takes back</source>
        <extracomment>A move made while the frame is off the plan, and the hint then.</extracomment>
        <translation>手順から外れました。Ctrl+Zで戻す</translation>
    </message>
    <message>
        <source>nothing to take back</source>
        <extracomment>Ctrl+Z with no move of this exercise left to take back.</extracomment>
        <translation>戻すものはありません</translation>
    </message>
    <message>
        <source>back: %1 %2</source>
        <extracomment>A move taken back: %1 the rod&apos;s place, %2 its digit now (&quot;back: tens 5&quot;).</extracomment>
        <translation>戻しました：%1 %2</translation>
    </message>
    <message>
        <source>finish this one first</source>
        <extracomment>N, or the Next button, before the exercise is done.</extracomment>
        <translation>先にこの問題を終えてください</translation>
    </message>
    <message>
        <source>lesson ended</source>
        <extracomment>Said when the lesson ends: by the learner, or by Clear.</extracomment>
        <translation>レッスン終了</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The menu&apos;s command for the next move.</extracomment>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Next exercise</source>
        <extracomment>The menu&apos;s command for a new exercise.</extracomment>
        <translation>次の問題</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>The menu&apos;s command that takes back the last move.</extracomment>
        <translation>戻す</translation>
    </message>
    <message>
        <source>End lesson</source>
        <extracomment>The menu&apos;s command that ends the lesson.</extracomment>
        <translation>レッスンを終える</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>足し算</translation>
    </message>
    <message>
        <source>Taking away</source>
        <translation>引き算</translation>
    </message>
    <message>
        <source>Your own exercise…</source>
        <extracomment>The menu&apos;s command that asks for the teacher&apos;s own exercise.</extracomment>
        <translation>自分の問題…</translation>
    </message>
    <message>
        <source>not that bead: %1</source>
        <extracomment>A wrong bead on the rod to work, at most 8 words: %1 the bead that was due (&quot;press the third bead&quot;).</extracomment>
        <translation>その珠ではありません：%1</translation>
    </message>
    <message>
        <source>%1. H for a hint</source>
        <extracomment>Said once a run, where the work of the first exercise begins: %1 what the lesson says there (&quot;now plus 467&quot; once the first number is set, or &quot;0 plus 467: now plus 467&quot; where it stands from the start), then the key that gives the next move.</extracomment>
        <translation>%1。Hでヒント</translation>
    </message>
    <message>
        <source>plus %1, 5&apos;s complement</source>
        <extracomment>The step of a hint: %1 the digit added by the complement of 5 (&quot;5&apos;s friend&quot;); use the school word.</extracomment>
        <translation>%1を足す、5の補数</translation>
    </message>
    <message>
        <source>minus %1, 5&apos;s complement</source>
        <extracomment>The step of a hint: %1 the digit taken away by the complement of 5.</extracomment>
        <translation>%1を引く、5の補数</translation>
    </message>
    <message>
        <source>plus %1, 10&apos;s complement</source>
        <extracomment>The step of a hint: %1 the digit added by the complement of 10 (&quot;10&apos;s friend&quot;); use the school word.</extracomment>
        <translation>%1を足す、10の補数</translation>
    </message>
    <message>
        <source>minus %1, 10&apos;s complement</source>
        <extracomment>The step of a hint: %1 the digit taken away by the complement of 10.</extracomment>
        <translation>%1を引く、10の補数</translation>
    </message>
    <message>
        <source>plus %1, both complements</source>
        <extracomment>The step of a hint: %1 the digit added by the complement of 10 with a part done by the complement of 5.</extracomment>
        <translation>%1を足す、5と10の補数</translation>
    </message>
    <message>
        <source>minus %1, both complements</source>
        <extracomment>The step of a hint: %1 the digit taken away by the complement of 10 with a part done by the complement of 5.</extracomment>
        <translation>%1を引く、5と10の補数</translation>
    </message>
    <message>
        <source>back on the plan</source>
        <extracomment>A move that puts the frame back where the plan goes on.</extracomment>
        <translation>手順に戻りました</translation>
    </message>
    <message>
        <source>Preset is no bead move: Ctrl+Z takes it back</source>
        <extracomment>A Preset while the learner works the exercise with the beads.</extracomment>
        <translation>置数は珠の操作ではありません。Ctrl+Zで戻す</translation>
    </message>
    <message>
        <source>a digit key is no bead move: Ctrl+Z takes it back</source>
        <extracomment>A digit key while the learner works the exercise with the beads.</extracomment>
        <translation>数字キーは珠の操作ではありません。Ctrl+Zで戻す</translation>
    </message>
    <message numerus="yes">
        <source>the lesson keeps %n decimal place(s)</source>
        <extracomment>The learner tried to change the decimal places during a lesson: %n the lesson&apos;s.</extracomment>
        <translation>
            <numerusform>レッスンは小数点以下%n桁のままです</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the result; %2 of %3 right</source>
        <extracomment>The frame shows the result after a slip (a wrong move, a digit key): %1 the number, %2 the exercises done without a slip, %3 the exercises done in this lesson.</extracomment>
        <translation>%1、答え。%3問中%2問正解</translation>
    </message>
    <message>
        <source>%1; N for the next</source>
        <extracomment>Said after a result: %1 the result and score, then the key for the next exercise.</extracomment>
        <translation>%1。Nで次へ</translation>
    </message>
    <message>
        <source>back: reads %1</source>
        <extracomment>A change of several rods taken back (a Preset): %1 what the frame reads now.</extracomment>
        <translation>戻しました：%1</translation>
    </message>
    <message>
        <source>%1. G goes to its bead</source>
        <extracomment>Said once a run, after the first hint: %1 the hint, then the key that takes the cursor to the bead it names (the same letter as the key itself).</extracomment>
        <translation>%1。Gでその珠へ</translation>
    </message>
    <message>
        <source>press the %1 bead</source>
        <extracomment>The bead to press: %1 the bead as the keyboard cursor names it (&quot;third&quot;, &quot;upper&quot;); make it agree with that word.</extracomment>
        <translation>%1を押す</translation>
    </message>
    <message>
        <source>carry 1, 5&apos;s complement</source>
        <extracomment>A hint&apos;s step on the rod a carry goes to, which takes the 1 by the complement of 5 (4 + 1 is +5 -4); the school words.</extracomment>
        <translation>1繰り上げ、5の補数</translation>
    </message>
    <message>
        <source>carry 1, 10&apos;s complement</source>
        <extracomment>A hint&apos;s step on a rod showing 9 that a carry reaches: it becomes 0 and passes the 1 on, by the complement of 10.</extracomment>
        <translation>1繰り上げ、10の補数</translation>
    </message>
    <message>
        <source>carry 1</source>
        <extracomment>A hint&apos;s step on the rod the 1 of a complement of 10 is carried to.</extracomment>
        <translation>1繰り上げ</translation>
    </message>
    <message>
        <source>borrow 1, 5&apos;s complement</source>
        <extracomment>A hint&apos;s step on the rod a borrow takes its 1 from, by the complement of 5 (5 - 1 is -5 +4); the school words.</extracomment>
        <translation>1借りる、5の補数</translation>
    </message>
    <message>
        <source>borrow 1, 10&apos;s complement</source>
        <extracomment>A hint&apos;s step on a rod showing 0 that a borrow passes through: it becomes 9 and passes the borrow on, by the complement of 10.</extracomment>
        <translation>1借りる、10の補数</translation>
    </message>
    <message>
        <source>borrow 1</source>
        <extracomment>A hint&apos;s step on the rod the 1 of a complement of 10 is borrowed from.</extracomment>
        <translation>1借りる</translation>
    </message>
    <message>
        <source>%1: %2: %3: %4</source>
        <extracomment>A hint, at most 12 words: %1 the place of the rod to press (&quot;tens&quot;), %2 the step (&quot;plus 6, 10&apos;s complement&quot;, &quot;carry 1&quot;), %3 the bead to press (&quot;press the third bead&quot;), %4 what the press does on that rod (&quot;take away 2&quot;).</extracomment>
        <translation>%1：%2：%3：%4</translation>
    </message>
    <message>
        <source>not that rod: %1: %2</source>
        <extracomment>A move on another rod than the one due, at most 8 words: %1 that rod&apos;s place (&quot;tens&quot;), %2 the bead that was due there (&quot;press the third bead&quot;).</extracomment>
        <translation>その桁ではありません。%1：%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod and the digit to set on it, in a list: %1 its place (&quot;tens&quot;), %2 the digit.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <extracomment>The hint while the first number is set: %1 the number, %2 its digits on their rods (&quot;hundreds 3, tens 5 and ones 8&quot;).</extracomment>
        <translation>%1を置く：%2</translation>
    </message>
    <message>
        <source>reads %1; set %2: %3</source>
        <extracomment>The hint while the first number is set and the frame shows another: %1 what it reads, %2 the number to set, %3 its digits on their rods.</extracomment>
        <translation>%1になっています。%2を置く：%3</translation>
    </message>
    <message>
        <source>H</source>
        <comment>key</comment>
        <extracomment>The key for a hint: one letter, the first of the word for a hint where it can be, the same as in &quot;H for a hint&quot;; not R, G&apos;s or N&apos;s letter.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>Go to the bead</source>
        <extracomment>The menu&apos;s command that takes the cursor to the bead of the next move.</extracomment>
        <translation>珠へ移動</translation>
    </message>
    <message>
        <source>G</source>
        <comment>key</comment>
        <extracomment>The key that takes the cursor to the next move&apos;s bead: one letter, the same as in &quot;G goes to its bead&quot;; not R, H&apos;s or N&apos;s letter.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>N</source>
        <comment>key</comment>
        <extracomment>The key for the next exercise: one letter, the same as in &quot;N for the next&quot;; not R, H&apos;s or G&apos;s letter.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>off the plan: take back</source>
        <extracomment>The lesson&apos;s line, beside its buttons, after a move made while the frame is off the plan.</extracomment>
        <translation>手順から外れました。戻してください</translation>
    </message>
    <message>
        <source>Preset is no bead move</source>
        <extracomment>The lesson&apos;s line, beside its buttons: a Preset while the learner works the beads.</extracomment>
        <translation>置数は珠の操作ではありません</translation>
    </message>
    <message>
        <source>a digit key is no bead move</source>
        <extracomment>The lesson&apos;s line, beside its buttons: a digit key while the learner works the beads.</extracomment>
        <translation>数字キーは珠の操作ではありません</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <extracomment>An exercise as the lesson&apos;s line and the window&apos;s title show it, in figures.</extracomment>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 − %2</source>
        <extracomment>An exercise as the lesson&apos;s line and the window&apos;s title show it, in figures; the minus sign.</extracomment>
        <translation>%1 − %2</translation>
    </message>
    <message>
        <source>set %1</source>
        <extracomment>The lesson&apos;s line at the start, after the task in figures: the first number to set.</extracomment>
        <translation>%1を置く</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>An exercise: %1 times %2, as a teacher reads it out (&quot;57 times 6&quot;).</extracomment>
        <translation>%1かける%2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>An exercise: %1 divided by %2, as a teacher reads it out (&quot;927 divided by 3&quot;).</extracomment>
        <translation>%1わる%2</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>An exercise as the lesson&apos;s line and the window&apos;s title show it, in figures; the sign your schools write for multiplying.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 ÷ %2</source>
        <extracomment>An exercise as the lesson&apos;s line and the window&apos;s title show it, in figures; the sign your schools write for dividing (÷, or : as in Brazil and Germany).</extracomment>
        <translation>%1 ÷ %2</translation>
    </message>
    <message>
        <source>Level 7: multiplying by one digit</source>
        <extracomment>A lesson&apos;s level: numbers of two and three digits times a one-digit number.</extracomment>
        <translation>レベル7：1桁のかけ算</translation>
    </message>
    <message>
        <source>Level 8: multiplying by two digits</source>
        <extracomment>A lesson&apos;s level: numbers of two and three digits times a two-digit number.</extracomment>
        <translation>レベル8：2桁のかけ算</translation>
    </message>
    <message>
        <source>Level 9: dividing by one digit</source>
        <extracomment>A lesson&apos;s level: dividing by a one-digit number, with no remainder.</extracomment>
        <translation>レベル9：1桁でわるわり算</translation>
    </message>
    <message>
        <source>Level 10: dividing by two digits</source>
        <extracomment>A lesson&apos;s level: dividing by a two-digit number, with no remainder; some trial digits of the quotient must be revised.</extracomment>
        <translation>レベル10：2桁でわるわり算</translation>
    </message>
    <message>
        <source>Level 11: dividing with a remainder</source>
        <extracomment>A lesson&apos;s level: dividing with a remainder.</extracomment>
        <translation>レベル11：あまりのあるわり算</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>The result of a division with a remainder: %1 the quotient, %2 the remainder.</extracomment>
        <translation>%1あまり%2</translation>
    </message>
    <message>
        <source>%1 on the left, %2 in the middle: the product grows on the right</source>
        <extracomment>Both numbers stand on the frame, laid out by the lesson, as a teacher says it once: %1 the multiplier, on the leftmost rods, %2 the multiplicand, in the middle; the product grows on the rightmost rods.</extracomment>
        <translation>左に%1、中ほどに%2。積は右にできます</translation>
    </message>
    <message>
        <source>%1 on the left, %2 on the right: the quotient grows left of it</source>
        <extracomment>Both numbers stand on the frame, laid out by the lesson, as a teacher says it once: %1 the divisor, on the leftmost rods, %2 the dividend, on the rightmost; the quotient grows on the rods left of the dividend.</extracomment>
        <translation>左に%1、右に%2。商はその左にできます</translation>
    </message>
    <message>
        <source>%1 times %2, %3, on the two rods right of the %1</source>
        <extracomment>A fact of a multiplication, at most 12 words: %1 the multiplicand&apos;s digit, %2 the multiplier&apos;s, %3 their product as two digits (&quot;06&quot;), added on the two rods right of the multiplicand&apos;s digit.</extracomment>
        <translation>%1かける%2は%3。%1の右の二つの桁に</translation>
    </message>
    <message>
        <source>%1 times %2, %3, one rod further right</source>
        <extracomment>A fact of a multiplication with the multiplier&apos;s second digit: %1 the multiplicand&apos;s digit, %2 the multiplier&apos;s, %3 their product as two digits, added one rod further right than the fact before.</extracomment>
        <translation>%1かける%2は%3。一つ右の桁に</translation>
    </message>
    <message>
        <source>clear the %1 on %2</source>
        <extracomment>A multiplicand digit whose facts are all added is taken off its rod: %1 the digit, %2 its rod&apos;s place (&quot;hundreds&quot;).</extracomment>
        <translation>%2の%1を払う</translation>
    </message>
    <message>
        <source>try %1 divided by %2, %3: set %3 on %4</source>
        <extracomment>The trial digit of a quotient, at most 12 words: %1 the two digits right of its rod, %2 the divisor&apos;s first digit, %3 the trial digit, %4 its rod&apos;s place.</extracomment>
        <translation>%1わる%2で%3を立てる。%4に%3を置く</translation>
    </message>
    <message>
        <source>try %1: set it on %2</source>
        <extracomment>The trial digit of a quotient where the division gives more than a rod holds: %1 the digit, 9, %2 its rod&apos;s place.</extracomment>
        <translation>%1を立てる。%2に置く</translation>
    </message>
    <message>
        <source>take away %1 times %2, %3, right of the %1</source>
        <extracomment>A product of a division taken away, at most 12 words: %1 the quotient&apos;s digit, %2 the divisor&apos;s digit, %3 their product as two digits, taken from the two rods right of the quotient&apos;s digit.</extracomment>
        <translation>%1かける%2の%3を%1の右から引く</translation>
    </message>
    <message>
        <source>take away %1 times %2, %3, one rod further right</source>
        <extracomment>A product of a division with the divisor&apos;s second digit: %1 the quotient&apos;s digit, %2 the divisor&apos;s, %3 their product as two digits, taken one rod further right than the one before.</extracomment>
        <translation>%1かける%2の%3を一つ右の桁から引く</translation>
    </message>
    <message>
        <source>%1 times %2 is too big: %3, not %1</source>
        <extracomment>A trial digit too big, at most 12 words: %1 the digit tried, %2 the divisor&apos;s digit whose product would not come off the rods, %3 the digit now.</extracomment>
        <translation>%1かける%2は大きすぎます。%1ではなく%3</translation>
    </message>
    <message>
        <source>%1 times %2 is too big: %3, not %1; add back %4</source>
        <extracomment>A trial digit too big, said as one revision, at most 12 words: %1 the digit tried, %2 the divisor&apos;s digit whose product would not come off the rods, %3 the digit now, %4 what was taken for it so far, added back next (&quot;02&quot;).</extracomment>
        <translation>%1かける%2は大きすぎます。%1ではなく%3。%4をもどす</translation>
    </message>
    <message>
        <source>add back %1, right of the %2</source>
        <extracomment>After a trial digit is lowered, what was taken for it is added back: %1 that number (&quot;02&quot;), %2 the quotient&apos;s digit, on the rods right of which it goes.</extracomment>
        <translation>%2の右に%1をもどす</translation>
    </message>
    <message>
        <source>too small: %1, not %2; then take %3 once more</source>
        <extracomment>A trial digit too small, said as one revision: %1 the digit now, %2 the digit tried, %3 the divisor, taken once more next.</extracomment>
        <translation>小さすぎます。%2ではなく%1。もう一度%3を引く</translation>
    </message>
    <message>
        <source>take away %1 once more</source>
        <extracomment>The divisor taken away once more after the trial digit is raised: %1 the divisor.</extracomment>
        <translation>もう一度%1を引く</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>A hint on a rod whose place takes several words (&quot;ten thousands&quot;), without what the press does, so that it keeps to 12 words: %1 the place, %2 the step, %3 the bead to press.</extracomment>
        <translation>%1：%2：%3</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>R in a lesson of multiplying: the multiplier and the number it shows.</extracomment>
        <translation>かける数%1</translation>
    </message>
    <message>
        <source>multiplicand %1</source>
        <extracomment>R in a lesson of multiplying: the multiplicand&apos;s digits not yet worked.</extracomment>
        <translation>かけられる数%1</translation>
    </message>
    <message>
        <source>product %1</source>
        <extracomment>R in a lesson of multiplying: the product so far.</extracomment>
        <translation>積%1</translation>
    </message>
    <message>
        <source>divisor %1</source>
        <extracomment>R in a lesson of dividing: the divisor.</extracomment>
        <translation>わる数%1</translation>
    </message>
    <message>
        <source>dividend %1</source>
        <extracomment>R in a lesson of dividing: what is left of the dividend.</extracomment>
        <translation>わられる数%1</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <extracomment>R in a lesson of dividing: the quotient so far.</extracomment>
        <translation>商%1</translation>
    </message>
    <message>
        <source>remainder %1</source>
        <extracomment>R in a lesson of dividing, once done: the remainder.</extracomment>
        <translation>あまり%1</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation>千</translation>
    </message>
    <message>
        <source>Million</source>
        <translation>百万</translation>
    </message>
    <message>
        <source>Billion</source>
        <translation>十億</translation>
    </message>
    <message>
        <source>Trillion</source>
        <translation>兆</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>ones</source>
        <translation>一の位</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>十の位</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>百の位</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>千の位</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>万の位</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>十万の位</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>百万の位</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>千万の位</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>億の位</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>十億の位</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>百億の位</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>千億の位</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>兆の位</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>十兆の位</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>百兆の位</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>小数第一位</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>小数第二位</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>小数第三位</translation>
    </message>
    <message>
        <source>ten thousandths</source>
        <translation>小数第四位</translation>
    </message>
    <message>
        <source>hundred thousandths</source>
        <translation>小数第五位</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>小数第六位</translation>
    </message>
    <message>
        <source>ten millionths</source>
        <translation>小数第七位</translation>
    </message>
    <message>
        <source>hundred millionths</source>
        <translation>小数第八位</translation>
    </message>
    <message>
        <source>billionths</source>
        <translation>小数第九位</translation>
    </message>
    <message>
        <source>ten billionths</source>
        <translation>小数第十位</translation>
    </message>
    <message>
        <source>hundred billionths</source>
        <translation>小数第十一位</translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation>小数第十二位</translation>
    </message>
    <message>
        <source>ten trillionths</source>
        <translation>小数第十三位</translation>
    </message>
    <message>
        <source>hundred trillionths</source>
        <translation>小数第十四位</translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation>小数第十五位</translation>
    </message>
</context>
<context>
    <name>tovrin::Narrator</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What happened and a lesson&apos;s word on it: %1 what happened (&quot;tens 3&quot;), %2 the word (&quot;not yet: hundreds first&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>tovrin::app::LessonBar</name>
    <message>
        <source>Hide the digits</source>
        <extracomment>The lesson&apos;s setting, a check box below the frame: while it is checked, the digit boxes above the rods are hidden during lessons, so that the learner reads the number from the beads.</extracomment>
        <translation>数字を隠す</translation>
    </message>
    <message>
        <source>Hides the digit boxes during lessons, so that the number is read from the beads.</source>
        <extracomment>The tooltip of the check box &quot;Hide the digits&quot;.</extracomment>
        <translation>レッスン中は数字の欄を隠し、珠を見て数を読みます。</translation>
    </message>
    <message>
        <source>✓ %1</source>
        <extracomment>The lesson&apos;s line after a right move or result: %1 the line. The sign before it marks it right; a sign your learners know for right may take its place.</extracomment>
        <translation>◯ %1</translation>
    </message>
    <message>
        <source>✗ %1</source>
        <extracomment>The lesson&apos;s line after a wrong move: %1 the line. The sign before it marks it wrong; a sign your learners know for wrong may take its place.</extracomment>
        <translation>✕ %1</translation>
    </message>
</context>
<context>
    <name>tovrin::app::LessonMenu</name>
    <message>
        <source>Lessons</source>
        <extracomment>The frame&apos;s menu as a screen reader names it as it opens.</extracomment>
        <translation>レッスン</translation>
    </message>
    <message>
        <source>submenu</source>
        <extracomment>What a screen reader says of a level&apos;s entry in the frame&apos;s menu, after its name: it opens a submenu (adding, taking away).</extracomment>
        <translation>サブメニュー</translation>
    </message>
    <message>
        <source>%1, adding</source>
        <extracomment>The level last chosen, adding, as a screen reader hears it in the frame&apos;s menu: %1 the level (&quot;Level 3: 10&apos;s complement&quot;).</extracomment>
        <translation>%1、足し算</translation>
    </message>
    <message>
        <source>%1, taking away</source>
        <extracomment>The level last chosen, taking away, as a screen reader hears it in the frame&apos;s menu: %1 the level (&quot;Level 3: 10&apos;s complement&quot;).</extracomment>
        <translation>%1、引き算</translation>
    </message>
    <message>
        <source>Lessons menu, %1</source>
        <extracomment>The entry the frame&apos;s menu opens on, as a screen reader hears it as the menu opens: %1 the entry (&quot;Hint&quot;, &quot;Level 3: 10&apos;s complement, adding&quot;).</extracomment>
        <translation>レッスンメニュー、%1</translation>
    </message>
</context>
<context>
    <name>tovrin::app::frmTovrin</name>
    <message>
        <source>Dec Places</source>
        <extracomment>The caption beside the decimal-places list; it must fit its box.</extracomment>
        <translation>小数の桁数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <extracomment>The decimal-places list as a screen reader names it, in full.</extracomment>
        <translation>小数の桁数</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln decimal place(s)</source>
        <extracomment>Said after a Preset that changed the decimal places: %1 the number.</extracomment>
        <translation>
            <numerusform>%1、小数点以下%Ln桁</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame cleared, reads %1</source>
        <translation>ご破算にしました、%1</translation>
    </message>
    <message>
        <source>Set Decimal Point</source>
        <extracomment>The tooltip of the decimal-places list&apos;s caption.</extracomment>
        <translation>小数点の位置を決める</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ご破算にする</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音</translation>
    </message>
    <message>
        <source>Play Click Sound</source>
        <translation>クリック音を鳴らす</translation>
    </message>
    <message>
        <source>%1, reads %2</source>
        <extracomment>Said when the user chooses the decimal places: %1 their number, %2 what the frame then reads. At most five words.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Tovrin — %1</source>
        <translation>Tovrin — %1</translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source>Preset value</source>
        <translation>置く数</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>置数</translation>
    </message>
    <message>
        <source>Without decimal point, only 15 numbers allowed</source>
        <translation>小数点がない場合、入力できるのは15桁までです</translation>
    </message>
    <message>
        <source>Too Large</source>
        <translation>桁数が多すぎます</translation>
    </message>
    <message>
        <source>There is something wrong with your input</source>
        <translation>入力に誤りがあります</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>置く数</translation>
    </message>
    <message>
        <source>Load with preset value</source>
        <translation>入力した数をそろばんに置く</translation>
    </message>
    <message>
        <source>a space</source>
        <extracomment>A message names this character: a space between digits.</extracomment>
        <translation>空白</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character quoted in a message, as the language quotes: “%1”.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>One decimal sign only</source>
        <extracomment>Shown by the preset field, and said, when a second decimal sign is typed.</extracomment>
        <translation>小数点は一つだけです</translation>
    </message>
    <message>
        <source>Only 15 digits fit on the rods</source>
        <extracomment>The rods are 15: a number with a decimal sign and more digits.</extracomment>
        <translation>桁は15桁までです</translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <extracomment>What is wrong with a preset text: %1 a character, quoted or named.</extracomment>
        <translation>%1は数字ではありません</translation>
    </message>
    <message>
        <source>two decimal signs</source>
        <extracomment>What is wrong with a preset text that holds two decimal signs.</extracomment>
        <translation>小数点が二つあります</translation>
    </message>
    <message>
        <source>%1 stands only between groups of three digits; the decimal sign is %2</source>
        <extracomment>What is wrong with a preset text: %1 the group separator (quoted or &quot;a space&quot;) stands where it cannot separate groups of three digits; %2 the decimal sign of the user&apos;s language.</extracomment>
        <translation>%1は3桁ごとの区切りにだけ使えます。小数点は%2です</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message: %1 &quot;There is something wrong with your input&quot;, %2 what is wrong.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
</TS>
