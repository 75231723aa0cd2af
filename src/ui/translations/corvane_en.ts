<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BinChart</name>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>仪器</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>风罩</source>
        <translation>Windscreen</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>声阻抗</source>
        <translation>Impedance</translation>
    </message>
    <message>
        <source>湍流</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>风向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>V_S：标准化到 10 米的风速 (z0 = 0.05 米)</source>
        <translation>V_S: wind speed standardised to 10 m (z0 = 0.05 m)</translation>
    </message>
    <message>
        <source>V_H：轮毂高度风速</source>
        <translation>V_H: hub-height wind speed</translation>
    </message>
    <message>
        <source>未移至中心</source>
        <translation>not moved to the centre</translation>
    </message>
    <message>
        <source>u_A,n 未计</source>
        <translation>u_A,n left out</translation>
    </message>
    <message>
        <source>标记：* 与背景相差 3–6 dB，已修正；** 相差 3 dB 或更少，减去 3 dB，为上限值；（无背景）：该风速没有背景数据，未修正，为上限值；未移至中心：该侧没有相邻的仓，值保留在仓的平均风速处；N&lt;%1：点数少于推荐的 %1 个；N&lt;2：少于 2 个点，没有 u_A，也没有 u_c；u_A,n 未计：背景仓少于 2 个点，背景的散布未计入 u_c。</source>
        <translation>Marks: * 3–6 dB above the background, corrected; ** 3 dB or less above, 3 dB taken off, an upper limit; (no background): no background data at this speed, not corrected, an upper limit; not moved to the centre: no neighbouring bin on that side, the value stays at the bin&apos;s mean wind speed; N&lt;%1: fewer points than the recommended %1; N&lt;2: fewer than 2 points, no u_A and no u_c; u_A,n left out: the background bin has fewer than 2 points, its scatter is not in u_c.</translation>
    </message>
    <message>
        <source>分仓 L_W ± u_c</source>
        <translation>Bin L_W ± u_c</translation>
    </message>
    <message>
        <source>回归 Lw 不含 ΔL</source>
        <translation>Regression Lw without ΔL</translation>
    </message>
    <message>
        <source>（无背景）</source>
        <translation>(no background)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Expected %1 bytes but %2 are read.</source>
        <translation>Expected %1 bytes but %2 are read.</translation>
    </message>
    <message>
        <source>Expected %1 bytes but %2 are written.</source>
        <translation>Expected %1 bytes but %2 are written.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Stringlength %1 exceeds max of %2.</source>
        <translation>Stringlength %1 exceeds max of %2.</translation>
    </message>
    <message>
        <source>Negative string length found.</source>
        <translation>Negative string length found.</translation>
    </message>
    <message>
        <source>Unexpected char size</source>
        <translation>Unexpected char size</translation>
    </message>
    <message>
        <source>The text of %1 characters is longer than the %2 a catalogue can hold.</source>
        <translation>The text of %1 characters is longer than the %2 a catalogue can hold.</translation>
    </message>
    <message>
        <source>the picture is shorter than a bitmap header.</source>
        <translation>the picture is shorter than a bitmap header.</translation>
    </message>
    <message>
        <source>the picture does not start with a bitmap file header.</source>
        <translation>the picture does not start with a bitmap file header.</translation>
    </message>
    <message>
        <source>the picture&apos;s bitmap info header size %1 is not a known one.</source>
        <translation>the picture&apos;s bitmap info header size %1 is not a known one.</translation>
    </message>
    <message>
        <source>the picture&apos;s bitmap info header is incomplete.</source>
        <translation>the picture&apos;s bitmap info header is incomplete.</translation>
    </message>
    <message>
        <source>the picture&apos;s size %1 x %2 is not valid.</source>
        <translation>the picture&apos;s size %1 x %2 is not valid.</translation>
    </message>
    <message>
        <source>the picture&apos;s bit count %1 is not supported.</source>
        <translation>the picture&apos;s bit count %1 is not supported.</translation>
    </message>
    <message>
        <source>the picture&apos;s compression %1 is not supported.</source>
        <translation>the picture&apos;s compression %1 is not supported.</translation>
    </message>
    <message>
        <source>the picture claims %1 bytes of %2 but only %3 bytes remain.</source>
        <translation>the picture claims %1 bytes of %2 but only %3 bytes remain.</translation>
    </message>
    <message>
        <source>the picture&apos;s %1: %2</source>
        <translation>the picture&apos;s %1: %2</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>info header</source>
        <translation>info header</translation>
    </message>
    <message>
        <source>colour table</source>
        <translation>colour table</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>pixel data</translation>
    </message>
    <message>
        <source>the picture is not a valid bitmap.</source>
        <translation>the picture is not a valid bitmap.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>picture file, reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the picture is too large for the memory available.</source>
        <translation>the picture is too large for the memory available.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the %1 %2 is negative.</source>
        <translation>the %1 %2 is negative.</translation>
    </message>
    <message>
        <source>the %1 %2 needs at least %3 bytes but only %4 bytes remain.</source>
        <translation>the %1 %2 needs at least %3 bytes but only %4 bytes remain.</translation>
    </message>
    <message>
        <source>the %1 %2 is more than the %3 an item can have.</source>
        <translation>the %1 %2 is more than the %3 an item can have.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is a folder.</source>
        <translation>Cannot open &quot;%1&quot;: it is a folder.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file (a pipe or a device).</source>
        <translation>Cannot open &quot;%1&quot;: it is not a regular file (a pipe or a device).</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is %2 bytes, more than the %3 bytes it may have.</source>
        <translation>Cannot open &quot;%1&quot;: the file is %2 bytes, more than the %3 bytes it may have.</translation>
    </message>
    <message>
        <source>Item %1 of %2: </source>
        <translation>Item %1 of %2: </translation>
    </message>
    <message>
        <source>The file ends before the catalogue&apos;s %1: %2</source>
        <translation>The file ends before the catalogue&apos;s %1: %2</translation>
    </message>
    <message>
        <source>The catalogue name: %1</source>
        <translation>The catalogue name: %1</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>The version number %1 is not one of the catalogue versions 1.0 to 1.4; the file is no catalogue or comes from a newer program.</source>
        <translation>The version number %1 is not one of the catalogue versions 1.0 to 1.4; the file is no catalogue or comes from a newer program.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>item count</source>
        <translation>item count</translation>
    </message>
    <message>
        <source>The item count %1 is negative.</source>
        <translation>The item count %1 is negative.</translation>
    </message>
    <message>
        <source>The item count %1 needs at least %2 bytes but only %3 bytes remain.</source>
        <translation>The item count %1 needs at least %2 bytes but only %3 bytes remain.</translation>
    </message>
    <message>
        <source>the kind: %1</source>
        <translation>the kind: %1</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Cannot open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the power %1 kW of mode %2 at %3 m/s is not a valid power.</source>
        <translation>the power %1 kW of mode %2 at %3 m/s is not a valid power.</translation>
    </message>
    <message>
        <source>the %1 %2 exceeds the limit of %3.</source>
        <translation>the %1 %2 exceeds the limit of %3.</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>the manufacturer</source>
        <translation>the manufacturer</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>the type</translation>
    </message>
    <message>
        <source>the general data</source>
        <translation>the general data</translation>
    </message>
    <message>
        <source>the reference spectrum</source>
        <translation>the reference spectrum</translation>
    </message>
    <message>
        <source>note count</source>
        <translation>note count</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>a note</translation>
    </message>
    <message>
        <source>mode count</source>
        <translation>mode count</translation>
    </message>
    <message>
        <source>the mode tables</source>
        <translation>the mode tables</translation>
    </message>
    <message>
        <source>The picture of &quot;%1&quot; cannot be written as a bitmap.</source>
        <translation>The picture of &quot;%1&quot; cannot be written as a bitmap.</translation>
    </message>
    <message>
        <source>the input type</source>
        <translation>the input type</translation>
    </message>
    <message>
        <source>sample count</source>
        <translation>sample count</translation>
    </message>
    <message>
        <source>the sound power levels</source>
        <translation>the sound power levels</translation>
    </message>
    <message>
        <source>measured point count</source>
        <translation>measured point count</translation>
    </message>
    <message>
        <source>the measured points</source>
        <translation>the measured points</translation>
    </message>
    <message>
        <source>background point count</source>
        <translation>background point count</translation>
    </message>
    <message>
        <source>the background points</source>
        <translation>the background points</translation>
    </message>
    <message>
        <source>the LAeq samples</source>
        <translation>the LAeq samples</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device)</source>
        <translation>it is not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>the %1 bytes after the end marker are no complete record.</source>
        <translation>the %1 bytes after the end marker are no complete record.</translation>
    </message>
    <message>
        <source>its checksum does not match: the record is damaged.</source>
        <translation>its checksum does not match: the record is damaged.</translation>
    </message>
    <message>
        <source>its format version %1 is not one this program reads.</source>
        <translation>its format version %1 is not one this program reads.</translation>
    </message>
    <message>
        <source>%1: not a finite number</source>
        <translation>%1: not a finite number</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1: unknown key</translation>
    </message>
    <message>
        <source>%1: expected a number</source>
        <translation>%1: expected a number</translation>
    </message>
    <message>
        <source>%1: expected an array</source>
        <translation>%1: expected an array</translation>
    </message>
    <message>
        <source>%1: expected an object</source>
        <translation>%1: expected an object</translation>
    </message>
    <message>
        <source>Modes: %1 modes, but the item has %2.</source>
        <translation>Modes: %1 modes, but the item has %2.</translation>
    </message>
    <message>
        <source>%1: %2 numbers, but the item has %3 bands.</source>
        <translation>%1: %2 numbers, but the item has %3 bands.</translation>
    </message>
    <message>
        <source>%1: no item of the catalogue</source>
        <translation>%1: no item of the catalogue</translation>
    </message>
    <message>
        <source>the extension data: %1</source>
        <translation>the extension data: %1</translation>
    </message>
    <message>
        <source>The extension data after the catalogue&apos;s end marker was set aside: %1</source>
        <translation>The extension data after the catalogue&apos;s end marker was set aside: %1</translation>
    </message>
    <message>
        <source>the end marker before it is damaged.</source>
        <translation>the end marker before it is damaged.</translation>
    </message>
    <message>
        <source>its content cannot be read: %1</source>
        <translation>its content cannot be read: %1</translation>
    </message>
    <message>
        <source>The extension data of item %1 was set aside: %2</source>
        <translation>The extension data of item %1 was set aside: %2</translation>
    </message>
    <message>
        <source>the item was changed by a program that does not keep extension data.</source>
        <translation>the item was changed by a program that does not keep extension data.</translation>
    </message>
    <message>
        <source>The catalogue&apos;s own data was read in full; saving the catalogue leaves out what was set aside.</source>
        <translation>The catalogue&apos;s own data was read in full; saving the catalogue leaves out what was set aside.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file has more than the %2 bytes it may have.</source>
        <translation>Cannot open &quot;%1&quot;: the file has more than the %2 bytes it may have.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>The reading was stopped.</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>数据范围之外（保持或外推）</source>
        <translation>Outside the data (held or extrapolated)</translation>
    </message>
    <message>
        <source>另有 %1 条线（见表）</source>
        <translation>%1 more lines (see the table)</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1, 模式 %2</source>
        <translation>%1, mode %2</translation>
    </message>
    <message>
        <source>轮毂高度风速 [m/s]</source>
        <translation>Hub-height wind speed [m/s]</translation>
    </message>
    <message>
        <source>频带中心频率 [Hz]，轮毂高度风速 %1 m/s</source>
        <translation>Band centre frequency [Hz], hub-height wind speed %1 m/s</translation>
    </message>
