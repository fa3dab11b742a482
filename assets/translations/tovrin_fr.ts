<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Frame</name>
    <message>
        <source>upper</source>
        <extracomment>The bead above the beam, worth five. One short word: a screen reader says it at each move.</extracomment>
        <translation>supérieure</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>The lower bead nearest the beam, worth one. One short word.</extracomment>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>The second lower bead from the beam. One short word.</extracomment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>The third lower bead from the beam. One short word.</extracomment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <extracomment>The fourth lower bead, the lowest. One short word.</extracomment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>Rod %1 reads %2</source>
        <translation>Tige %1 indique %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A rod as a screen reader names it: %1 its place (&quot;tens&quot;), %2 its digit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Counting frame, reads %1</source>
        <translation>Boulier, indique %1</translation>
    </message>
    <message>
        <source>R reads the number</source>
        <translation>R lit le nombre</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Séparateur des milliers</translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation>Séparateur des millions</translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation>Séparateur des milliards</translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation>Séparateur des billions</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Thousand</source>
        <translation>Mille</translation>
    </message>
    <message>
        <source>Million</source>
        <translation>Million</translation>
    </message>
    <message>
        <source>Billion</source>
        <translation>Milliard</translation>
    </message>
    <message>
        <source>Trillion</source>
        <translation>Billion</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>ones</source>
        <translation>unités</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dizaines</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centaines</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>unités de mille</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>dizaines de mille</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>centaines de mille</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>unités de millions</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>dizaines de millions</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>centaines de millions</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>unités de milliards</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>dizaines de milliards</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>centaines de milliards</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>unités de billions</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>dizaines de billions</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>centaines de billions</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>dixièmes</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>centièmes</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>millièmes</translation>
    </message>
    <message>
        <source>ten thousandths</source>
        <translation>dix millièmes</translation>
    </message>
    <message>
        <source>hundred thousandths</source>
        <translation>cent millièmes</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>millionièmes</translation>
    </message>
    <message>
        <source>ten millionths</source>
        <translation>dix millionièmes</translation>
    </message>
    <message>
        <source>hundred millionths</source>
        <translation>cent millionièmes</translation>
    </message>
    <message>
        <source>billionths</source>
        <translation>milliardièmes</translation>
    </message>
    <message>
        <source>ten billionths</source>
        <translation>dix milliardièmes</translation>
    </message>
    <message>
        <source>hundred billionths</source>
        <translation>cent milliardièmes</translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation>billionièmes</translation>
    </message>
    <message>
        <source>ten trillionths</source>
        <translation>dix billionièmes</translation>
    </message>
    <message>
        <source>hundred trillionths</source>
        <translation>cent billionièmes</translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation>billiardièmes</translation>
    </message>
</context>
<context>
    <name>tovrin::app::frmTovrin</name>
    <message>
        <source>Dec Places</source>
        <extracomment>The caption beside the decimal-places list; it must fit its box.</extracomment>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <extracomment>The decimal-places list as a screen reader names it, in full.</extracomment>
        <translation>Nombre de décimales</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln decimal place(s)</source>
        <extracomment>Said after a Preset that changed the decimal places: %1 the number.</extracomment>
        <translation>
            <numerusform>%1, %Ln décimale</numerusform>
            <numerusform>%1, %Ln décimales</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame cleared, reads %1</source>
        <translation>Boulier remis à zéro, indique %1</translation>
    </message>
    <message>
        <source>Set Decimal Point</source>
        <extracomment>The tooltip of the decimal-places list&apos;s caption.</extracomment>
        <translation>Choisir le nombre de décimales</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play Click Sound</source>
        <translation>Jouer le son du clic</translation>
    </message>
</context>
<context>
    <name>tovrin::entry::PresetEntry</name>
    <message>
        <source>Preset value</source>
        <translation>Valeur à poser</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Poser</translation>
    </message>
    <message>
        <source>Without decimal point, only 15 numbers allowed</source>
        <translation>Sans virgule, le nombre ne peut avoir que 15 chiffres</translation>
    </message>
    <message>
        <source>Too Large</source>
        <translation>Trop grand</translation>
    </message>
    <message>
        <source>There is something wrong with your input</source>
        <translation>Il y a une erreur dans la saisie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valeur à poser</translation>
    </message>
    <message>
        <source>Load with preset value</source>
        <translation>Poser cette valeur sur le boulier</translation>
    </message>
</context>
</TS>
