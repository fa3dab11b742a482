<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Frame</name>
    <message>
        <source>upper</source>
        <extracomment>The bead above the beam, worth five. One short word: a screen reader says it at each move.</extracomment>
        <translation>superior</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>The lower bead nearest the beam, worth one. One short word.</extracomment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>The second lower bead from the beam. One short word.</extracomment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>The third lower bead from the beam. One short word.</extracomment>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <extracomment>The fourth lower bead, the lowest. One short word.</extracomment>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>Rod %1 reads %2</source>
        <translation>Varilla %1 marca %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod as a screen reader names it: %1 its place (&quot;tens&quot;), %2 its digit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Counting frame, reads %1</source>
        <translation>Ábaco, marca %1</translation>
    </message>
    <message>
        <source>R reads the number</source>
        <translation>R lee el número</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Separador de millares</translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation>Separador de millones</translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation>Separador de miles de millones</translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation>Separador de billones</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation>Millar</translation>
    </message>
    <message>
        <source>Million</source>
        <translation>Millón</translation>
    </message>
    <message>
        <source>Billion</source>
        <translation>Mil millones</translation>
    </message>
    <message>
        <source>Trillion</source>
        <translation>Billón</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>ones</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>decenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>unidades de millar</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>decenas de millar</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>centenas de millar</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>unidades de millón</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>decenas de millón</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>centenas de millón</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>unidades de millar de millón</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>decenas de millar de millón</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>centenas de millar de millón</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>unidades de billón</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>decenas de billón</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>centenas de billón</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>décimas</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>centésimas</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>milésimas</translation>
    </message>
    <message>
        <source>ten thousandths</source>
        <translation>diezmilésimas</translation>
    </message>
    <message>
        <source>hundred thousandths</source>
        <translation>cienmilésimas</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>millonésimas</translation>
    </message>
    <message>
        <source>ten millionths</source>
        <translation>diezmillonésimas</translation>
    </message>
    <message>
        <source>hundred millionths</source>
        <translation>cienmillonésimas</translation>
    </message>
    <message>
        <source>billionths</source>
        <translation>milmillonésimas</translation>
    </message>
    <message>
        <source>ten billionths</source>
        <translation>diezmilmillonésimas</translation>
    </message>
    <message>
        <source>hundred billionths</source>
        <translation>cienmilmillonésimas</translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation>billonésimas</translation>
    </message>
    <message>
        <source>ten trillionths</source>
        <translation>diezbillonésimas</translation>
    </message>
    <message>
        <source>hundred trillionths</source>
        <translation>cienbillonésimas</translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation>milbillonésimas</translation>
    </message>
</context>
<context>
    <name>tovrin::app::frmTovrin</name>
    <message>
        <source>Dec Places</source>
        <extracomment>The caption beside the decimal-places list; it must fit its box.</extracomment>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <extracomment>The decimal-places list as a screen reader names it, in full.</extracomment>
        <translation>Decimales</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln decimal place(s)</source>
        <extracomment>Said after a Preset that changed the decimal places: %1 the number.</extracomment>
        <translation>
            <numerusform>%1, %Ln decimal</numerusform>
            <numerusform>%1, %Ln decimales</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame cleared, reads %1</source>
        <translation>Ábaco a cero, marca %1</translation>
    </message>
    <message>
        <source>Set Decimal Point</source>
        <extracomment>The tooltip of the decimal-places list&apos;s caption.</extracomment>
        <translation>Fijar el número de decimales</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play Click Sound</source>
        <translation>Reproducir el sonido de clic</translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source>Preset value</source>
        <translation>Valor para colocar</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>Without decimal point, only 15 numbers allowed</source>
        <translation>Sin separador decimal, solo se admiten 15 cifras</translation>
    </message>
    <message>
        <source>Too Large</source>
        <translation>Demasiado grande</translation>
    </message>
    <message>
        <source>There is something wrong with your input</source>
        <translation>Hay algún error en lo que se ha escrito</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valor para colocar</translation>
    </message>
    <message>
        <source>Load with preset value</source>
        <translation>Colocar este valor en el ábaco</translation>
    </message>
</context>
</TS>