</context>
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>、</source>
        <comment>list of numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>模式 %1 的数据将被删除。要继续吗?</source>
        <comment>one mode</comment>
        <translation>The data of mode %1 will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>模式 %1 的数据将被删除。要继续吗?</source>
        <comment>several modes</comment>
        <translation>The data of modes %1 will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>点 %1 的数据将被删除。要继续吗?</source>
        <comment>one point</comment>
        <translation>The data of point %1 will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>点 %1 的数据将被删除。要继续吗?</source>
        <comment>several points</comment>
        <translation>The data of points %1 will be deleted. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>内存不足，无法完成此操作。</source>
        <translation>There is not enough memory to complete this operation.</translation>
    </message>
    <message>
        <source>发生未知错误</source>
        <translation>An unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a PNG image</source>
        <translation>a PNG image</translation>
    </message>
    <message>
        <source>a JPEG image</source>
        <translation>a JPEG image</translation>
    </message>
    <message>
        <source>a GIF image</source>
        <translation>a GIF image</translation>
    </message>
    <message>
        <source>a bitmap image</source>
        <translation>a bitmap image</translation>
    </message>
    <message>
        <source>a TIFF image</source>
        <translation>a TIFF image</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>a PDF document</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>a ZIP archive (or an Office document)</translation>
    </message>
    <message>
        <source>an older Office document (Word, Excel)</source>
        <translation>an older Office document (Word, Excel)</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>a gzip archive</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>a 7-Zip archive</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>a RAR archive</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>a program</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>an empty file</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>a text file</translation>
    </message>
    <message>
        <source>This file is not a wind-turbine catalogue: it looks like %1.</source>
        <translation>This file is not a wind-turbine catalogue: it looks like %1.</translation>
    </message>
