<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <source>Rod %1 reads %2</source>
        <translation>%1本目の桁は%2</translation>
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
</context>
<context>
    <name>Markers</name>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>千の桁区切り</translation>
    </message>
    <message>
        <source>Millions separator</source>
        <translation>百万の桁区切り</translation>
    </message>
    <message>
        <source>Billions separator</source>
        <translation>十億の桁区切り</translation>
    </message>
    <message>
        <source>Trillions separator</source>
        <translation>兆の桁区切り</translation>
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
</context>
</TS>
