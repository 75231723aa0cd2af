<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <source>Expected header &quot;%1&quot; but found &quot;%2&quot;.</source>
        <translation>Expected header &quot;%1&quot; but found &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Blob size %1 exceeds max of %2.</source>
        <translation>Blob size %1 exceeds max of %2.</translation>
    </message>
    <message>
        <source>Negative BLOB size found.</source>
        <translation>Negative BLOB size found.</translation>
    </message>
    <message>
        <source>Stream too small for expected data.</source>
        <translation>Stream too small for expected data.</translation>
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
</context>
<context>
    <name>EditorPage</name>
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
    <name>Report</name>
    <message>
        <source>Error loading file %1 --&gt; %2</source>
        <translation>Error loading file %1 --&gt; %2</translation>
    </message>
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
    <name>TGeneralForm</name>
    <message>
        <source>粗糙度系数</source>
        <translation>Roughness length</translation>
    </message>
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
        <source>水平轴的高度 [米]</source>
        <translation>Hub height [m]</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>Rotor diameter [m]</translation>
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
        <source>R1 [米]</source>
        <translation>R1 [m]</translation>
    </message>
    <message>
        <source>R0 [米]</source>
        <translation>R0 [m]</translation>
    </message>
    <message>
        <source>温度[°K]</source>
        <translation>Temperature [K]</translation>
    </message>
    <message>
        <source>气压 [kPa]</source>
        <translation>Air pressure [kPa]</translation>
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
        <source>参考粗糙度 [-]</source>
        <translation>Reference roughness length [-]</translation>
    </message>
    <message>
        <source>值 [dB(A)]</source>
        <translation>Level [dB(A)]</translation>
    </message>
    <message>
        <source>低 [dB(A)]</source>
        <translation>Lower [dB(A)]</translation>
    </message>
    <message>
        <source>中间 [dB(A)]</source>
        <translation>Middle [dB(A)]</translation>
    </message>
    <message>
        <source>高 [dB(A)]</source>
        <translation>Upper [dB(A)]</translation>
    </message>
    <message>
        <source>水平轴的高度为 0 或空：风速无法换算到水平轴高度，结果不可用</source>
        <translation>Hub height is 0 or empty: wind speeds cannot be converted to hub height, so the results are not usable</translation>
    </message>
    <message>
        <source>切入速度大于切出速度：所有结果都是“--”</source>
        <translation>Cut-in wind speed is above cut-out wind speed: every result is “--”</translation>
    </message>
    <message>
        <source>R1 为 0：结果为声压级 Lp，不是声功率级 Lw</source>
        <translation>R1 is 0: the results are sound pressure levels Lp, not sound power levels Lw</translation>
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
        <source>V 水平轴 [m/s]</source>
        <translation>V hub [m/s]</translation>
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
        <translation>Hub height [m]</translation>
    </message>
    <message>
        <source>倍频程 风格</source>
        <translation>Spectrum type</translation>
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
    <name>TProductInfoForm</name>
    <message>
        <source>V 水平轴 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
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
        <source>V水平轴</source>
        <translation>V hub</translation>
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
        <source>V 水平轴 [m/s]</source>
        <translation>V hub [m/s]</translation>
    </message>
    <message>
        <source>模式  %1 %2</source>
        <translation>Mode %1 %2</translation>
    </message>
    <message>
        <source>模式  %1</source>
        <translation>Mode %1</translation>
    </message>
</context>
</TS>