</context>
<context>
    <name>IecExport</name>
    <message>
        <source>模式 %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>模式 %1 没有声功率级，写出时不带声学排放数据。</source>
        <translation>Mode %1 has no sound power levels and is written without acoustic emission data.</translation>
    </message>
    <message>
        <source>该测量项目还没有计算出声功率级（需要有风速的测量点），没有可导出的内容。</source>
        <translation>No sound power levels have been calculated for this measurement item yet (this needs measured points with a wind speed), so there is nothing to export.</translation>
    </message>
    <message>
        <source>该项目没有任何声功率级，没有可导出的内容。</source>
        <translation>This item has no sound power levels, so there is nothing to export.</translation>
    </message>
    <message>
        <source>IEC 61400-16 要求的部分数据（推力系数、传动类型、叶片数等）本目录没有保存，因此写出的是片段：其中各模式的声学排放数据（acoustic_emissions）符合该标准的格式。</source>
        <translation>The catalogue does not hold some of the data IEC 61400-16 requires (thrust coefficients, drive-train type, number of blades and more), so the file written is a fragment: the acoustic emission data (acoustic_emissions) of each mode follows the standard&apos;s format.</translation>
    </message>
    <message>
        <source>该测量项目的测点没有覆盖任何整数的轮毂高度风速，没有可导出的测量数值。</source>
        <translation>The measured points of this item cover no whole hub-height wind speed: there are no measured values to export.</translation>
    </message>
    <message>
        <source>模式 %1 没有给出裕量，按该标准的要求写为 margin 0 dB。</source>
        <translation>Mode %1 gives no margin; it is written as margin 0 dB, as the standard requires.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list of numbers</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>IecImport</name>
    <message>
        <source>number %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>Error in the IEC 61400-16 document: %1: %2.</source>
        <translation>Error in the IEC 61400-16 document: %1: %2.</translation>
    </message>
    <message>
        <source>should be an array of numbers</source>
        <translation>should be an array of numbers</translation>
    </message>
    <message>
        <source>should be A, B, C, D or None</source>
        <translation>should be A, B, C, D or None</translation>
    </message>
    <message>
        <source>The sound power levels of mode %1 are %2-weighted and cannot be converted to the A-weighting the catalogue uses.</source>
        <translation>The sound power levels of mode %1 are %2-weighted and cannot be converted to the A-weighting the catalogue uses.</translation>
    </message>
    <message>
        <source>The margin of %2 dB recommended for mode %1 is not included in the sound power levels.</source>
        <translation>The margin of %2 dB recommended for mode %1 is not included in the sound power levels.</translation>
    </message>
    <message>
        <source>should be as long as wind_speed (%1 wind speeds)</source>
        <translation>should be as long as wind_speed (%1 wind speeds)</translation>
    </message>
    <message>
        <source>The sound power levels of mode %1 are unweighted (Z) and have been A-weighted band by band.</source>
        <translation>The sound power levels of mode %1 are unweighted (Z) and have been A-weighted band by band.</translation>
    </message>
    <message>
        <source>should be as long as frequency (%1 bands)</source>
        <translation>should be as long as frequency (%1 bands)</translation>
    </message>
    <message>
        <source>%1 is not a valid sound level</source>
        <translation>%1 is not a valid sound level</translation>
    </message>
    <message>
        <source>Mode %1 gives only unweighted (Z) total sound power levels without bands, which cannot be converted to A-weighting.</source>
        <translation>Mode %1 gives only unweighted (Z) total sound power levels without bands, which cannot be converted to A-weighting.</translation>
    </message>
    <message>
        <source>the wind speed %1 m/s occurs twice</source>
        <translation>the wind speed %1 m/s occurs twice</translation>
    </message>
    <message>
        <source>The power curve of mode %1 is in a form that cannot be read, so its power was not imported.</source>
        <translation>The power curve of mode %1 is in a form that cannot be read, so its power was not imported.</translation>
    </message>
    <message>
        <source>The power of mode %1 is taken from the power curve for an air density of %2 kg/m³.</source>
        <translation>The power of mode %1 is taken from the power curve for an air density of %2 kg/m³.</translation>
    </message>
    <message>
        <source>The file is not valid JSON (at byte %1: %2).</source>
        <translation>The file is not valid JSON (at byte %1: %2).</translation>
    </message>
    <message>
        <source>The file is not an IEC 61400-16 document: its top level should be a JSON object.</source>
        <translation>The file is not an IEC 61400-16 document: its top level should be a JSON object.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the entries of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Mode %1 has no acoustic emission data and was not imported.</source>
        <translation>Mode %1 has no acoustic emission data and was not imported.</translation>
    </message>
    <message>
        <source>No operating mode in the document has acoustic emission data (acoustic_emissions), so there is nothing to import.</source>
        <translation>No operating mode in the document has acoustic emission data (acoustic_emissions), so there is nothing to import.</translation>
    </message>
    <message>
        <source>An item has at most %1 modes: mode %2 was not imported.</source>
        <translation>An item has at most %1 modes: mode %2 was not imported.</translation>
    </message>
    <message>
        <source>An item has at most %1 modes: modes %2 were not imported.</source>
        <translation>An item has at most %1 modes: modes %2 were not imported.</translation>
    </message>
    <message>
        <source>The hub height must be greater than 0 m.</source>
        <translation>The hub height must be greater than 0 m.</translation>
    </message>
    <message>
        <source>The document gives several hub heights (%1 m); the first, %2 m, has been used.</source>
        <translation>The document gives several hub heights (%1 m); the first, %2 m, has been used.</translation>
    </message>
    <message>
        <source>The document gives no hub height; the default of %1 m is used.</source>
        <translation>The document gives no hub height; the default of %1 m is used.</translation>
    </message>
    <message>
        <source>The default mode %1 gives only total sound power levels, so the reference spectrum is the default octave-band spectrum.</source>
        <translation>The default mode %1 gives only total sound power levels, so the reference spectrum is the default octave-band spectrum.</translation>
    </message>
    <message>
        <source>the key occurs twice</source>
        <translation>the key occurs twice</translation>
    </message>
    <message>
        <source>should be an object</source>
        <translation>should be an object</translation>
    </message>
    <message>
        <source>should be an array</source>
        <translation>should be an array</translation>
    </message>
    <message>
        <source>should be a string</source>
        <translation>should be a string</translation>
    </message>
    <message>
        <source>should be a number</source>
        <translation>should be a number</translation>
    </message>
    <message>
        <source>should be a number above 0</source>
        <translation>should be a number above 0</translation>
    </message>
    <message>
        <source>should be an array of heights or an object with min and max</source>
        <translation>should be an array of heights or an object with min and max</translation>
    </message>
    <message>
        <source>Mode %1 gives bands the catalogue does not hold (%2 Hz): they are not kept as bands, but their sound power counts in the mode&apos;s total sound power levels.</source>
        <translation>Mode %1 gives bands the catalogue does not hold (%2 Hz): they are not kept as bands, but their sound power counts in the mode&apos;s total sound power levels.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Modes %1 have no acoustic emission data and were not imported.</source>
        <translation>Modes %1 have no acoustic emission data and were not imported.</translation>
    </message>
    <message>
        <source>The document gives %1 hub heights from %2 to %3 m; the first, %4 m, has been used.</source>
        <translation>The document gives %1 hub heights from %2 to %3 m; the first, %4 m, has been used.</translation>
    </message>
    <message>
        <source>the %1 frequencies are neither the octave bands from 31.5 Hz or 63 Hz to 8 kHz nor at least %2 of the one-third octave bands from 25 Hz to 10 kHz</source>
        <translation>the %1 frequencies are neither the octave bands from 31.5 Hz or 63 Hz to 8 kHz nor at least %2 of the one-third octave bands from 25 Hz to 10 kHz</translation>
    </message>
    <message>
        <source>should be a number of 0 or more</source>
        <translation>should be a number of 0 or more</translation>
    </message>
    <message>
        <source>Mode %1 gives no level at %2 Hz: that band is left without a level (shown as “--”).</source>
        <translation>Mode %1 gives no level at %2 Hz: that band is left without a level (shown as “--”).</translation>
    </message>
    <message>
        <source>Mode %1 gives no levels at %2 Hz: those bands are left without a level (shown as “--”).</source>
        <translation>Mode %1 gives no levels at %2 Hz: those bands are left without a level (shown as “--”).</translation>
    </message>
    <message>
        <source>max should not be below min</source>
        <translation>max should not be below min</translation>
    </message>
    <message>
        <source>The document offers only the hub height %1 m, not %2 m.</source>
        <translation>The document offers only the hub height %1 m, not %2 m.</translation>
    </message>
    <message>
        <source>The document offers the hub heights %1 m, not %2 m.</source>
        <translation>The document offers the hub heights %1 m, not %2 m.</translation>
    </message>
    <message>
        <source>The document offers hub heights from %1 to %2 m, not %3 m.</source>
        <translation>The document offers hub heights from %1 to %2 m, not %3 m.</translation>
    </message>
    <message>
        <source>The document offers hub heights from %1 m upwards, not %2 m.</source>
        <translation>The document offers hub heights from %1 m upwards, not %2 m.</translation>
    </message>
    <message>
        <source>The document offers hub heights up to %1 m, not %2 m.</source>
        <translation>The document offers hub heights up to %1 m, not %2 m.</translation>
    </message>
    <message>
        <source>should be an array of strings</source>
        <translation>should be an array of strings</translation>
    </message>
    <message>
        <source>should hold 9 or 27 levels</source>
        <translation>should hold 9 or 27 levels</translation>
    </message>
    <message>
        <source>The default operating mode “%1” is not among the imported modes; the first imported, mode %2, gives the reference spectrum and the operating range.</source>
        <translation>The default operating mode “%1” is not among the imported modes; the first imported, mode %2, gives the reference spectrum and the operating range.</translation>
    </message>
    <message>
        <source>The document gives a range of hub heights from %1 to %2 m; the lowest, %1 m, has been used.</source>
        <translation>The document gives a range of hub heights from %1 to %2 m; the lowest, %1 m, has been used.</translation>
    </message>
    <message>
        <source>The document gives hub heights from %1 m upwards; the lowest, %1 m, has been used.</source>
        <translation>The document gives hub heights from %1 m upwards; the lowest, %1 m, has been used.</translation>
    </message>
    <message>
        <source>The default mode gives no cut-in or no cut-out wind speed: the operating range, %1 to %2 m/s, is that of the given levels.</source>
        <translation>The default mode gives no cut-in or no cut-out wind speed: the operating range, %1 to %2 m/s, is that of the given levels.</translation>
    </message>
    <message>
        <source>Mode %1 gives levels outside the operating range of %2 to %3 m/s: they are not entered.</source>
        <translation>Mode %1 gives levels outside the operating range of %2 to %3 m/s: they are not entered.</translation>
    </message>
    <message>
        <source>Mode %1 gives %2 bands and the default mode %3: its band levels are not kept, only its total sound power levels.</source>
        <translation>Mode %1 gives %2 bands and the default mode %3: its band levels are not kept, only its total sound power levels.</translation>
    </message>
    <message>
        <source>The data Corvane keeps in additional.data.corvane.extension do not fit the document&apos;s modes (%1); they are set aside and each mode is read from the document&apos;s levels.</source>
        <translation>The data Corvane keeps in additional.data.corvane.extension do not fit the document&apos;s modes (%1); they are set aside and each mode is read from the document&apos;s levels.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Existing file %1 is not writable</translation>
    </message>
    <message>
        <source>the PDF writer could not write %1</source>
        <translation>the PDF writer could not write %1</translation>
    </message>
    <message>
        <source>the document could not be written completely (is the disk full?)</source>
        <translation>the document could not be written completely (is the disk full?)</translation>
    </message>
</context>
<context>
    <name>ResultChart</name>
    <message>
        <source>功率 kW</source>
        <translation>Power [kW]</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>Wind speed [m/s]</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>噪声</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>模式  %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>总 [dB(A)]</source>
        <translation>Total [dB(A)]</translation>
    </message>
    <message>
        <source>修正 Lp (V10米)</source>
        <translation>Corrected Lp (V10m)</translation>
    </message>
    <message>
        <source>背景 Lp (V10米)</source>
        <translation>Background Lp (V10m)</translation>
    </message>
    <message>
        <source>轮毂高度 Lp</source>
        <translation>Lp at hub height</translation>
    </message>
    <message>
        <source>轮毂高度 Lw</source>
        <translation>Lw at hub height</translation>
    </message>
    <message>
        <source>多项式的背景 Lp (V10米)</source>
        <translation>Polynomial background Lp (V10m)</translation>
    </message>
    <message>
        <source>多项式的轮毂高度 Lp</source>
        <translation>Polynomial Lp at hub height</translation>
    </message>
    <message>
        <source>轮毂高度风速 [m/s]</source>
        <translation>Wind speed at hub height [m/s]</translation>
    </message>
