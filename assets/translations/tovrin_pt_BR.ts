<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>primeira</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>The second lower bead from the beam. One short word.</extracomment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>The third lower bead from the beam. One short word.</extracomment>
        <translation>terceira</translation>
    </message>
    <message>
        <source>fourth</source>
        <extracomment>The fourth lower bead, the lowest. One short word.</extracomment>
        <translation>quarta</translation>
    </message>
    <message>
        <source>Rod %1 reads %2</source>
        <translation>Eixo %1 marca %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod as a screen reader names it: %1 its place (&quot;tens&quot;), %2 its digit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Counting frame, reads %1</source>
        <translation>Soroban, marca %1</translation>
    </message>
    <message>
        <source>R reads the number</source>
        <translation>R lê o número</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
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
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Separador de milhares</translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation>Separador de milhões</translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation>Separador de bilhões</translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation>Separador de trilhões</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation>Milhar</translation>
    </message>
    <message>
        <source>Million</source>
        <translation>Milhão</translation>
    </message>
    <message>
        <source>Billion</source>
        <translation>Bilhão</translation>
    </message>
    <message>
        <source>Trillion</source>
        <translation>Trilhão</translation>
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
        <translation>dezenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>unidades de milhar</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>dezenas de milhar</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>centenas de milhar</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>unidades de milhão</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>dezenas de milhão</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>centenas de milhão</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>unidades de bilhão</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>dezenas de bilhão</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>centenas de bilhão</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>unidades de trilhão</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>dezenas de trilhão</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>centenas de trilhão</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>décimos</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>centésimos</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>milésimos</translation>
    </message>
    <message>
        <source>ten thousandths</source>
        <translation>décimos de milésimo</translation>
    </message>
    <message>
        <source>hundred thousandths</source>
        <translation>centésimos de milésimo</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>milionésimos</translation>
    </message>
    <message>
        <source>ten millionths</source>
        <translation>décimos de milionésimo</translation>
    </message>
    <message>
        <source>hundred millionths</source>
        <translation>centésimos de milionésimo</translation>
    </message>
    <message>
        <source>billionths</source>
        <translation>bilionésimos</translation>
    </message>
    <message>
        <source>ten billionths</source>
        <translation>décimos de bilionésimo</translation>
    </message>
    <message>
        <source>hundred billionths</source>
        <translation>centésimos de bilionésimo</translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation>trilionésimos</translation>
    </message>
    <message>
        <source>ten trillionths</source>
        <translation>décimos de trilionésimo</translation>
    </message>
    <message>
        <source>hundred trillionths</source>
        <translation>centésimos de trilionésimo</translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation>quatrilionésimos</translation>
    </message>
</context>
<context>
    <name>tovrin::app::frmTovrin</name>
    <message>
        <source>Dec Places</source>
        <extracomment>The caption beside the decimal-places list; it must fit its box.</extracomment>
        <translation>Casas dec.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <extracomment>The decimal-places list as a screen reader names it, in full.</extracomment>
        <translation>Casas decimais</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln decimal place(s)</source>
        <extracomment>Said after a Preset that changed the decimal places: %1 the number.</extracomment>
        <translation>
            <numerusform>%1, casas decimais: %Ln</numerusform>
            <numerusform>%1, casas decimais: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame cleared, reads %1</source>
        <translation>Soroban zerado, marca %1</translation>
    </message>
    <message>
        <source>Set Decimal Point</source>
        <extracomment>The tooltip of the decimal-places list&apos;s caption.</extracomment>
        <translation>Definir as casas decimais</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play Click Sound</source>
        <translation>Tocar o som de clique</translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source>Preset value</source>
        <translation>Valor a registrar</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Without decimal point, only 15 numbers allowed</source>
        <translation>Sem vírgula decimal, são permitidos apenas 15 algarismos</translation>
    </message>
    <message>
        <source>Too Large</source>
        <translation>Grande demais</translation>
    </message>
    <message>
        <source>There is something wrong with your input</source>
        <translation>Há algo errado no valor digitado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valor a registrar</translation>
    </message>
    <message>
        <source>Load with preset value</source>
        <translation>Registrar este valor no soroban</translation>
    </message>
</context>
</TS>
