<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Frame</name>
    <message>
        <source> Five </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Four </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Three </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> One </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Two </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The bead above the beam, worth five. One short word: a screen reader says it at each move.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>The lower bead nearest the beam, worth one. One short word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>The second lower bead from the beam. One short word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>The third lower bead from the beam. One short word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <extracomment>The fourth lower bead, the lowest. One short word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rod %1 reads %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod as a screen reader names it: %1 its place (&quot;tens&quot;), %2 its digit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting frame, reads %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R reads the number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source> Decimal </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Thousand </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Million </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Billion </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Trillion </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten trillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred trillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tovrin::app::frmTovrin</name>
    <message>
        <source>Dec Places</source>
        <extracomment>The caption beside the decimal-places list; it must fit its box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Set Decimal Point </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Play Click Sound </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal places</source>
        <extracomment>The decimal-places list as a screen reader names it, in full.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln decimal place(s)</source>
        <extracomment>Said after a Preset that changed the decimal places: %1 the number.</extracomment>
        <translation>
            <numerusform>%1, %Ln decimal place</numerusform>
            <numerusform>%1, %Ln decimal places</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame cleared, reads %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source> Preset Value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Load with preset value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without decimal point, only 15 numbers allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is something wrong with your input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a space</source>
        <extracomment>A message names this character: a space between digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A character quoted in a message, as the language quotes: “%1”.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One decimal sign only</source>
        <extracomment>Shown by the preset field, and said, when a second decimal sign is typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 15 digits fit on the rods</source>
        <extracomment>The rods are 15: a number with a decimal sign and more digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <extracomment>What is wrong with a preset text: %1 a character, quoted or named.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two decimal signs</source>
        <extracomment>What is wrong with a preset text that holds two decimal signs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands only between groups of three digits; the decimal sign is %2</source>
        <extracomment>What is wrong with a preset text: %1 the group separator (quoted or &quot;a space&quot;) stands where it cannot separate groups of three digits; %2 the decimal sign of the user&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message: %1 &quot;There is something wrong with your input&quot;, %2 what is wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