</context>
<context>
    <name>SpectraCsv</name>
    <message>
        <source>该项目没有模式 %1（共有 %2 个模式）。</source>
        <translation>This item has no mode %1 (it has %2 modes).</translation>
    </message>
    <message>
        <source>测量项目只有一个结果，不能选择模式 %1。</source>
        <translation>A measurement item has only one result, so mode %1 cannot be chosen.</translation>
    </message>
    <message>
        <source>名称: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>类型: %1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>声功率级: 线性 [dB]</source>
        <translation>Sound power level: Linear [dB]</translation>
    </message>
    <message>
        <source>声功率级: A计权 [dB(A)]</source>
        <translation>Sound power level: A-weighted [dB(A)]</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>测量结果</source>
        <translation>Measurement results</translation>
    </message>
    <message>
        <source>总计 [%1]</source>
        <translation>Total [%1]</translation>
    </message>
    <message>
        <source>轮毂高度: %1 米</source>
        <translation>Hub height: %1 m</translation>
    </message>
    <message>
        <source>风速: V 轮毂高度 [m/s]</source>
        <translation>Wind speed: V hub [m/s]</translation>
    </message>
    <message>
        <source>在数据范围内</source>
        <translation>Inside the data</translation>
    </message>
    <message>
        <source>只有数据范围内的风速：保持或外推的数值已略去。</source>
        <translation>Wind speeds inside the data only: held or extrapolated values are left out.</translation>
    </message>
    <message>
        <source>%1 = 否：该风速在数据之外，数值是保持或外推的，不是测量或给出的数值。</source>
        <translation>%1 = no: the wind speed lies outside the data and the values are held or extrapolated (not measured or given).</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>缺少频带 %1：没有可用的测量点，总计不完整。</source>
        <translation>Bands missing: %1. No measured point is usable there and the totals are incomplete.</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
    <message>
        <source>频带: %1</source>
        <translation>Bands: %1</translation>
    </message>
    <message>
        <source>缺少三分之一倍频程频带 %1：没有可用的测量点，含有这些频带的倍频程留空，总计不完整。</source>
        <translation>One-third-octave bands missing: %1. No measured point is usable there; the octaves holding them are empty and the totals are incomplete.</translation>
    </message>
    <message>
        <source>倍频程，各为三个三分之一倍频程频带的能量和；三个频带不全的倍频程留空</source>
        <translation>octaves, each the energy sum of three one-third-octave bands; an octave missing one of them is empty</translation>
    </message>
    <message>
        <source>裕量 [dB]</source>
        <translation>Margin [dB]</translation>
    </message>
    <message>
        <source>功率 (V 轮毂高度) [kW]</source>
        <translation>Power (V hub) [kW]</translation>
    </message>
    <message>
        <source>功率在数据范围内</source>
        <translation>Power inside the data</translation>
    </message>
    <message>
        <source>计权总值: %1</source>
        <translation>Weighted totals: %1</translation>
    </message>
    <message>
        <source>L_WA、L_WC、L_WZ 和 L_WA,LF 由各行的三分之一倍频程频带算出（各倍频程是它们的和），计权取三分之一倍频程表</source>
        <translation>L_WA, L_WC, L_WZ and L_WA,LF from each row&apos;s one-third-octave bands (each octave is their sum), weighted by the one-third-octave tables</translation>
    </message>
</context>
<context>
    <name>SpectraXlsx</name>
    <message>
        <source>项目数据</source>
        <translation>Item data</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>轮毂高度 [米]</source>
        <translation>Hub height [m]</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>Rotor diameter [m]</translation>
    </message>
    <message>
        <source>切入速度 [m/s]</source>
        <translation>Cut-in speed [m/s]</translation>
    </message>
    <message>
        <source>切出速度 [m/s]</source>
        <translation>Cut-out speed [m/s]</translation>
    </message>
    <message>
        <source>参考粗糙度 [m]</source>
        <translation>Reference roughness [m]</translation>
    </message>
    <message>
        <source>粗糙度 [m]</source>
        <translation>Roughness [m]</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>声功率级</source>
        <translation>Sound power level</translation>
    </message>
    <message>
        <source>线性 [dB]</source>
        <translation>linear [dB]</translation>
    </message>
    <message>
        <source>A计权 [dB(A)]</source>
        <translation>A-weighted [dB(A)]</translation>
    </message>
    <message>
        <source>在数据范围内</source>
        <translation>Inside the data</translation>
    </message>
    <message>
        <source>缺少频带</source>
        <translation>Missing bands</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>频带</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>计权总值</source>
        <translation>Weighted totals</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Unsupported image format</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Filename refers to a directory</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>版权 </source>
        <translation>Copyright </translation>
    </message>
    <message>
        <source>Quor 风力发电机声学软件
保留所有权利。</source>
        <translation>Quor wind turbine acoustics software
All rights reserved.</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>方向修正</source>
        <translation>Directivity correction</translation>
    </message>
    <message>
        <source>点的数目</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>R [米]</source>
        <translation>R [m]</translation>
    </message>
    <message>
        <source>背景 LAeq</source>
        <translation>Background LAeq</translation>
    </message>
    <message>
        <source>这个点的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。</source>
        <translation>The LAeq of this point lies less than 3 dB above its background: it went into ΔL without a background correction.</translation>
    </message>
</context>
<context>
    <name>TBackgroundLevelForm</name>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>无修正, 使用所有尺寸</source>
        <translation>No correction, use all values</translation>
    </message>
    <message>
        <source>L测量-L背景&gt;3 dB(荷兰)</source>
        <translation>Lmeas - Lbg &gt; 3 dB (Netherlands)</translation>
    </message>
    <message>
        <source>L测量-L背景&gt;6 dB(IEC)</source>
        <translation>Lmeas - Lbg &gt; 6 dB (IEC)</translation>
    </message>
    <message>
        <source>增加背景点</source>
        <translation>Add background point</translation>
    </message>
    <message>
        <source>删除背景点</source>
        <translation>Remove background point</translation>
    </message>
    <message>
        <source>背景数据</source>
        <translation>Background data</translation>
    </message>
</context>
<context>
    <name>TBinAnalysis</name>
    <message>
        <source>(no background)</source>
        <translation>(no background)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>neither &quot;vs&quot; nor &quot;vh&quot;</source>
        <translation>neither &quot;vs&quot; nor &quot;vh&quot;</translation>
    </message>
    <message>
        <source>no such component</source>
        <translation>no such component</translation>
    </message>
    <message>
        <source>not an uncertainty in dB of 0 or more</source>
        <translation>not an uncertainty in dB of 0 or more</translation>
    </message>
    <message>
        <source>The item has no measured point with a wind speed.</source>
        <translation>The item has no measured point with a wind speed.</translation>
    </message>
    <message>
        <source>The hub height and the roughness length give no wind profile: the wind speeds cannot be brought to hub height.</source>
        <translation>The hub height and the roughness length give no wind profile: the wind speeds cannot be brought to hub height.</translation>
    </message>
    <message>
        <source>The hub height is not above 0.05 m: there is no standardised wind speed.</source>
        <translation>The hub height is not above 0.05 m: there is no standardised wind speed.</translation>
    </message>
    <message>
        <source>The item has no measuring distance R1 (the distance of the first directivity point): there is no apparent sound power.</source>
        <translation>The item has no measuring distance R1 (the distance of the first directivity point): there is no apparent sound power.</translation>
    </message>
</context>
<context>
    <name>TBinAnalysisForm</name>
    <message>
        <source>风速轴：</source>
        <translation>Wind-speed axis:</translation>
    </message>
    <message>
        <source>风速轴</source>
        <translation>Wind-speed axis</translation>
    </message>
    <message>
        <source>分仓图</source>
        <translation>Bin chart</translation>
    </message>
    <message>
        <source>风速仓</source>
        <translation>Wind-speed bins</translation>
    </message>
    <message>
        <source>各频带的 L_W [dB(A)]（每仓一行；标记同上）</source>
        <translation>L_W per band [dB(A)] (one row per bin; marks as above)</translation>
    </message>
    <message>
        <source>各频带的 L_W</source>
        <translation>L_W per band</translation>
    </message>
    <message>
        <source>B 类不确定度分量 u_B,i [dB]（可编辑；未改动的为默认值）</source>
        <translation>Type B components u_B,i [dB] (editable; unchanged ones are defaults)</translation>
    </message>
    <message>
        <source>B 类不确定度分量</source>
        <translation>Type B components</translation>
    </message>
    <message>
        <source>分量</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>u_B [dB]</source>
        <translation>u_B [dB]</translation>
    </message>
    <message>
        <source>默认值 [dB]</source>
        <translation>Default [dB]</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>无法读取该项保存的分仓设置（%1），以下按默认值显示，不能编辑。</source>
        <translation>The item&apos;s stored bin settings cannot be read (%1); the defaults are shown below and cannot be edited.</translation>
    </message>
    <message>
        <source>风速仓（宽 0.5 m/s，风速轴 %1；L_W 为视在声功率级 [dB(A)]，不含 ΔL；u_A、u_c 以 dB 计）</source>
        <translation>Wind-speed bins (0.5 m/s wide, axis %1; L_W is the apparent sound power level [dB(A)] without ΔL; u_A and u_c in dB)</translation>
    </message>
    <message>
        <source>仓中心 %1</source>
        <translation>Bin centre %1</translation>
    </message>
    <message>
        <source>平均风速 %1</source>
        <translation>Mean wind speed %1</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>默认值</source>
        <translation>default</translation>
    </message>
    <message>
        <source>用户输入</source>
        <translation>entered</translation>
    </message>
    <message>
        <source>√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A 按灵敏度系数计入。</source>
        <translation>√(Σ u_B,i²) = %1 dB; u_c = √(u_A² + Σ u_B,i²), the background&apos;s u_A enters through the sensitivity coefficients.</translation>
    </message>
