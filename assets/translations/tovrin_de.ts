<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Frame</name>
    <message>
        <source>upper</source>
        <extracomment>The bead above the beam, worth five. One short word: a screen reader says it at each move.</extracomment>
        <translation>obere</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>The lower bead nearest the beam, worth one. One short word.</extracomment>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>The second lower bead from the beam. One short word.</extracomment>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>The third lower bead from the beam. One short word.</extracomment>
        <translation>dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <extracomment>The fourth lower bead, the lowest. One short word.</extracomment>
        <translation>vierte</translation>
    </message>
    <message>
        <source>Rod %1 reads %2</source>
        <translation>Stab %1 zeigt %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod as a screen reader names it: %1 its place (&quot;tens&quot;), %2 its digit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Counting frame, reads %1</source>
        <translation>Abakus, zeigt %1</translation>
    </message>
    <message>
        <source>R reads the number</source>
        <translation>R liest die Zahl vor</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation>Millionentrennzeichen</translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation>Milliardentrennzeichen</translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation>Billionentrennzeichen</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>Million</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>Billion</source>
        <translation>Milliarden</translation>
    </message>
    <message>
        <source>Trillion</source>
        <translation>Billionen</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>ones</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>Zehntausender</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>Hunderttausender</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>Zehnmillionen</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>Hundertmillionen</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>Milliarden</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>Zehnmilliarden</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>Hundertmilliarden</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>Billionen</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>Zehnbillionen</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>Hundertbillionen</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>Zehntel</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>Hundertstel</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>Tausendstel</translation>
    </message>
    <message>
        <source>ten thousandths</source>
        <translation>Zehntausendstel</translation>
    </message>
    <message>
        <source>hundred thousandths</source>
        <translation>Hunderttausendstel</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>Millionstel</translation>
    </message>
    <message>
        <source>ten millionths</source>
        <translation>Zehnmillionstel</translation>
    </message>
    <message>
        <source>hundred millionths</source>
        <translation>Hundertmillionstel</translation>
    </message>
    <message>
        <source>billionths</source>
        <translation>Milliardstel</translation>
    </message>
    <message>
        <source>ten billionths</source>
        <translation>Zehnmilliardstel</translation>
    </message>
    <message>
        <source>hundred billionths</source>
        <translation>Hundertmilliardstel</translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation>Billionstel</translation>
    </message>
    <message>
        <source>ten trillionths</source>
        <translation>Zehnbillionstel</translation>
    </message>
    <message>
        <source>hundred trillionths</source>
        <translation>Hundertbillionstel</translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation>Billiardstel</translation>
    </message>
</context>
<context>
    <name>tovrin::app::frmTovrin</name>
    <message>
        <source>Dec Places</source>
        <extracomment>The caption beside the decimal-places list; it must fit its box.</extracomment>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <extracomment>The decimal-places list as a screen reader names it, in full.</extracomment>
        <translation>Dezimalstellen</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln decimal place(s)</source>
        <extracomment>Said after a Preset that changed the decimal places: %1 the number.</extracomment>
        <translation>
            <numerusform>%1, %Ln Dezimalstelle</numerusform>
            <numerusform>%1, %Ln Dezimalstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame cleared, reads %1</source>
        <translation>Abakus zurückgesetzt, zeigt %1</translation>
    </message>
    <message>
        <source>Set Decimal Point</source>
        <extracomment>The tooltip of the decimal-places list&apos;s caption.</extracomment>
        <translation>Anzahl der Dezimalstellen wählen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play Click Sound</source>
        <translation>Klickgeräusch abspielen</translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source>Preset value</source>
        <translation>Einzustellende Zahl</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Without decimal point, only 15 numbers allowed</source>
        <translation>Ohne Dezimalstellen sind höchstens 15 Ziffern erlaubt</translation>
    </message>
    <message>
        <source>Too Large</source>
        <translation>Zu groß</translation>
    </message>
    <message>
        <source>There is something wrong with your input</source>
        <translation>Mit der Eingabe stimmt etwas nicht</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Einzustellende Zahl</translation>
    </message>
    <message>
        <source>Load with preset value</source>
        <translation>Diese Zahl auf dem Abakus einstellen</translation>
    </message>
</context>
</TS>
