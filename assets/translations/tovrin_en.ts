<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Frame</name>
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
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Million</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trillion</source>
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
        <source>Clear</source>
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
    <message>
        <source>Set Decimal Point</source>
        <extracomment>The tooltip of the decimal-places list&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Click Sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source>Preset value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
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
        <source>Preset Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load with preset value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