</context>
<context>
    <name>TCatalogueForm</name>
    <message>
        <source>风力发电机数据库档案 (*.cv)</source>
        <translation>Turbine catalogues (*.cv)</translation>
    </message>
    <message>
        <source>撤消</source>
        <comment>tool tip</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤消%1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做</source>
        <comment>tool tip</comment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做%1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>增加风力发电机信息</source>
        <translation>Add a wind turbine product</translation>
    </message>
    <message>
        <source>增加测量数据</source>
        <translation>Add measurement</translation>
    </message>
    <message>
        <source>&amp;新建</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>建立新的数据库</source>
        <translation>Create a new catalogue</translation>
    </message>
    <message>
        <source>&amp;打开...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>打开目前的数据库</source>
        <translation>Open an existing catalogue</translation>
    </message>
    <message>
        <source>&amp;保存</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存当前的数据库</source>
        <translation>Save the current catalogue</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>tool tip</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>&amp;Octave bands</translation>
    </message>
    <message>
        <source>1/3倍频程</source>
        <translation>O&amp;ne-third octave bands</translation>
    </message>
    <message>
        <source>删除项目</source>
        <translation>&amp;Delete item</translation>
    </message>
    <message>
        <source>删除当前的输入</source>
        <translation>Delete the current item</translation>
    </message>
    <message>
        <source>复制项目</source>
        <translation>Dup&amp;licate item</translation>
    </message>
    <message>
        <source>复制当前的项目</source>
        <translation>Duplicate the current item</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;文件</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;编辑</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>增加产品信息</source>
        <comment>menu</comment>
        <translation>Add &amp;product</translation>
    </message>
    <message>
        <source>增加测量数据</source>
        <comment>menu</comment>
        <translation>Add &amp;measurement</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>以中文显示程序</source>
        <translation>Show the program in Chinese</translation>
    </message>
    <message>
        <source>以英文显示程序</source>
        <translation>Show the program in English</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>增加产品信息</source>
        <translation>Add product</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>项目页</source>
        <translation>Item pages</translation>
    </message>
    <message>
        <source>筛选项目</source>
        <translation>Filter items</translation>
    </message>
    <message>
        <source>筛选名称、制造商或类型 (Ctrl+F)</source>
        <translation>Filter by name, manufacturer or type (Ctrl+F)</translation>
    </message>
    <message>
        <source>项目列表</source>
        <translation>Item list</translation>
    </message>
    <message>
        <source>保存当前数据库?</source>
        <translation>Save the current catalogue?</translation>
    </message>
    <message>
        <source>文件“%1”已经存在。
要替换它吗?</source>
        <translation>The file “%1” already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>增加项目</source>
        <translation>Add item</translation>
    </message>
    <message>
        <source>移除选择的项?</source>
        <translation>Remove the selected item?</translation>
    </message>
    <message>
        <source>复制%1</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>IEC 61400-16 文档 (*.json)</source>
        <translation>IEC 61400-16 documents (*.json)</translation>
    </message>
    <message>
        <source>CSV 文件，逗号分隔，小数点 (*.csv)</source>
        <translation>CSV files, comma-separated, decimal point (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件，分号分隔，小数逗号 (*.csv)</source>
        <translation>CSV files, semicolon-separated, decimal comma (*.csv)</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
    <message>
        <source>项目</source>
        <comment>file name of an unnamed item</comment>
        <translation>item</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>从 IEC 61400-16 功率曲线文档增加产品项目</source>
        <translation>Add a product item from an IEC 61400-16 power curve document</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>把当前项目写成 IEC 61400-16 文档</source>
        <translation>Write the current item as an IEC 61400-16 document</translation>
    </message>
    <message>
        <source>声功率谱 (CSV)…</source>
        <translation>Sound power spectra (CSV)…</translation>
    </message>
    <message>
        <source>把当前项目各风速的声功率谱写成 CSV 文件</source>
        <translation>Write the current item&apos;s sound power spectra per wind speed to a CSV file</translation>
    </message>
    <message>
        <source>导入 IEC 61400-16 文档</source>
        <translation>Import IEC 61400-16 Document</translation>
    </message>
    <message>
        <source>导入%1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>导出 IEC 61400-16 文档</source>
        <translation>Export IEC 61400-16 Document</translation>
    </message>
    <message>
        <source>已写入“%1”。</source>
        <translation>Wrote “%1”.</translation>
    </message>
    <message>
        <source>导出声功率谱</source>
        <translation>Export Sound Power Spectra</translation>
    </message>
    <message>
        <source>%1 米</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>轮毂高度</source>
        <translation>Hub Height</translation>
    </message>
    <message>
        <source>文档给出几个轮毂高度，导入哪一个？</source>
        <translation>The document gives several hub heights. Which one should be imported?</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Lw以及功率</source>
        <translation>Lw and power</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>背景数据</source>
        <translation>Background data</translation>
    </message>
    <message>
        <source>方向性</source>
        <translation>Directivity</translation>
    </message>
    <message>
        <source>数据库已保存。打开时被搁置的扩展数据没有写入文件。</source>
        <translation>The catalogue was saved. The extension data set aside when it was opened was not written.</translation>
    </message>
    <message>
        <source>&amp;设置</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel 工作簿 (.xlsx)…</source>
        <translation>Excel workbook (.xlsx)…</translation>
    </message>
    <message>
        <source>把当前项目的数据和各风速的声功率谱写成 Excel 工作簿</source>
        <translation>Write the current item&apos;s data and its sound power spectra per wind speed as an Excel workbook</translation>
    </message>
    <message>
        <source>导出 Excel 工作簿</source>
        <translation>Export Excel workbook</translation>
    </message>
    <message>
        <source>CSV 文件，逗号分隔，小数点，只含数据范围内的风速 (*.csv)</source>
        <translation>CSV files, comma-separated, decimal point, wind speeds inside the data only (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件，分号分隔，小数逗号，只含数据范围内的风速 (*.csv)</source>
        <translation>CSV files, semicolon-separated, decimal comma, wind speeds inside the data only (*.csv)</translation>
    </message>
    <message>
        <source>打开进度</source>
        <translation>Opening progress</translation>
    </message>
    <message>
        <source>正在打开“%1”…</source>
        <translation>Opening “%1”…</translation>
    </message>
    <message>
        <source>CSV 文件，逗号分隔，小数点，倍频程 (*.csv)</source>
        <translation>CSV files, comma-separated, decimal point, octaves (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件，分号分隔，小数逗号，倍频程 (*.csv)</source>
        <translation>CSV files, semicolon-separated, decimal comma, octaves (*.csv)</translation>
    </message>
    <message>
        <source>声明值…</source>
        <translation>Declared values…</translation>
    </message>
    <message>
        <source>由选中的两个或更多测量项目求声明值</source>
        <translation>Declared values of the two or more selected measurement items</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>并排比较选中的两个或更多项目</source>
        <translation>The two or more selected items side by side</translation>
    </message>
    <message>
        <source>&amp;分析</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>IEC 分析</source>
        <translation>IEC analysis</translation>
    </message>
</context>
<context>
    <name>TCatalogueHistory</name>
    <message>
        <source>项目</source>
        <comment>a step&apos;s unnamed item</comment>
        <translation>item</translation>
    </message>
    <message>
        <source>修改%1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>删除%1</source>
        <translation>Delete %1</translation>
    </message>
</context>
<context>
    <name>TCompareDialog</name>
    <message>
        <source>轮毂高度风速 [m/s]</source>
        <translation>Hub-height wind speed [m/s]</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>比较的模式</source>
        <translation>Compared modes</translation>
    </message>
    <message>
        <source>Lw 与轮毂高度风速</source>
        <translation>Lw over hub-height wind speed</translation>
    </message>
    <message>
        <source>频谱的轮毂高度风速</source>
        <translation>Hub-height wind speed of the spectrum</translation>
    </message>
    <message>
        <source>频谱的轮毂高度风速(&amp;S)：</source>
        <translation>Hub-height wind speed of the &amp;spectrum:</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>比较表</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>括号中的值在数据范围之外（保持或外推）；图中这些线段为细虚线，线不多时各点另有空心圆。</source>
        <translation>Values in brackets lie beyond the data (held or extrapolated); the charts draw those stretches as thin dashes, with hollow circles on the points when there are few lines.</translation>
    </message>
    <message>
        <source>复制图表</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>保存图表…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>打印为 PDF…</source>
        <translation>Print as PDF…</translation>
    </message>
    <message>
        <source>项目比较</source>
        <translation>Items compared</translation>
    </message>
    <message>
        <source>项目：%1</source>
        <translation>Items: %1</translation>
    </message>
    <message>
        <source>Lw 为 A 计权声功率级，在轮毂高度风速下；括号中的值在数据范围之外（保持或外推）。</source>
        <translation>Lw is the A-weighted sound power level at the hub-height wind speed; values in brackets lie beyond the data (held or extrapolated).</translation>
    </message>
    <message>
        <source>频谱，轮毂高度风速 %1 m/s</source>
        <translation>Spectrum, hub-height wind speed %1 m/s</translation>
    </message>
    <message>
        <source>打印为 PDF</source>
        <translation>Print as PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TCupsSubmitter</name>
    <message>
        <source>原因不明</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>无法连接打印服务 %1，打印作业没有发出：%2</source>
        <translation>Cannot connect to the print service %1; the print job was not sent: %2</translation>
    </message>
    <message>
        <source>打印机“%1”没有接受打印作业：%2</source>
        <translation>The printer “%1” did not accept the print job: %2</translation>
    </message>
    <message>
        <source>打印服务 %1 没有回答，打印作业没有发出</source>
        <translation>The print service %1 does not answer; the print job was not sent</translation>
    </message>
</context>
<context>
    <name>TDeclaredDialog</name>
    <message>
        <source>声明值</source>
        <translation>Declared values</translation>
    </message>
    <message>
        <source>再现性 σ_R</source>
        <translation>Reproducibility σ_R</translation>
    </message>
    <message>
        <source>再现性 σ_R（默认 0.8 dB）(&amp;R)：</source>
        <translation>&amp;Reproducibility σ_R (default 0.8 dB):</translation>
    </message>
    <message>
        <source>V_H：轮毂高度风速</source>
        <translation>V_H: hub-height wind speed</translation>
    </message>
    <message>
        <source>V_S：标准化到 10 m 的风速</source>
        <translation>V_S: wind speed standardised to 10 m</translation>
    </message>
    <message>
        <source>风速轴</source>
        <translation>Wind-speed axis</translation>
    </message>
    <message>
        <source>风速轴(&amp;A)：</source>
        <translation>Wind-speed &amp;axis:</translation>
    </message>
    <message>
        <source>只取整数风速(&amp;W)</source>
        <translation>&amp;Whole wind speeds only</translation>
    </message>
    <message>
        <source>只取整数风速</source>
        <translation>Whole wind speeds only</translation>
    </message>
    <message>
        <source>声明值表</source>
        <translation>Declared values table</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>打印为 PDF…</source>
        <translation>Print as PDF…</translation>
    </message>
    <message>
        <source>保存为产品项目</source>
        <translation>Save as product item</translation>
    </message>
    <message>
        <source>平均 L_W [dB(A)]</source>
        <translation>Mean L_W [dB(A)]</translation>
    </message>
    <message>
        <source>各项目 L_W [dB(A)]</source>
        <translation>L_W per item [dB(A)]</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>n = 2：σ_P 只有一个自由度</source>
        <translation>n = 2: σ_P rests on one degree of freedom</translation>
    </message>
    <message>
        <source>含上限值（背景）</source>
        <translation>rests on an upper limit (background)</translation>
    </message>
    <message>
        <source>项目 %1（%2）：%3</source>
        <translation>Item %1 (%2): %3</translation>
    </message>
    <message>
        <source>L_Wd = 平均 L_W + K，K = 1.645 σ_T，σ_T = √(σ_R² + σ_P²)；σ_P 为各项目 L_W 的样本标准差 (n − 1)。只列出至少两个项目有 L_W 的分档中心。</source>
        <translation>L_Wd = mean L_W + K, K = 1.645 σ_T, σ_T = √(σ_R² + σ_P²); σ_P is the sample standard deviation (n − 1) of the items&apos; L_W. Only bin centres where at least two items have an L_W are listed.</translation>
    </message>
    <message>
        <source>测量项目：%1</source>
        <translation>Measurement items: %1</translation>
    </message>
    <message>
        <source>没有声明值：没有一个分档中心有两个或更多项目的 L_W。</source>
        <translation>No declared values: no bin centre has an L_W from two or more items.</translation>
    </message>
    <message>
        <source>再现性 σ_R = %1 dB（默认 0.8 dB）</source>
        <translation>Reproducibility σ_R = %1 dB (default 0.8 dB)</translation>
    </message>
    <message>
        <source>风速轴：V_H，轮毂高度风速</source>
        <translation>Wind-speed axis: V_H, hub-height wind speed</translation>
    </message>
    <message>
        <source>风速轴：V_S，标准化到 10 m 的风速</source>
        <translation>Wind-speed axis: V_S, wind speed standardised to 10 m</translation>
    </message>
    <message>
        <source>打印为 PDF</source>
        <translation>Print as PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>测量项目的轮毂高度不同：一个产品项目不能容纳它们的声明值。</source>
        <translation>The measurement items have different hub heights: one product item cannot hold their declared values.</translation>
    </message>
    <message>
        <source>测量项目的频带不同（倍频程与 1/3 倍频程）：一个产品项目不能容纳它们的声明值。</source>
        <translation>The measurement items have different bands (octave and one-third octave): one product item cannot hold their declared values.</translation>
    </message>
    <message>
        <source>没有整数风速的声明值：产品项目只能容纳整数风速的声级。</source>
        <translation>No declared value at a whole wind speed: a product item holds levels at whole wind speeds only.</translation>
    </message>
    <message>
        <source>保存声明值</source>
        <translation>Save declared values</translation>
    </message>
    <message>
        <source>；</source>
        <comment>between the marks of a row</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>TDeclaredValues</name>
    <message>
        <source>%1 (declared values)</source>
        <translation>%1 (declared values)</translation>
    </message>
    <message>
        <source>%1 = %2 m/s: mean %3 dB(A), σ_P %4 dB, K %5 dB, L_Wd %6 dB(A), from %7 measurements%8</source>
        <translation>%1 = %2 m/s: mean %3 dB(A), σ_P %4 dB, K %5 dB, L_Wd %6 dB(A), from %7 measurements%8</translation>
    </message>
    <message>
        <source> (rests on an upper limit)</source>
        <translation> (rests on an upper limit)</translation>
    </message>
    <message>
        <source>Declared values: L_Wd = mean L_W + K, K = 1.645 σ_T, σ_T = √(σ_R² + σ_P²), σ_R = %1 dB, over the bins of the wind speed %2. The margin is 0: K is in the levels.</source>
        <translation>Declared values: L_Wd = mean L_W + K, K = 1.645 σ_T, σ_T = √(σ_R² + σ_P²), σ_R = %1 dB, over the bins of the wind speed %2. The margin is 0: K is in the levels.</translation>
    </message>
    <message>
        <source>From the measurement items: %1</source>
        <translation>From the measurement items: %1</translation>
    </message>
    <message>
        <source>Reference spectrum: the mean of the measurement items&apos; reference spectra.</source>
        <translation>Reference spectrum: the mean of the measurement items&apos; reference spectra.</translation>
    </message>
    <message>
        <source>Reference spectrum: the default, as a measurement item&apos;s spectrum is incomplete.</source>
        <translation>Reference spectrum: the default, as a measurement item&apos;s spectrum is incomplete.</translation>
    </message>
</context>
<context>
    <name>TGeneralForm</name>
    <message>
        <source>噪音模式</source>
        <translation>Noise modes</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>输入日期</source>
        <translation>Date entered</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>Rotor diameter [m]</translation>
    </message>
    <message>
        <source>切入速度 [m/s]</source>
        <translation>Cut-in speed [m/s]</translation>
    </message>
    <message>
        <source>切出速度 [m/s]</source>
        <translation>Cut-out speed [m/s]</translation>
    </message>
    <message>
        <source>R0 [米]</source>
        <translation>R0 [m]</translation>
    </message>
    <message>
        <source>气压 [kPa]</source>
        <translation>Pressure [kPa]</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>增加图片</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>Frequency [Hz]</translation>
    </message>
    <message>
        <source>参考频谱</source>
        <translation>Reference spectrum</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>值 [dB(A)]</source>
        <translation>Level [dB(A)]</translation>
    </message>
    <message>
        <source>切入速度大于切出速度：所有结果都是“--”</source>
        <translation>Cut-in wind speed is above cut-out wind speed: every result is “--”</translation>
    </message>
    <message>
        <source>R1 为 0：结果为声压级 Lp，不是声功率级 Lw</source>
        <translation>R1 is 0: the results are sound pressure levels Lp, not sound power levels Lw</translation>
    </message>
    <message>
        <source>粗糙度 [m]</source>
        <translation>Roughness length [m]</translation>
    </message>
    <message>
        <source>轮毂高度 [米]</source>
        <translation>Hub height [m]</translation>
    </message>
    <message>
        <source>温度 [K]</source>
        <translation>Temperature [K]</translation>
    </message>
    <message>
        <source>参考粗糙度 [m]</source>
        <translation>Reference roughness length [m]</translation>
    </message>
    <message>
        <source>轮毂高度为 0 或空：风速无法换算到轮毂高度，结果不可用</source>
        <translation>Hub height is 0 or empty: wind speeds cannot be converted to hub height, so the results are not usable</translation>
    </message>
    <message>
        <source>R1 是从转子中心（轮毂）到传声器的斜距。只知道到塔基的水平距离时，在“水平距离”中输入，程序算出 R1 = √(d² + H²)。</source>
        <translation>R1 is the slant distance from the rotor centre (the hub) to the microphone. When only the horizontal distance to the tower base is known, enter it under “Horizontal” and the program works out R1 = √(d² + H²).</translation>
    </message>
    <message>
        <source>从塔基到传声器的水平距离 d；输入后 R1 = √(d² + H²)，H 为轮毂高度。</source>
        <translation>The horizontal distance d from the tower base to the microphone; entered, it gives R1 = √(d² + H²), H being the hub height.</translation>
    </message>
    <message>
        <source>R1 斜距 [米]</source>
        <translation>R1 slant [m]</translation>
    </message>
    <message>
        <source>水平距离 [米]</source>
        <translation>Horizontal [m]</translation>
    </message>
    <message>
        <source>R1 小于轮毂高度：R1 应是从转子中心到传声器的斜距，不是到塔基的水平距离（水平距离可以输入在“水平距离”中）</source>
        <translation>R1 is less than the hub height: R1 is the slant distance from the rotor centre to the microphone, not the horizontal distance to the tower base (which can be entered under “Horizontal”)</translation>
    </message>
    <message>
        <source>水平距离 %1 米与轮毂高度算出的 R1 不在 R1 的范围之内，没有采用。</source>
        <translation>The horizontal distance %1 m and the hub height give an R1 outside the range of R1: it was not taken.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>找不到用户手册 &quot;%1&quot;，无法显示帮助。</source>
        <translation>The user manual &quot;%1&quot; cannot be found, so no help can be shown.</translation>
    </message>
    <message>
        <source>无法读取用户手册 &quot;%1&quot;。</source>
        <translation>The user manual &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Corvane 帮助</source>
        <translation>Corvane Help</translation>
    </message>
    <message>
        <source>搜索(&amp;S):</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>搜索用户手册</source>
        <translation>Search the user manual</translation>
    </message>
    <message>
        <source>输入要查找的文字，回车查找下一处</source>
        <translation>Type to search; Return for next</translation>
    </message>
    <message>
        <source>搜索结果</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>目录(&amp;C):</source>
        <translation>&amp;Contents:</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>未找到“%1”</source>
        <translation>“%1” not found</translation>
    </message>
    <message>
        <source>找到 %1 处</source>
        <translation>Matches found: %1</translation>
    </message>
</context>
<context>
    <name>TItemListModel</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <comment>turbine type</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>高度 [米]</source>
        <translation>Height [m]</translation>
    </message>
    <message>
        <source>类型</source>
        <comment>item kind</comment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>倍频程 风格</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>输入日期</source>
        <translation>Date entered</translation>
    </message>
    <message>
        <source>Lw最小[dB(A)]</source>
        <translation>LwA min [dB]</translation>
    </message>
    <message>
        <source>Lw最大[dB(A)]</source>
        <translation>LwA max [dB]</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>1/3倍频程</source>
        <translation>1/3 octave</translation>
    </message>
</context>
<context>
    <name>TMeasureForm</name>
    <message>
        <source>测量类型</source>
        <translation>Measurement type</translation>
    </message>
    <message>
        <source>A计权</source>
        <translation>A-weighted</translation>
    </message>
    <message>
        <source>线性 (Linear)</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>增加测量点</source>
        <translation>Add measured point</translation>
    </message>
    <message>
        <source>删除测量点</source>
        <translation>Remove measured point</translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation>Measurement data</translation>
    </message>
</context>
<context>
    <name>TMeasureWindResultForm</name>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>结果图</source>
        <translation>Result chart</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>Wind speed [m/s]</translation>
    </message>
    <message>
        <source>功率 [kW]</source>
        <translation>Power [kW]</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
    <message>
        <source>Lw 含 ΔL [dB(A)]</source>
        <translation>Lw with ΔL [dB(A)]</translation>
    </message>
    <message>
        <source>Lw 不含 ΔL [dB(A)]</source>
        <translation>Lw without ΔL [dB(A)]</translation>
    </message>
    <message>
        <source>没有带风速的测点：这个数值不是由测量数据得出的。</source>
        <translation>No measured point has a wind speed: this value is not derived from measurements.</translation>
    </message>
    <message>
        <source>轮毂高度风速 %1 m/s 在测量数据范围（%2–%3 m/s）之外：保持或外推的数值，不是测量值。</source>
        <translation>Hub-height wind speed %1 m/s lies outside the measured data (%2–%3 m/s): a held or extrapolated value, not a measured one.</translation>
    </message>
    <message>
        <source>缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。</source>
        <translation>Bands missing: %1. No measured point is usable there: these bands have no level, and the totals are incomplete.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TPlaceholderForm</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>高度 [米]</source>
        <translation>Height [m]</translation>
    </message>
    <message>
        <source>倍频程 风格</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>总 [dB(A)]</source>
        <translation>Total [dB(A)]</translation>
    </message>
</context>
<context>
    <name>TPointListForm</name>
    <message>
        <source>增加一行</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>删除选择的行</source>
        <translation>Remove selected row</translation>
    </message>
    <message>
        <source>V10米 [m/s]</source>
        <translation>V10m [m/s]</translation>
    </message>
</context>
<context>
    <name>TPrintJob</name>
    <message>
        <source>打印机无法开始打印文档</source>
        <translation>The printer could not start printing the document</translation>
    </message>
    <message>
        <source>无法写入文件 %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>打印机未能完成打印文档</source>
        <translation>The printer could not finish printing the document</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewForm</name>
    <message>
        <source>页面</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>预览打印</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&amp;打印</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>显示全页</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>显示每页的宽度</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>细节显示</source>
        <translation>Detail view</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>第1页共 N页</source>
        <translation>Page 1 of N</translation>
    </message>
    <message>
        <source>页</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TPrintSubmission</name>
    <message>
        <source>无法开始发送打印作业</source>
        <translation>Sending the print job could not be started</translation>
    </message>
    <message>
        <source>打印作业没有发出：原因不明</source>
        <translation>The print job was not sent: reason unknown</translation>
    </message>
</context>
<context>
    <name>TPrinterMissing</name>
    <message>
        <source>打印机“%1”已不存在，可能已被删除，打印作业没有发出。请从列表中另选一台打印机，或在系统的打印机设置中重新添加它。</source>
        <translation>The printer “%1” no longer exists (it may have been deleted); the print job was not sent. Choose another printer from the list, or add the printer again in the system’s printer settings.</translation>
    </message>
</context>
<context>
    <name>TProductInfoForm</name>
    <message>
        <source>V10米 [m/s]</source>
        <translation>V10m [m/s]</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>V10米</source>
        <translation>V10m</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Lw  模式 %1 [dB(A)]</source>
        <translation>Lw mode %1 [dB(A)]</translation>
    </message>
    <message>
        <source>功率 模式 %1 kW</source>
        <translation>Power mode %1 [kW]</translation>
    </message>
    <message>
        <source>粘贴的数据超出了最后一个模式。是否增加模式，使项目有 %1 个模式？
选择“否”时只粘贴现有模式的数据。</source>
        <translation>The pasted data reach past the last mode. Add modes so that the item has %1 modes?
With “No” only the data of the existing modes are pasted.</translation>
    </message>
    <message>
        <source>一个项目最多有 %1 个模式，超出的行不粘贴。</source>
        <translation>An item has at most %1 modes; the rows past them are left out.</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
    <message>
        <source>V轮毂高度</source>
        <translation>V hub</translation>
    </message>
</context>
<context>
    <name>TQuorChart</name>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 图形 (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>图片大小</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>宽度(&amp;W):</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>高度(&amp;H):</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>图表.png</source>
        <translation>chart.png</translation>
    </message>
    <message>
        <source>复制图表</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>保存图表…</source>
        <translation>Save chart…</translation>
    </message>
</context>
<context>
    <name>TQuorDoubleEdit</name>
    <message>
        <source>最小值是%1</source>
        <translation>The minimum is %1</translation>
    </message>
    <message>
        <source>最大值是%1</source>
        <translation>The maximum is %1</translation>
    </message>
</context>
<context>
    <name>TQuorGrid</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴的数据有一部分没有粘贴。</source>
        <translation>Some of the pasted data were left out.</translation>
    </message>
    <message>
        <source>表格在这些行没有可以编辑的单元格（按粘贴的数据计）：%1</source>
        <translation>Rows of the pasted data with no cell to edit in the table: %1</translation>
    </message>
    <message>
        <source>表格在这些列没有可以编辑的单元格（按粘贴的数据计）：%1</source>
        <translation>Columns of the pasted data with no cell to edit in the table: %1</translation>
    </message>
    <message>
        <source>其他落在不能编辑的单元格上的值：%1</source>
        <translation>Other values on cells that cannot be edited: %1</translation>
    </message>
</context>
<context>
    <name>TQuorGridEditLink</name>
    <message>
        <source>%1 &lt;= 值 &lt;= %2</source>
        <comment>the range a grid cell accepts</comment>
        <translation>%1 &lt;= value &lt;= %2</translation>
    </message>
</context>
<context>
    <name>TQuorIntegerEdit</name>
    <message>
        <source>最小值是 %1</source>
        <translation>The minimum is %1</translation>
    </message>
    <message>
        <source>最大值是 %1</source>
        <translation>The maximum is %1</translation>
    </message>
    <message>
        <source>这里只能输入整数</source>
        <translation>Only whole numbers can be entered here</translation>
    </message>
</context>
<context>
    <name>TQuorToolBar</name>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>添加或者移除键</source>
        <translation>Add or Remove Buttons</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>风力发电机摘要</source>
        <translation>Wind turbine summary</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>打印机名称</source>
        <translation>Printer name</translation>
    </message>
    <message>
        <source>&amp;属性</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>复制数量:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>复制数量</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>包括图表</source>
        <translation>Include chart</translation>
    </message>
    <message>
        <source>页眉和页脚</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>页眉文字</source>
        <translation>Header text</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>页眉文字 左</source>
        <translation>Header text left</translation>
    </message>
    <message>
        <source>页眉文字 右</source>
        <translation>Header text right</translation>
    </message>
    <message>
        <source>&amp;打印</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>制作成 &amp;PDF</source>
        <translation>Make PD&amp;F</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>制作成 PDF</source>
        <translation>Make PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>页脚文字</source>
        <translation>Footer text</translation>
    </message>
    <message>
        <source>页脚文字 左</source>
        <translation>Footer text left</translation>
    </message>
    <message>
        <source>页脚文字 右</source>
        <translation>Footer text right</translation>
    </message>
    <message>
        <source>正在把“%1”发送到打印机“%2”……</source>
        <translation>Sending “%1” to the printer “%2”…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打印服务没有回应，无法列出打印机。仍可预览或制作成 PDF。</source>
        <translation>The print service does not answer, so no printers can be listed. You can still preview the report or make a PDF.</translation>
    </message>
    <message>
        <source>正在查找打印机…</source>
        <translation>Looking for printers…</translation>
    </message>
</context>
<context>
    <name>TSpoolJob</name>
    <message>
        <source>无法创建临时打印文件：没有临时文件夹</source>
        <translation>Cannot create the temporary print file: there is no temporary folder</translation>
    </message>
    <message>
        <source>无法创建临时打印文件：%1</source>
        <translation>Cannot create the temporary print file: %1</translation>
    </message>
</context>
<context>
    <name>TTurbineDatabase</name>
    <message>
        <source>当打开要求的文档时出现错误</source>
        <translation>An error occurred while opening the catalogue</translation>
    </message>
</context>
<context>
    <name>TTurbineInfo</name>
    <message>
        <source>新的涡轮机</source>
        <translation>New turbine</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Octave band</translation>
    </message>
    <message>
        <source>1/3倍频程</source>
        <translation>One-third octave band</translation>
    </message>
    <message>
        <source>复制%1</source>
        <comment>name of a cloned item</comment>
        <translation>Copy of %1</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurement</translation>
    </message>
</context>
<context>
    <name>TValidateEdit</name>
    <message>
        <source>值无效</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>非有效值</source>
        <translation>Not a valid value</translation>
    </message>
    <message>
        <source>这里只能输入数字</source>
        <translation>Only numbers can be entered here</translation>
    </message>
</context>
<context>
    <name>TWindResultForm</name>
    <message>
        <source>功率 kW</source>
        <translation>Power [kW]</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>Wind speed [m/s]</translation>
    </message>
    <message>
        <source>功率 [kW]</source>
        <translation>Power [kW]</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>模式  %1 %2</source>
        <translation>Mode %1 %2</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
    <message>
        <source>这个模式没有给出数值的风速：这个数值不是由给出的数据得出的。</source>
        <translation>This mode gives no values at any wind speed: this value is not derived from given data.</translation>
    </message>
    <message>
        <source>轮毂高度风速 %1 m/s 在给出数据的范围（%2–%3 m/s）之外：保持不变的数值，不是给出的数值。</source>
        <translation>Hub-height wind speed %1 m/s lies outside the given data (%2–%3 m/s): a held value, not a given one.</translation>
    </message>
</context>
<context>
    <name>TurbineReport</name>
    <message>
        <source>[米]</source>
        <translation>[m]</translation>
    </message>
    <message>
        <source>(V10米)</source>
        <translation>(V10m)</translation>
    </message>
    <message>
        <source>图表 : %1</source>
        <translation>Chart: %1</translation>
    </message>
    <message>
        <source>风力发电机摘要</source>
        <translation>Wind turbine summary</translation>
    </message>
    <message>
        <source>名称: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>Rotor diameter [m]</translation>
    </message>
    <message>
        <source>输入日期</source>
        <translation>Date entered</translation>
    </message>
    <message>
        <source>切入速度 [m/s]</source>
        <translation>Cut-in wind speed [m/s]</translation>
    </message>
    <message>
        <source>切出速度 [m/s]</source>
        <translation>Cut-out wind speed [m/s]</translation>
    </message>
    <message>
        <source>粗糙度 [m]</source>
        <translation>Roughness length [m]</translation>
    </message>
    <message>
        <source>额外信息</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>模式的数目: </source>
        <translation>Number of modes: </translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>Frequency Hz</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>Wind speed [m/s]</translation>
    </message>
    <message>
        <source>功率 %1 [kW]</source>
        <translation>Power %1 [kW]</translation>
    </message>
    <message>
        <source>测量的数目</source>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <source>背景测量的数目</source>
        <translation>Number of background measurements</translation>
    </message>
    <message>
        <source>气象修正</source>
        <translation>Meteorological correction</translation>
    </message>
    <message>
        <source>温度 [K]</source>
        <translation>Temperature [K]</translation>
    </message>
    <message>
        <source>气压 [kPa]</source>
        <translation>Air pressure [kPa]</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>没有有效的测量，无法得出结果。</source>
        <translation>There are no valid measurements, so no results can be derived.</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>yyyy年M月d日 HH:mm</source>
        <comment>date and time in the footer (a QDateTime format)</comment>
        <translation>d MMMM yyyy, hh:mm</translation>
    </message>
    <message>
        <source> 第 ## 页</source>
        <comment>page number: ## is the number</comment>
        <translation>, page ##</translation>
    </message>
    <message>
        <source>(V 轮毂高度)</source>
        <translation>(V hub)</translation>
    </message>
    <message>
        <source>* 在数据范围（轮毂高度风速 %1–%2 m/s）之外：保持或外推的数值，不是测量或给出的数值。</source>
        <translation>* Outside the data (hub-height wind speeds %1–%2 m/s): held or extrapolated values, not measured or given ones.</translation>
    </message>
    <message>
        <source>轮毂高度 [米]</source>
        <translation>Hub height [m]</translation>
    </message>
    <message>
        <source>方向修正 ΔL [dB]</source>
        <translation>Directivity correction ΔL [dB]</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
    <message>
        <source>Lw 不含 ΔL %1</source>
        <translation>Lw without ΔL %1</translation>
    </message>
    <message>
        <source>含 ΔL</source>
        <translation>with ΔL</translation>
    </message>
    <message>
        <source>缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。</source>
        <translation>Bands missing: %1. No measured point is usable there: these bands have no level, and the totals are incomplete.</translation>
    </message>
    <message>
        <source>* 无法确定数据范围（没有带风速的数据或没有风廓线）：这些数值不能当作由数据得出的数值。</source>
        <translation>* The data range cannot be told (no data with a wind speed, or no wind profile): these values cannot be taken as derived from data.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>方向性测点 %1 的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。</source>
        <translation>Directivity points %1: the LAeq lies less than 3 dB above the background, so it went into ΔL without a background correction.</translation>
    </message>
    <message>
        <source>R1 斜距 [米]</source>
        <translation>R1 slant distance [m]</translation>
    </message>
    <message>
        <source>图表 : 分仓 L_W ± u_c，回归 Lw 不含 ΔL（%1）</source>
        <translation>Chart : bin L_W ± u_c, regression Lw without ΔL (%1)</translation>
    </message>
    <message>
        <source>IEC 61400-11 分仓分析</source>
        <translation>IEC 61400-11 bin analysis</translation>
    </message>
    <message>
        <source>无法读取该项保存的分仓设置：%1</source>
        <translation>The item&apos;s stored bin settings cannot be read: %1</translation>
    </message>
    <message>
        <source>IEC 61400-11 分仓分析（风速轴 %1）</source>
        <translation>IEC 61400-11 bin analysis (wind-speed axis %1)</translation>
    </message>
    <message>
        <source>仓中心 %1</source>
        <translation>Bin centre %1</translation>
    </message>
    <message>
        <source>平均风速 %1</source>
        <translation>Mean wind speed %1</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>L_W：视在声功率级 L_W = L_p,c − 6 + 10 lg(4π R1² / 1 m²)，A 计权，不含 ΔL；仓宽 0.5 m/s，各仓的值已移到仓中心。</source>
        <translation>L_W: apparent sound power level L_W = L_p,c − 6 + 10 lg(4π R1² / 1 m²), A-weighted, without ΔL; bins 0.5 m/s wide, each bin&apos;s values moved to its centre.</translation>
    </message>
    <message>
        <source>B 类不确定度分量</source>
        <translation>Type B components</translation>
    </message>
    <message>
        <source>分量</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>默认值 [dB]</source>
        <translation>Default [dB]</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>默认值</source>
        <translation>default</translation>
    </message>
    <message>
        <source>用户输入</source>
        <translation>entered</translation>
    </message>
    <message>
        <source>√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A 按灵敏度系数计入。</source>
        <translation>√(Σ u_B,i²) = %1 dB; u_c = √(u_A² + Σ u_B,i²), the background&apos;s u_A enters through the sensitivity coefficients.</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>yyyy年M月d日</source>
        <comment>a date (a QDate format)</comment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
</TS>
