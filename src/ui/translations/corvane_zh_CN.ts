<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BinChart</name>
    <message>
        <source>校准</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>仪器</source>
        <translation>仪器</translation>
    </message>
    <message>
        <source>风罩</source>
        <translation>风罩</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>声阻抗</source>
        <translation>声阻抗</translation>
    </message>
    <message>
        <source>湍流</source>
        <translation>湍流</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>风向</source>
        <translation>风向</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>V_S：标准化到 10 米的风速 (z0 = 0.05 米)</source>
        <translation>V_S：标准化到 10 米的风速 (z0 = 0.05 米)</translation>
    </message>
    <message>
        <source>V_H：轮毂高度风速</source>
        <translation>V_H：轮毂高度风速</translation>
    </message>
    <message>
        <source>未移至中心</source>
        <translation>未移至中心</translation>
    </message>
    <message>
        <source>u_A,n 未计</source>
        <translation>u_A,n 未计</translation>
    </message>
    <message>
        <source>标记：* 与背景相差 3–6 dB，已修正；** 相差 3 dB 或更少，减去 3 dB，为上限值；（无背景）：该风速没有背景数据，未修正，为上限值；未移至中心：该侧没有相邻的仓，值保留在仓的平均风速处；N&lt;%1：点数少于推荐的 %1 个；N&lt;2：少于 2 个点，没有 u_A，也没有 u_c；u_A,n 未计：背景仓少于 2 个点，背景的散布未计入 u_c。</source>
        <translation>标记：* 与背景相差 3–6 dB，已修正；** 相差 3 dB 或更少，减去 3 dB，为上限值；（无背景）：该风速没有背景数据，未修正，为上限值；未移至中心：该侧没有相邻的仓，值保留在仓的平均风速处；N&lt;%1：点数少于推荐的 %1 个；N&lt;2：少于 2 个点，没有 u_A，也没有 u_c；u_A,n 未计：背景仓少于 2 个点，背景的散布未计入 u_c。</translation>
    </message>
    <message>
        <source>分仓 L_W ± u_c</source>
        <translation>分仓 L_W ± u_c</translation>
    </message>
    <message>
        <source>回归 Lw 不含 ΔL</source>
        <translation>回归 Lw 不含 ΔL</translation>
    </message>
    <message>
        <source>（无背景）</source>
        <translation>（无背景）</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Expected %1 bytes but %2 are read.</source>
        <translation>应读取 %1 个字节，但只读到 %2 个。</translation>
    </message>
    <message>
        <source>Expected %1 bytes but %2 are written.</source>
        <translation>应写入 %1 个字节，但只写入了 %2 个。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Stringlength %1 exceeds max of %2.</source>
        <translation>字符串长度 %1 超过上限 %2。</translation>
    </message>
    <message>
        <source>Negative string length found.</source>
        <translation>字符串长度为负数。</translation>
    </message>
    <message>
        <source>Unexpected char size</source>
        <translation>字符宽度不符</translation>
    </message>
    <message>
        <source>The text of %1 characters is longer than the %2 a catalogue can hold.</source>
        <translation>文字有 %1 个字符，超过目录能保存的 %2 个。</translation>
    </message>
    <message>
        <source>the picture is shorter than a bitmap header.</source>
        <translation>图片比位图文件头还短。</translation>
    </message>
    <message>
        <source>the picture does not start with a bitmap file header.</source>
        <translation>图片不是以位图文件头开始的。</translation>
    </message>
    <message>
        <source>the picture&apos;s bitmap info header size %1 is not a known one.</source>
        <translation>图片的位图信息头大小 %1 不是已知的大小。</translation>
    </message>
    <message>
        <source>the picture&apos;s bitmap info header is incomplete.</source>
        <translation>图片的位图信息头不完整。</translation>
    </message>
    <message>
        <source>the picture&apos;s size %1 x %2 is not valid.</source>
        <translation>图片尺寸 %1 × %2 无效。</translation>
    </message>
    <message>
        <source>the picture&apos;s bit count %1 is not supported.</source>
        <translation>不支持图片的颜色位数 %1。</translation>
    </message>
    <message>
        <source>the picture&apos;s compression %1 is not supported.</source>
        <translation>不支持图片的压缩方式 %1。</translation>
    </message>
    <message>
        <source>the picture claims %1 bytes of %2 but only %3 bytes remain.</source>
        <translation>图片的%2应有 %1 个字节，但只剩下 %3 个字节。</translation>
    </message>
    <message>
        <source>the picture&apos;s %1: %2</source>
        <translation>图片的%1：%2</translation>
    </message>
    <message>
        <source>header</source>
        <translation>文件头</translation>
    </message>
    <message>
        <source>info header</source>
        <translation>信息头</translation>
    </message>
    <message>
        <source>colour table</source>
        <translation>颜色表</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>像素数据</translation>
    </message>
    <message>
        <source>the picture is not a valid bitmap.</source>
        <translation>图片不是有效的位图。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>picture file, reason</comment>
        <translation>无法读取图片“%1”：%2</translation>
    </message>
    <message>
        <source>the picture is too large for the memory available.</source>
        <translation>图片太大，可用内存不足。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the %1 %2 is negative.</source>
        <translation>%1 %2 为负数。</translation>
    </message>
    <message>
        <source>the %1 %2 needs at least %3 bytes but only %4 bytes remain.</source>
        <translation>%1 %2 至少需要 %3 个字节，但只剩下 %4 个字节。</translation>
    </message>
    <message>
        <source>the %1 %2 is more than the %3 an item can have.</source>
        <translation>%1 %2 超过一个项目最多能有的 %3。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is a folder.</source>
        <translation>无法打开“%1”：这是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file (a pipe or a device).</source>
        <translation>无法打开“%1”：这不是普通文件（而是管道或设备）。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is %2 bytes, more than the %3 bytes it may have.</source>
        <translation>无法打开“%1”：文件有 %2 个字节，超过允许的 %3 个字节。</translation>
    </message>
    <message>
        <source>Item %1 of %2: </source>
        <translation>第 %1 项（共 %2 项）：</translation>
    </message>
    <message>
        <source>The file ends before the catalogue&apos;s %1: %2</source>
        <translation>文件在目录的%1之前就结束了：%2</translation>
    </message>
    <message>
        <source>The catalogue name: %1</source>
        <translation>目录名称：%1</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本号</translation>
    </message>
    <message>
        <source>The version number %1 is not one of the catalogue versions 1.0 to 1.4; the file is no catalogue or comes from a newer program.</source>
        <translation>版本号 %1 不是目录版本 1.0 至 1.4 之一；此文件不是目录，或者来自更新的程序。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>item count</source>
        <translation>项目数目</translation>
    </message>
    <message>
        <source>The item count %1 is negative.</source>
        <translation>项目数目 %1 为负数。</translation>
    </message>
    <message>
        <source>The item count %1 needs at least %2 bytes but only %3 bytes remain.</source>
        <translation>项目数目 %1 至少需要 %2 个字节，但只剩下 %3 个字节。</translation>
    </message>
    <message>
        <source>the kind: %1</source>
        <translation>项目类型：%1</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>the power %1 kW of mode %2 at %3 m/s is not a valid power.</source>
        <translation>模式 %2 在 %3 m/s 时的功率 %1 kW 不是有效的功率。</translation>
    </message>
    <message>
        <source>the %1 %2 exceeds the limit of %3.</source>
        <translation>%1 %2 超过上限 %3。</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>the manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>the general data</source>
        <translation>一般数据</translation>
    </message>
    <message>
        <source>the reference spectrum</source>
        <translation>参考频谱</translation>
    </message>
    <message>
        <source>note count</source>
        <translation>备注数目</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>一条备注</translation>
    </message>
    <message>
        <source>mode count</source>
        <translation>噪音模式数目</translation>
    </message>
    <message>
        <source>the mode tables</source>
        <translation>噪音模式表</translation>
    </message>
    <message>
        <source>The picture of &quot;%1&quot; cannot be written as a bitmap.</source>
        <translation>“%1”的图片无法写成位图。</translation>
    </message>
    <message>
        <source>the input type</source>
        <translation>输入类型</translation>
    </message>
    <message>
        <source>sample count</source>
        <translation>LAeq 样本数目</translation>
    </message>
    <message>
        <source>the sound power levels</source>
        <translation>声功率级</translation>
    </message>
    <message>
        <source>measured point count</source>
        <translation>测量点数目</translation>
    </message>
    <message>
        <source>the measured points</source>
        <translation>测量点</translation>
    </message>
    <message>
        <source>background point count</source>
        <translation>背景噪音点数目</translation>
    </message>
    <message>
        <source>the background points</source>
        <translation>背景噪音点</translation>
    </message>
    <message>
        <source>the LAeq samples</source>
        <translation>LAeq 样本</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device)</source>
        <translation>这不是普通文件（而是管道或设备）</translation>
    </message>
    <message>
        <source>the %1 bytes after the end marker are no complete record.</source>
        <translation>结束标记之后的 %1 个字节不是完整的记录。</translation>
    </message>
    <message>
        <source>its checksum does not match: the record is damaged.</source>
        <translation>其校验和不符：记录已损坏。</translation>
    </message>
    <message>
        <source>its format version %1 is not one this program reads.</source>
        <translation>其格式版本 %1 不是本程序能读取的版本。</translation>
    </message>
    <message>
        <source>%1: not a finite number</source>
        <translation>%1：不是有限的数值</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1：未知的键</translation>
    </message>
    <message>
        <source>%1: expected a number</source>
        <translation>%1：应为数值</translation>
    </message>
    <message>
        <source>%1: expected an array</source>
        <translation>%1：应为数组</translation>
    </message>
    <message>
        <source>%1: expected an object</source>
        <translation>%1：应为对象</translation>
    </message>
    <message>
        <source>Modes: %1 modes, but the item has %2.</source>
        <translation>Modes：%1 个模式，但项目只有 %2 个。</translation>
    </message>
    <message>
        <source>%1: %2 numbers, but the item has %3 bands.</source>
        <translation>%1：%2 个数值，但项目有 %3 个频带。</translation>
    </message>
    <message>
        <source>%1: no item of the catalogue</source>
        <translation>%1：数据库中没有此项目</translation>
    </message>
    <message>
        <source>the extension data: %1</source>
        <translation>扩展数据：%1</translation>
    </message>
    <message>
        <source>The extension data after the catalogue&apos;s end marker was set aside: %1</source>
        <translation>数据库结束标记之后的扩展数据已被搁置：%1</translation>
    </message>
    <message>
        <source>the end marker before it is damaged.</source>
        <translation>它之前的结束标记已损坏。</translation>
    </message>
    <message>
        <source>its content cannot be read: %1</source>
        <translation>其内容无法读取：%1</translation>
    </message>
    <message>
        <source>The extension data of item %1 was set aside: %2</source>
        <translation>项目 %1 的扩展数据已被搁置：%2</translation>
    </message>
    <message>
        <source>the item was changed by a program that does not keep extension data.</source>
        <translation>该项目已被不保留扩展数据的程序修改过。</translation>
    </message>
    <message>
        <source>The catalogue&apos;s own data was read in full; saving the catalogue leaves out what was set aside.</source>
        <translation>数据库本身的数据已全部读取；保存数据库时不会写入被搁置的数据。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file has more than the %2 bytes it may have.</source>
        <translation>无法打开“%1”：文件超过允许的 %2 个字节。</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>读取已停止。</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>数据范围之外（保持或外推）</source>
        <translation>数据范围之外（保持或外推）</translation>
    </message>
    <message>
        <source>另有 %1 条线（见表）</source>
        <translation>另有 %1 条线（见表）</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1, 模式 %2</source>
        <translation>%1, 模式 %2</translation>
    </message>
    <message>
        <source>轮毂高度风速 [m/s]</source>
        <translation>轮毂高度风速 [m/s]</translation>
    </message>
    <message>
        <source>频带中心频率 [Hz]，轮毂高度风速 %1 m/s</source>
        <translation>频带中心频率 [Hz]，轮毂高度风速 %1 m/s</translation>
    </message>
</context>
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>、</source>
        <comment>list of numbers</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>模式 %1 的数据将被删除。要继续吗?</source>
        <comment>one mode</comment>
        <translation>模式 %1 的数据将被删除。要继续吗?</translation>
    </message>
    <message>
        <source>模式 %1 的数据将被删除。要继续吗?</source>
        <comment>several modes</comment>
        <translation>模式 %1 的数据将被删除。要继续吗?</translation>
    </message>
    <message>
        <source>点 %1 的数据将被删除。要继续吗?</source>
        <comment>one point</comment>
        <translation>点 %1 的数据将被删除。要继续吗?</translation>
    </message>
    <message>
        <source>点 %1 的数据将被删除。要继续吗?</source>
        <comment>several points</comment>
        <translation>点 %1 的数据将被删除。要继续吗?</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>内存不足，无法完成此操作。</source>
        <translation>内存不足，无法完成此操作。</translation>
    </message>
    <message>
        <source>发生未知错误</source>
        <translation>发生未知错误</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a PNG image</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>a JPEG image</source>
        <translation>JPEG 图片</translation>
    </message>
    <message>
        <source>a GIF image</source>
        <translation>GIF 图片</translation>
    </message>
    <message>
        <source>a bitmap image</source>
        <translation>BMP 位图</translation>
    </message>
    <message>
        <source>a TIFF image</source>
        <translation>TIFF 图片</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>ZIP 压缩包（或 Office 文档）</translation>
    </message>
    <message>
        <source>an older Office document (Word, Excel)</source>
        <translation>旧版 Office 文档（Word、Excel）</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>gzip 压缩文件</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>7-Zip 压缩包</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>RAR 压缩包</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>可执行程序</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>This file is not a wind-turbine catalogue: it looks like %1.</source>
        <translation>此文件不是风力发电机目录：看起来是%1。</translation>
    </message>
</context>
<context>
    <name>IecExport</name>
    <message>
        <source>模式 %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>模式 %1 没有声功率级，写出时不带声学排放数据。</source>
        <translation>模式 %1 没有声功率级，写出时不带声学排放数据。</translation>
    </message>
    <message>
        <source>该测量项目还没有计算出声功率级（需要有风速的测量点），没有可导出的内容。</source>
        <translation>该测量项目还没有计算出声功率级（需要有风速的测量点），没有可导出的内容。</translation>
    </message>
    <message>
        <source>该项目没有任何声功率级，没有可导出的内容。</source>
        <translation>该项目没有任何声功率级，没有可导出的内容。</translation>
    </message>
    <message>
        <source>IEC 61400-16 要求的部分数据（推力系数、传动类型、叶片数等）本目录没有保存，因此写出的是片段：其中各模式的声学排放数据（acoustic_emissions）符合该标准的格式。</source>
        <translation>IEC 61400-16 要求的部分数据（推力系数、传动类型、叶片数等）本目录没有保存，因此写出的是片段：其中各模式的声学排放数据（acoustic_emissions）符合该标准的格式。</translation>
    </message>
    <message>
        <source>该测量项目的测点没有覆盖任何整数的轮毂高度风速，没有可导出的测量数值。</source>
        <translation>该测量项目的测点没有覆盖任何整数的轮毂高度风速，没有可导出的测量数值。</translation>
    </message>
    <message>
        <source>模式 %1 没有给出裕量，按该标准的要求写为 margin 0 dB。</source>
        <translation>模式 %1 没有给出裕量，按该标准的要求写为 margin 0 dB。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>list of numbers</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>IecImport</name>
    <message>
        <source>number %1</source>
        <translation>第 %1 个</translation>
    </message>
    <message>
        <source>Error in the IEC 61400-16 document: %1: %2.</source>
        <translation>IEC 61400-16 文档有误：%1：%2。</translation>
    </message>
    <message>
        <source>should be an array of numbers</source>
        <translation>应为数字数组</translation>
    </message>
    <message>
        <source>should be A, B, C, D or None</source>
        <translation>应为 A、B、C、D 或 None</translation>
    </message>
    <message>
        <source>The sound power levels of mode %1 are %2-weighted and cannot be converted to the A-weighting the catalogue uses.</source>
        <translation>模式 %1 的声功率级为 %2 计权，无法换算为本目录所用的 A 计权。</translation>
    </message>
    <message>
        <source>The margin of %2 dB recommended for mode %1 is not included in the sound power levels.</source>
        <translation>模式 %1 建议的裕量 %2 dB 未计入声功率级。</translation>
    </message>
    <message>
        <source>should be as long as wind_speed (%1 wind speeds)</source>
        <translation>应与 wind_speed 一样长（%1 个风速）</translation>
    </message>
    <message>
        <source>The sound power levels of mode %1 are unweighted (Z) and have been A-weighted band by band.</source>
        <translation>模式 %1 的声功率级未计权（Z），已按频带表进行 A 计权。</translation>
    </message>
    <message>
        <source>should be as long as frequency (%1 bands)</source>
        <translation>应与 frequency 一样长（%1 个频带）</translation>
    </message>
    <message>
        <source>%1 is not a valid sound level</source>
        <translation>%1 不是有效的声级</translation>
    </message>
    <message>
        <source>Mode %1 gives only unweighted (Z) total sound power levels without bands, which cannot be converted to A-weighting.</source>
        <translation>模式 %1 只给出未计权（Z）的总声功率级，没有频带，无法换算为 A 计权。</translation>
    </message>
    <message>
        <source>the wind speed %1 m/s occurs twice</source>
        <translation>风速 %1 m/s 出现了两次</translation>
    </message>
    <message>
        <source>The power curve of mode %1 is in a form that cannot be read, so its power was not imported.</source>
        <translation>模式 %1 的功率曲线格式无法读取，功率未导入。</translation>
    </message>
    <message>
        <source>The power of mode %1 is taken from the power curve for an air density of %2 kg/m³.</source>
        <translation>模式 %1 的功率取自空气密度 %2 kg/m³ 的功率曲线。</translation>
    </message>
    <message>
        <source>The file is not valid JSON (at byte %1: %2).</source>
        <translation>文件不是有效的 JSON（第 %1 个字节处：%2）。</translation>
    </message>
    <message>
        <source>The file is not an IEC 61400-16 document: its top level should be a JSON object.</source>
        <translation>文件不是 IEC 61400-16 文档：最外层应为 JSON 对象。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the entries of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Mode %1 has no acoustic emission data and was not imported.</source>
        <translation>模式 %1 没有声学排放数据，未导入。</translation>
    </message>
    <message>
        <source>No operating mode in the document has acoustic emission data (acoustic_emissions), so there is nothing to import.</source>
        <translation>文档中没有任何运行模式带有声学排放数据（acoustic_emissions），没有可导入的内容。</translation>
    </message>
    <message>
        <source>An item has at most %1 modes: mode %2 was not imported.</source>
        <translation>一个项目最多有 %1 个模式：模式 %2 未导入。</translation>
    </message>
    <message>
        <source>An item has at most %1 modes: modes %2 were not imported.</source>
        <translation>一个项目最多有 %1 个模式：模式 %2 未导入。</translation>
    </message>
    <message>
        <source>The hub height must be greater than 0 m.</source>
        <translation>轮毂高度应大于 0 米。</translation>
    </message>
    <message>
        <source>The document gives several hub heights (%1 m); the first, %2 m, has been used.</source>
        <translation>文档给出多个轮毂高度（%1 米），已采用第一个：%2 米。</translation>
    </message>
    <message>
        <source>The document gives no hub height; the default of %1 m is used.</source>
        <translation>文档没有给出轮毂高度，采用默认值 %1 米。</translation>
    </message>
    <message>
        <source>The default mode %1 gives only total sound power levels, so the reference spectrum is the default octave-band spectrum.</source>
        <translation>默认模式 %1 只给出总声功率级，参考频谱采用默认的倍频程频谱。</translation>
    </message>
    <message>
        <source>the key occurs twice</source>
        <translation>该键出现了两次</translation>
    </message>
    <message>
        <source>should be an object</source>
        <translation>应为对象</translation>
    </message>
    <message>
        <source>should be an array</source>
        <translation>应为数组</translation>
    </message>
    <message>
        <source>should be a string</source>
        <translation>应为字符串</translation>
    </message>
    <message>
        <source>should be a number</source>
        <translation>应为数字</translation>
    </message>
    <message>
        <source>should be a number above 0</source>
        <translation>应为大于 0 的数字</translation>
    </message>
    <message>
        <source>should be an array of heights or an object with min and max</source>
        <translation>应为高度的数组，或带 min 和 max 的对象</translation>
    </message>
    <message>
        <source>Mode %1 gives bands the catalogue does not hold (%2 Hz): they are not kept as bands, but their sound power counts in the mode&apos;s total sound power levels.</source>
        <translation>模式 %1 给出了本目录没有的频带（%2 Hz）：这些频带不作为频带保存，但其声功率计入该模式的总声功率级。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
    <message>
        <source>Modes %1 have no acoustic emission data and were not imported.</source>
        <translation>模式 %1 没有声学排放数据，未导入。</translation>
    </message>
    <message>
        <source>The document gives %1 hub heights from %2 to %3 m; the first, %4 m, has been used.</source>
        <translation>文档给出 %1 个轮毂高度（%2 至 %3 米），已采用第一个：%4 米。</translation>
    </message>
    <message>
        <source>the %1 frequencies are neither the octave bands from 31.5 Hz or 63 Hz to 8 kHz nor at least %2 of the one-third octave bands from 25 Hz to 10 kHz</source>
        <translation>这 %1 个频率既不是 31.5 Hz 或 63 Hz 至 8 kHz 的倍频程频带，也不含 25 Hz 至 10 kHz 的 1/3 倍频程频带中的至少 %2 个</translation>
    </message>
    <message>
        <source>should be a number of 0 or more</source>
        <translation>应为大于或等于 0 的数</translation>
    </message>
    <message>
        <source>Mode %1 gives no level at %2 Hz: that band is left without a level (shown as “--”).</source>
        <translation>模式 %1 没有给出 %2 Hz 的声级：该频带无声级（显示为“--”）。</translation>
    </message>
    <message>
        <source>Mode %1 gives no levels at %2 Hz: those bands are left without a level (shown as “--”).</source>
        <translation>模式 %1 没有给出 %2 Hz 的声级：这些频带无声级（显示为“--”）。</translation>
    </message>
    <message>
        <source>max should not be below min</source>
        <translation>max 不应小于 min</translation>
    </message>
    <message>
        <source>The document offers only the hub height %1 m, not %2 m.</source>
        <translation>文档只提供轮毂高度 %1 米，没有 %2 米。</translation>
    </message>
    <message>
        <source>The document offers the hub heights %1 m, not %2 m.</source>
        <translation>文档提供的轮毂高度为 %1 米，没有 %2 米。</translation>
    </message>
    <message>
        <source>The document offers hub heights from %1 to %2 m, not %3 m.</source>
        <translation>文档提供的轮毂高度范围为 %1 至 %2 米，不含 %3 米。</translation>
    </message>
    <message>
        <source>The document offers hub heights from %1 m upwards, not %2 m.</source>
        <translation>文档提供的轮毂高度从 %1 米起，不含 %2 米。</translation>
    </message>
    <message>
        <source>The document offers hub heights up to %1 m, not %2 m.</source>
        <translation>文档提供的轮毂高度最高 %1 米，不含 %2 米。</translation>
    </message>
    <message>
        <source>should be an array of strings</source>
        <translation>应为字符串数组</translation>
    </message>
    <message>
        <source>should hold 9 or 27 levels</source>
        <translation>应含 9 个或 27 个声级</translation>
    </message>
    <message>
        <source>The default operating mode “%1” is not among the imported modes; the first imported, mode %2, gives the reference spectrum and the operating range.</source>
        <translation>默认运行模式“%1”不在导入的模式之中；参考频谱和运行范围取自第一个导入的模式，即模式 %2。</translation>
    </message>
    <message>
        <source>The document gives a range of hub heights from %1 to %2 m; the lowest, %1 m, has been used.</source>
        <translation>文档给出的轮毂高度范围为 %1 至 %2 米；已采用最低的 %1 米。</translation>
    </message>
    <message>
        <source>The document gives hub heights from %1 m upwards; the lowest, %1 m, has been used.</source>
        <translation>文档给出的轮毂高度从 %1 米起；已采用最低的 %1 米。</translation>
    </message>
    <message>
        <source>The default mode gives no cut-in or no cut-out wind speed: the operating range, %1 to %2 m/s, is that of the given levels.</source>
        <translation>默认模式没有给出切入或切出风速：运行范围 %1 至 %2 米/秒取自所给声级的风速。</translation>
    </message>
    <message>
        <source>Mode %1 gives levels outside the operating range of %2 to %3 m/s: they are not entered.</source>
        <translation>模式 %1 给出了 %2 至 %3 米/秒运行范围以外的声级：这些声级未录入。</translation>
    </message>
    <message>
        <source>Mode %1 gives %2 bands and the default mode %3: its band levels are not kept, only its total sound power levels.</source>
        <translation>模式 %1 给出 %2 个频带，而默认模式给出 %3 个：其频带声级未保留，只保留总声功率级。</translation>
    </message>
    <message>
        <source>The data Corvane keeps in additional.data.corvane.extension do not fit the document&apos;s modes (%1); they are set aside and each mode is read from the document&apos;s levels.</source>
        <translation>文档中 Corvane 自己保存在 additional.data.corvane.extension 的数据与文档的模式不符（%1）；这些数据已搁置，各模式按文档中的声级读取。</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>已有的文件 %1 不可写</translation>
    </message>
    <message>
        <source>the PDF writer could not write %1</source>
        <translation>PDF 输出无法写入 %1</translation>
    </message>
    <message>
        <source>the document could not be written completely (is the disk full?)</source>
        <translation>文档没能完整写入（磁盘是否已满？）</translation>
    </message>
</context>
<context>
    <name>ResultChart</name>
    <message>
        <source>功率 kW</source>
        <translation>功率 kW</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>风速 [m/s]</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>噪声</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>模式  %1</source>
        <translation>模式  %1</translation>
    </message>
    <message>
        <source>总 [dB(A)]</source>
        <translation>总 [dB(A)]</translation>
    </message>
    <message>
        <source>修正 Lp (V10米)</source>
        <translation>修正 Lp (V10米)</translation>
    </message>
    <message>
        <source>背景 Lp (V10米)</source>
        <translation>背景 Lp (V10米)</translation>
    </message>
    <message>
        <source>轮毂高度 Lp</source>
        <translation>轮毂高度 Lp</translation>
    </message>
    <message>
        <source>轮毂高度 Lw</source>
        <translation>轮毂高度 Lw</translation>
    </message>
    <message>
        <source>多项式的背景 Lp (V10米)</source>
        <translation>多项式的背景 Lp (V10米)</translation>
    </message>
    <message>
        <source>多项式的轮毂高度 Lp</source>
        <translation>多项式的轮毂高度 Lp</translation>
    </message>
    <message>
        <source>轮毂高度风速 [m/s]</source>
        <translation>轮毂高度风速 [m/s]</translation>
    </message>
</context>
<context>
    <name>SpectraCsv</name>
    <message>
        <source>该项目没有模式 %1（共有 %2 个模式）。</source>
        <translation>该项目没有模式 %1（共有 %2 个模式）。</translation>
    </message>
    <message>
        <source>测量项目只有一个结果，不能选择模式 %1。</source>
        <translation>测量项目只有一个结果，不能选择模式 %1。</translation>
    </message>
    <message>
        <source>名称: %1</source>
        <translation>名称: %1</translation>
    </message>
    <message>
        <source>类型: %1</source>
        <translation>类型: %1</translation>
    </message>
    <message>
        <source>声功率级: 线性 [dB]</source>
        <translation>声功率级: 线性 [dB]</translation>
    </message>
    <message>
        <source>声功率级: A计权 [dB(A)]</source>
        <translation>声功率级: A计权 [dB(A)]</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>测量结果</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>总计 [%1]</source>
        <translation>总计 [%1]</translation>
    </message>
    <message>
        <source>轮毂高度: %1 米</source>
        <translation>轮毂高度: %1 米</translation>
    </message>
    <message>
        <source>风速: V 轮毂高度 [m/s]</source>
        <translation>风速: V 轮毂高度 [m/s]</translation>
    </message>
    <message>
        <source>在数据范围内</source>
        <translation>在数据范围内</translation>
    </message>
    <message>
        <source>只有数据范围内的风速：保持或外推的数值已略去。</source>
        <translation>只有数据范围内的风速：保持或外推的数值已略去。</translation>
    </message>
    <message>
        <source>%1 = 否：该风速在数据之外，数值是保持或外推的，不是测量或给出的数值。</source>
        <translation>%1 = 否：该风速在数据之外，数值是保持或外推的，不是测量或给出的数值。</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>缺少频带 %1：没有可用的测量点，总计不完整。</source>
        <translation>缺少频带 %1：没有可用的测量点，总计不完整。</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V 轮毂高度 [m/s]</translation>
    </message>
    <message>
        <source>频带: %1</source>
        <translation>频带: %1</translation>
    </message>
    <message>
        <source>缺少三分之一倍频程频带 %1：没有可用的测量点，含有这些频带的倍频程留空，总计不完整。</source>
        <translation>缺少三分之一倍频程频带 %1：没有可用的测量点，含有这些频带的倍频程留空，总计不完整。</translation>
    </message>
    <message>
        <source>倍频程，各为三个三分之一倍频程频带的能量和；三个频带不全的倍频程留空</source>
        <translation>倍频程，各为三个三分之一倍频程频带的能量和；三个频带不全的倍频程留空</translation>
    </message>
    <message>
        <source>裕量 [dB]</source>
        <translation>裕量 [dB]</translation>
    </message>
    <message>
        <source>功率 (V 轮毂高度) [kW]</source>
        <translation>功率 (V 轮毂高度) [kW]</translation>
    </message>
    <message>
        <source>功率在数据范围内</source>
        <translation>功率在数据范围内</translation>
    </message>
    <message>
        <source>计权总值: %1</source>
        <translation>计权总值: %1</translation>
    </message>
    <message>
        <source>L_WA、L_WC、L_WZ 和 L_WA,LF 由各行的三分之一倍频程频带算出（各倍频程是它们的和），计权取三分之一倍频程表</source>
        <translation>L_WA、L_WC、L_WZ 和 L_WA,LF 由各行的三分之一倍频程频带算出（各倍频程是它们的和），计权取三分之一倍频程表</translation>
    </message>
</context>
<context>
    <name>SpectraXlsx</name>
    <message>
        <source>项目数据</source>
        <translation>项目数据</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>轮毂高度 [米]</source>
        <translation>轮毂高度 [米]</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>转子直径 [米]</translation>
    </message>
    <message>
        <source>切入速度 [m/s]</source>
        <translation>切入速度 [m/s]</translation>
    </message>
    <message>
        <source>切出速度 [m/s]</source>
        <translation>切出速度 [m/s]</translation>
    </message>
    <message>
        <source>参考粗糙度 [m]</source>
        <translation>参考粗糙度 [m]</translation>
    </message>
    <message>
        <source>粗糙度 [m]</source>
        <translation>粗糙度 [m]</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>声功率级</source>
        <translation>声功率级</translation>
    </message>
    <message>
        <source>线性 [dB]</source>
        <translation>线性 [dB]</translation>
    </message>
    <message>
        <source>A计权 [dB(A)]</source>
        <translation>A计权 [dB(A)]</translation>
    </message>
    <message>
        <source>在数据范围内</source>
        <translation>在数据范围内</translation>
    </message>
    <message>
        <source>缺少频带</source>
        <translation>缺少频带</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>频带</source>
        <translation>频带</translation>
    </message>
    <message>
        <source>计权总值</source>
        <translation>计权总值</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No space left on device</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>文件系统是只读的</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>路径中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件太多</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许此操作</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源正忙</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名太长</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>不支持的图片格式</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>文件名指向一个文件夹</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>版权 </source>
        <translation>版权 </translation>
    </message>
    <message>
        <source>Quor 风力发电机声学软件
保留所有权利。</source>
        <translation>Quor 风力发电机声学软件
保留所有权利。</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>方向修正</source>
        <translation>方向修正</translation>
    </message>
    <message>
        <source>点的数目</source>
        <translation>点的数目</translation>
    </message>
    <message>
        <source>点</source>
        <translation>点</translation>
    </message>
    <message>
        <source>R [米]</source>
        <translation>R [米]</translation>
    </message>
    <message>
        <source>背景 LAeq</source>
        <translation>背景 LAeq</translation>
    </message>
    <message>
        <source>这个点的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。</source>
        <translation>这个点的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。</translation>
    </message>
</context>
<context>
    <name>TBackgroundLevelForm</name>
    <message>
        <source>修正</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>无修正, 使用所有尺寸</source>
        <translation>无修正, 使用所有尺寸</translation>
    </message>
    <message>
        <source>L测量-L背景&gt;3 dB(荷兰)</source>
        <translation>L测量-L背景&gt;3 dB(荷兰)</translation>
    </message>
    <message>
        <source>L测量-L背景&gt;6 dB(IEC)</source>
        <translation>L测量-L背景&gt;6 dB(IEC)</translation>
    </message>
    <message>
        <source>增加背景点</source>
        <translation>增加背景点</translation>
    </message>
    <message>
        <source>删除背景点</source>
        <translation>删除背景点</translation>
    </message>
    <message>
        <source>背景数据</source>
        <translation>背景数据</translation>
    </message>
</context>
<context>
    <name>TBinAnalysis</name>
    <message>
        <source>(no background)</source>
        <translation>（无背景）</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>neither &quot;vs&quot; nor &quot;vh&quot;</source>
        <translation>既不是 &quot;vs&quot; 也不是 &quot;vh&quot;</translation>
    </message>
    <message>
        <source>no such component</source>
        <translation>没有这个分量</translation>
    </message>
    <message>
        <source>not an uncertainty in dB of 0 or more</source>
        <translation>不是大于或等于 0 的不确定度（dB）</translation>
    </message>
    <message>
        <source>The item has no measured point with a wind speed.</source>
        <translation>该项没有带风速的测量点。</translation>
    </message>
    <message>
        <source>The hub height and the roughness length give no wind profile: the wind speeds cannot be brought to hub height.</source>
        <translation>轮毂高度和粗糙度长度给不出风廓线：风速无法换算到轮毂高度。</translation>
    </message>
    <message>
        <source>The hub height is not above 0.05 m: there is no standardised wind speed.</source>
        <translation>轮毂高度不大于 0.05 米：没有标准化风速。</translation>
    </message>
    <message>
        <source>The item has no measuring distance R1 (the distance of the first directivity point): there is no apparent sound power.</source>
        <translation>该项没有测量距离 R1（第一个指向性点的距离）：没有视在声功率。</translation>
    </message>
</context>
<context>
    <name>TBinAnalysisForm</name>
    <message>
        <source>风速轴：</source>
        <translation>风速轴：</translation>
    </message>
    <message>
        <source>风速轴</source>
        <translation>风速轴</translation>
    </message>
    <message>
        <source>分仓图</source>
        <translation>分仓图</translation>
    </message>
    <message>
        <source>风速仓</source>
        <translation>风速仓</translation>
    </message>
    <message>
        <source>各频带的 L_W [dB(A)]（每仓一行；标记同上）</source>
        <translation>各频带的 L_W [dB(A)]（每仓一行；标记同上）</translation>
    </message>
    <message>
        <source>各频带的 L_W</source>
        <translation>各频带的 L_W</translation>
    </message>
    <message>
        <source>B 类不确定度分量 u_B,i [dB]（可编辑；未改动的为默认值）</source>
        <translation>B 类不确定度分量 u_B,i [dB]（可编辑；未改动的为默认值）</translation>
    </message>
    <message>
        <source>B 类不确定度分量</source>
        <translation>B 类不确定度分量</translation>
    </message>
    <message>
        <source>分量</source>
        <translation>分量</translation>
    </message>
    <message>
        <source>u_B [dB]</source>
        <translation>u_B [dB]</translation>
    </message>
    <message>
        <source>默认值 [dB]</source>
        <translation>默认值 [dB]</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>无法读取该项保存的分仓设置（%1），以下按默认值显示，不能编辑。</source>
        <translation>无法读取该项保存的分仓设置（%1），以下按默认值显示，不能编辑。</translation>
    </message>
    <message>
        <source>风速仓（宽 0.5 m/s，风速轴 %1；L_W 为视在声功率级 [dB(A)]，不含 ΔL；u_A、u_c 以 dB 计）</source>
        <translation>风速仓（宽 0.5 m/s，风速轴 %1；L_W 为视在声功率级 [dB(A)]，不含 ΔL；u_A、u_c 以 dB 计）</translation>
    </message>
    <message>
        <source>仓中心 %1</source>
        <translation>仓中心 %1</translation>
    </message>
    <message>
        <source>平均风速 %1</source>
        <translation>平均风速 %1</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>默认值</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>用户输入</source>
        <translation>用户输入</translation>
    </message>
    <message>
        <source>√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A 按灵敏度系数计入。</source>
        <translation>√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A 按灵敏度系数计入。</translation>
    </message>
</context>
<context>
    <name>TCatalogueForm</name>
    <message>
        <source>风力发电机数据库档案 (*.cv)</source>
        <translation>风力发电机数据库档案 (*.cv)</translation>
    </message>
    <message>
        <source>撤消</source>
        <comment>tool tip</comment>
        <translation>撤消</translation>
    </message>
    <message>
        <source>撤消%1</source>
        <translation>撤消%1</translation>
    </message>
    <message>
        <source>重做</source>
        <comment>tool tip</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>重做%1</source>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>增加风力发电机信息</source>
        <translation>增加风力发电机信息</translation>
    </message>
    <message>
        <source>增加测量数据</source>
        <translation>增加测量数据</translation>
    </message>
    <message>
        <source>&amp;新建</source>
        <translation>&amp;新建</translation>
    </message>
    <message>
        <source>建立新的数据库</source>
        <translation>建立新的数据库</translation>
    </message>
    <message>
        <source>&amp;打开...</source>
        <translation>&amp;打开...</translation>
    </message>
    <message>
        <source>打开目前的数据库</source>
        <translation>打开目前的数据库</translation>
    </message>
    <message>
        <source>&amp;保存</source>
        <translation>&amp;保存</translation>
    </message>
    <message>
        <source>保存当前的数据库</source>
        <translation>保存当前的数据库</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>tool tip</comment>
        <translation>打印</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>倍频程</translation>
    </message>
    <message>
        <source>1/3倍频程</source>
        <translation>1/3倍频程</translation>
    </message>
    <message>
        <source>删除项目</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>删除当前的输入</source>
        <translation>删除当前的输入</translation>
    </message>
    <message>
        <source>复制项目</source>
        <translation>复制项目</translation>
    </message>
    <message>
        <source>复制当前的项目</source>
        <translation>复制当前的项目</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>&amp;文件</source>
        <translation>&amp;文件</translation>
    </message>
    <message>
        <source>&amp;编辑</source>
        <translation>&amp;编辑</translation>
    </message>
    <message>
        <source>增加产品信息</source>
        <comment>menu</comment>
        <translation>增加产品信息</translation>
    </message>
    <message>
        <source>增加测量数据</source>
        <comment>menu</comment>
        <translation>增加测量数据</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>以中文显示程序</source>
        <translation>以中文显示程序</translation>
    </message>
    <message>
        <source>以英文显示程序</source>
        <translation>以英文显示程序</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>增加产品信息</source>
        <translation>增加产品信息</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>项目页</source>
        <translation>项目页</translation>
    </message>
    <message>
        <source>筛选项目</source>
        <translation>筛选项目</translation>
    </message>
    <message>
        <source>筛选名称、制造商或类型 (Ctrl+F)</source>
        <translation>筛选名称、制造商或类型 (Ctrl+F)</translation>
    </message>
    <message>
        <source>项目列表</source>
        <translation>项目列表</translation>
    </message>
    <message>
        <source>保存当前数据库?</source>
        <translation>保存当前数据库?</translation>
    </message>
    <message>
        <source>文件“%1”已经存在。
要替换它吗?</source>
        <translation>文件“%1”已经存在。
要替换它吗?</translation>
    </message>
    <message>
        <source>增加项目</source>
        <translation>增加项目</translation>
    </message>
    <message>
        <source>移除选择的项?</source>
        <translation>移除选择的项?</translation>
    </message>
    <message>
        <source>复制%1</source>
        <translation>复制%1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>IEC 61400-16 文档 (*.json)</source>
        <translation>IEC 61400-16 文档 (*.json)</translation>
    </message>
    <message>
        <source>CSV 文件，逗号分隔，小数点 (*.csv)</source>
        <translation>CSV 文件，逗号分隔，小数点 (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件，分号分隔，小数逗号 (*.csv)</source>
        <translation>CSV 文件，分号分隔，小数逗号 (*.csv)</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>项目</source>
        <comment>file name of an unnamed item</comment>
        <translation>项目</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>从 IEC 61400-16 功率曲线文档增加产品项目</source>
        <translation>从 IEC 61400-16 功率曲线文档增加产品项目</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>把当前项目写成 IEC 61400-16 文档</source>
        <translation>把当前项目写成 IEC 61400-16 文档</translation>
    </message>
    <message>
        <source>声功率谱 (CSV)…</source>
        <translation>声功率谱 (CSV)…</translation>
    </message>
    <message>
        <source>把当前项目各风速的声功率谱写成 CSV 文件</source>
        <translation>把当前项目各风速的声功率谱写成 CSV 文件</translation>
    </message>
    <message>
        <source>导入 IEC 61400-16 文档</source>
        <translation>导入 IEC 61400-16 文档</translation>
    </message>
    <message>
        <source>导入%1</source>
        <translation>导入%1</translation>
    </message>
    <message>
        <source>导出 IEC 61400-16 文档</source>
        <translation>导出 IEC 61400-16 文档</translation>
    </message>
    <message>
        <source>已写入“%1”。</source>
        <translation>已写入“%1”。</translation>
    </message>
    <message>
        <source>导出声功率谱</source>
        <translation>导出声功率谱</translation>
    </message>
    <message>
        <source>%1 米</source>
        <translation>%1 米</translation>
    </message>
    <message>
        <source>轮毂高度</source>
        <translation>轮毂高度</translation>
    </message>
    <message>
        <source>文档给出几个轮毂高度，导入哪一个？</source>
        <translation>文档给出几个轮毂高度，导入哪一个？</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Lw以及功率</source>
        <translation>Lw以及功率</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>背景数据</source>
        <translation>背景数据</translation>
    </message>
    <message>
        <source>方向性</source>
        <translation>方向性</translation>
    </message>
    <message>
        <source>数据库已保存。打开时被搁置的扩展数据没有写入文件。</source>
        <translation>数据库已保存。打开时被搁置的扩展数据没有写入文件。</translation>
    </message>
    <message>
        <source>&amp;设置</source>
        <translation>&amp;设置</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel 工作簿 (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel 工作簿 (.xlsx)…</source>
        <translation>Excel 工作簿 (.xlsx)…</translation>
    </message>
    <message>
        <source>把当前项目的数据和各风速的声功率谱写成 Excel 工作簿</source>
        <translation>把当前项目的数据和各风速的声功率谱写成 Excel 工作簿</translation>
    </message>
    <message>
        <source>导出 Excel 工作簿</source>
        <translation>导出 Excel 工作簿</translation>
    </message>
    <message>
        <source>CSV 文件，逗号分隔，小数点，只含数据范围内的风速 (*.csv)</source>
        <translation>CSV 文件，逗号分隔，小数点，只含数据范围内的风速 (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件，分号分隔，小数逗号，只含数据范围内的风速 (*.csv)</source>
        <translation>CSV 文件，分号分隔，小数逗号，只含数据范围内的风速 (*.csv)</translation>
    </message>
    <message>
        <source>打开进度</source>
        <translation>打开进度</translation>
    </message>
    <message>
        <source>正在打开“%1”…</source>
        <translation>正在打开“%1”…</translation>
    </message>
    <message>
        <source>CSV 文件，逗号分隔，小数点，倍频程 (*.csv)</source>
        <translation>CSV 文件，逗号分隔，小数点，倍频程 (*.csv)</translation>
    </message>
    <message>
        <source>CSV 文件，分号分隔，小数逗号，倍频程 (*.csv)</source>
        <translation>CSV 文件，分号分隔，小数逗号，倍频程 (*.csv)</translation>
    </message>
    <message>
        <source>声明值…</source>
        <translation>声明值…</translation>
    </message>
    <message>
        <source>由选中的两个或更多测量项目求声明值</source>
        <translation>由选中的两个或更多测量项目求声明值</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>比较…</translation>
    </message>
    <message>
        <source>并排比较选中的两个或更多项目</source>
        <translation>并排比较选中的两个或更多项目</translation>
    </message>
    <message>
        <source>&amp;分析</source>
        <translation>&amp;分析</translation>
    </message>
    <message>
        <source>IEC 分析</source>
        <translation>IEC 分析</translation>
    </message>
</context>
<context>
    <name>TCatalogueHistory</name>
    <message>
        <source>项目</source>
        <comment>a step&apos;s unnamed item</comment>
        <translation>项目</translation>
    </message>
    <message>
        <source>修改%1</source>
        <translation>修改%1</translation>
    </message>
    <message>
        <source>删除%1</source>
        <translation>删除%1</translation>
    </message>
</context>
<context>
    <name>TCompareDialog</name>
    <message>
        <source>轮毂高度风速 [m/s]</source>
        <translation>轮毂高度风速 [m/s]</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>比较的模式</source>
        <translation>比较的模式</translation>
    </message>
    <message>
        <source>Lw 与轮毂高度风速</source>
        <translation>Lw 与轮毂高度风速</translation>
    </message>
    <message>
        <source>频谱的轮毂高度风速</source>
        <translation>频谱的轮毂高度风速</translation>
    </message>
    <message>
        <source>频谱的轮毂高度风速(&amp;S)：</source>
        <translation>频谱的轮毂高度风速(&amp;S)：</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>比较表</source>
        <translation>比较表</translation>
    </message>
    <message>
        <source>括号中的值在数据范围之外（保持或外推）；图中这些线段为细虚线，线不多时各点另有空心圆。</source>
        <translation>括号中的值在数据范围之外（保持或外推）；图中这些线段为细虚线，线不多时各点另有空心圆。</translation>
    </message>
    <message>
        <source>复制图表</source>
        <translation>复制图表</translation>
    </message>
    <message>
        <source>保存图表…</source>
        <translation>保存图表…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>打印为 PDF…</source>
        <translation>打印为 PDF…</translation>
    </message>
    <message>
        <source>项目比较</source>
        <translation>项目比较</translation>
    </message>
    <message>
        <source>项目：%1</source>
        <translation>项目：%1</translation>
    </message>
    <message>
        <source>Lw 为 A 计权声功率级，在轮毂高度风速下；括号中的值在数据范围之外（保持或外推）。</source>
        <translation>Lw 为 A 计权声功率级，在轮毂高度风速下；括号中的值在数据范围之外（保持或外推）。</translation>
    </message>
    <message>
        <source>频谱，轮毂高度风速 %1 m/s</source>
        <translation>频谱，轮毂高度风速 %1 m/s</translation>
    </message>
    <message>
        <source>打印为 PDF</source>
        <translation>打印为 PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TCupsSubmitter</name>
    <message>
        <source>原因不明</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>无法连接打印服务 %1，打印作业没有发出：%2</source>
        <translation>无法连接打印服务 %1，打印作业没有发出：%2</translation>
    </message>
    <message>
        <source>打印机“%1”没有接受打印作业：%2</source>
        <translation>打印机“%1”没有接受打印作业：%2</translation>
    </message>
    <message>
        <source>打印服务 %1 没有回答，打印作业没有发出</source>
        <translation>打印服务 %1 没有回答，打印作业没有发出</translation>
    </message>
</context>
<context>
    <name>TDeclaredDialog</name>
    <message>
        <source>声明值</source>
        <translation>声明值</translation>
    </message>
    <message>
        <source>再现性 σ_R</source>
        <translation>再现性 σ_R</translation>
    </message>
    <message>
        <source>再现性 σ_R（默认 0.8 dB）(&amp;R)：</source>
        <translation>再现性 σ_R（默认 0.8 dB）(&amp;R)：</translation>
    </message>
    <message>
        <source>V_H：轮毂高度风速</source>
        <translation>V_H：轮毂高度风速</translation>
    </message>
    <message>
        <source>V_S：标准化到 10 m 的风速</source>
        <translation>V_S：标准化到 10 m 的风速</translation>
    </message>
    <message>
        <source>风速轴</source>
        <translation>风速轴</translation>
    </message>
    <message>
        <source>风速轴(&amp;A)：</source>
        <translation>风速轴(&amp;A)：</translation>
    </message>
    <message>
        <source>只取整数风速(&amp;W)</source>
        <translation>只取整数风速(&amp;W)</translation>
    </message>
    <message>
        <source>只取整数风速</source>
        <translation>只取整数风速</translation>
    </message>
    <message>
        <source>声明值表</source>
        <translation>声明值表</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>打印为 PDF…</source>
        <translation>打印为 PDF…</translation>
    </message>
    <message>
        <source>保存为产品项目</source>
        <translation>保存为产品项目</translation>
    </message>
    <message>
        <source>平均 L_W [dB(A)]</source>
        <translation>平均 L_W [dB(A)]</translation>
    </message>
    <message>
        <source>各项目 L_W [dB(A)]</source>
        <translation>各项目 L_W [dB(A)]</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>n = 2：σ_P 只有一个自由度</source>
        <translation>n = 2：σ_P 只有一个自由度</translation>
    </message>
    <message>
        <source>含上限值（背景）</source>
        <translation>含上限值（背景）</translation>
    </message>
    <message>
        <source>项目 %1（%2）：%3</source>
        <translation>项目 %1（%2）：%3</translation>
    </message>
    <message>
        <source>L_Wd = 平均 L_W + K，K = 1.645 σ_T，σ_T = √(σ_R² + σ_P²)；σ_P 为各项目 L_W 的样本标准差 (n − 1)。只列出至少两个项目有 L_W 的分档中心。</source>
        <translation>L_Wd = 平均 L_W + K，K = 1.645 σ_T，σ_T = √(σ_R² + σ_P²)；σ_P 为各项目 L_W 的样本标准差 (n − 1)。只列出至少两个项目有 L_W 的分档中心。</translation>
    </message>
    <message>
        <source>测量项目：%1</source>
        <translation>测量项目：%1</translation>
    </message>
    <message>
        <source>没有声明值：没有一个分档中心有两个或更多项目的 L_W。</source>
        <translation>没有声明值：没有一个分档中心有两个或更多项目的 L_W。</translation>
    </message>
    <message>
        <source>再现性 σ_R = %1 dB（默认 0.8 dB）</source>
        <translation>再现性 σ_R = %1 dB（默认 0.8 dB）</translation>
    </message>
    <message>
        <source>风速轴：V_H，轮毂高度风速</source>
        <translation>风速轴：V_H，轮毂高度风速</translation>
    </message>
    <message>
        <source>风速轴：V_S，标准化到 10 m 的风速</source>
        <translation>风速轴：V_S，标准化到 10 m 的风速</translation>
    </message>
    <message>
        <source>打印为 PDF</source>
        <translation>打印为 PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>测量项目的轮毂高度不同：一个产品项目不能容纳它们的声明值。</source>
        <translation>测量项目的轮毂高度不同：一个产品项目不能容纳它们的声明值。</translation>
    </message>
    <message>
        <source>测量项目的频带不同（倍频程与 1/3 倍频程）：一个产品项目不能容纳它们的声明值。</source>
        <translation>测量项目的频带不同（倍频程与 1/3 倍频程）：一个产品项目不能容纳它们的声明值。</translation>
    </message>
    <message>
        <source>没有整数风速的声明值：产品项目只能容纳整数风速的声级。</source>
        <translation>没有整数风速的声明值：产品项目只能容纳整数风速的声级。</translation>
    </message>
    <message>
        <source>保存声明值</source>
        <translation>保存声明值</translation>
    </message>
    <message>
        <source>；</source>
        <comment>between the marks of a row</comment>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>TDeclaredValues</name>
    <message>
        <source>%1 (declared values)</source>
        <translation>%1（声明值）</translation>
    </message>
    <message>
        <source>%1 = %2 m/s: mean %3 dB(A), σ_P %4 dB, K %5 dB, L_Wd %6 dB(A), from %7 measurements%8</source>
        <translation>%1 = %2 米/秒：平均 %3 dB(A)，σ_P %4 dB，K %5 dB，L_Wd %6 dB(A)，来自 %7 次测量%8</translation>
    </message>
    <message>
        <source> (rests on an upper limit)</source>
        <translation>（基于上限值）</translation>
    </message>
    <message>
        <source>Declared values: L_Wd = mean L_W + K, K = 1.645 σ_T, σ_T = √(σ_R² + σ_P²), σ_R = %1 dB, over the bins of the wind speed %2. The margin is 0: K is in the levels.</source>
        <translation>声明值：L_Wd = 平均 L_W + K，K = 1.645 σ_T，σ_T = √(σ_R² + σ_P²)，σ_R = %1 dB，按风速 %2 的区间。裕量为 0：K 已含在声级中。</translation>
    </message>
    <message>
        <source>From the measurement items: %1</source>
        <translation>来自测量项：%1</translation>
    </message>
    <message>
        <source>Reference spectrum: the mean of the measurement items&apos; reference spectra.</source>
        <translation>参考频谱：各测量项参考频谱的平均值。</translation>
    </message>
    <message>
        <source>Reference spectrum: the default, as a measurement item&apos;s spectrum is incomplete.</source>
        <translation>参考频谱：默认频谱，因为有测量项的频谱不完整。</translation>
    </message>
</context>
<context>
    <name>TGeneralForm</name>
    <message>
        <source>噪音模式</source>
        <translation>噪音模式</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>输入日期</source>
        <translation>输入日期</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>转子直径 [米]</translation>
    </message>
    <message>
        <source>切入速度 [m/s]</source>
        <translation>切入速度 [m/s]</translation>
    </message>
    <message>
        <source>切出速度 [m/s]</source>
        <translation>切出速度 [m/s]</translation>
    </message>
    <message>
        <source>R0 [米]</source>
        <translation>R0 [米]</translation>
    </message>
    <message>
        <source>气压 [kPa]</source>
        <translation>气压 [kPa]</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>增加图片</source>
        <translation>增加图片</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>频率 Hz</translation>
    </message>
    <message>
        <source>参考频谱</source>
        <translation>参考频谱</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>值 [dB(A)]</source>
        <translation>值 [dB(A)]</translation>
    </message>
    <message>
        <source>切入速度大于切出速度：所有结果都是“--”</source>
        <translation>切入速度大于切出速度：所有结果都是“--”</translation>
    </message>
    <message>
        <source>R1 为 0：结果为声压级 Lp，不是声功率级 Lw</source>
        <translation>R1 为 0：结果为声压级 Lp，不是声功率级 Lw</translation>
    </message>
    <message>
        <source>粗糙度 [m]</source>
        <translation>粗糙度 [m]</translation>
    </message>
    <message>
        <source>轮毂高度 [米]</source>
        <translation>轮毂高度 [米]</translation>
    </message>
    <message>
        <source>温度 [K]</source>
        <translation>温度 [K]</translation>
    </message>
    <message>
        <source>参考粗糙度 [m]</source>
        <translation>参考粗糙度 [m]</translation>
    </message>
    <message>
        <source>轮毂高度为 0 或空：风速无法换算到轮毂高度，结果不可用</source>
        <translation>轮毂高度为 0 或空：风速无法换算到轮毂高度，结果不可用</translation>
    </message>
    <message>
        <source>R1 是从转子中心（轮毂）到传声器的斜距。只知道到塔基的水平距离时，在“水平距离”中输入，程序算出 R1 = √(d² + H²)。</source>
        <translation>R1 是从转子中心（轮毂）到传声器的斜距。只知道到塔基的水平距离时，在“水平距离”中输入，程序算出 R1 = √(d² + H²)。</translation>
    </message>
    <message>
        <source>从塔基到传声器的水平距离 d；输入后 R1 = √(d² + H²)，H 为轮毂高度。</source>
        <translation>从塔基到传声器的水平距离 d；输入后 R1 = √(d² + H²)，H 为轮毂高度。</translation>
    </message>
    <message>
        <source>R1 斜距 [米]</source>
        <translation>R1 斜距 [米]</translation>
    </message>
    <message>
        <source>水平距离 [米]</source>
        <translation>水平距离 [米]</translation>
    </message>
    <message>
        <source>R1 小于轮毂高度：R1 应是从转子中心到传声器的斜距，不是到塔基的水平距离（水平距离可以输入在“水平距离”中）</source>
        <translation>R1 小于轮毂高度：R1 应是从转子中心到传声器的斜距，不是到塔基的水平距离（水平距离可以输入在“水平距离”中）</translation>
    </message>
    <message>
        <source>水平距离 %1 米与轮毂高度算出的 R1 不在 R1 的范围之内，没有采用。</source>
        <translation>水平距离 %1 米与轮毂高度算出的 R1 不在 R1 的范围之内，没有采用。</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>找不到用户手册 &quot;%1&quot;，无法显示帮助。</source>
        <translation>找不到用户手册 &quot;%1&quot;，无法显示帮助。</translation>
    </message>
    <message>
        <source>无法读取用户手册 &quot;%1&quot;。</source>
        <translation>无法读取用户手册 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Corvane 帮助</source>
        <translation>Corvane 帮助</translation>
    </message>
    <message>
        <source>搜索(&amp;S):</source>
        <translation>搜索(&amp;S):</translation>
    </message>
    <message>
        <source>搜索用户手册</source>
        <translation>搜索用户手册</translation>
    </message>
    <message>
        <source>输入要查找的文字，回车查找下一处</source>
        <translation>输入要查找的文字，回车查找下一处</translation>
    </message>
    <message>
        <source>搜索结果</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>目录(&amp;C):</source>
        <translation>目录(&amp;C):</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>未找到“%1”</source>
        <translation>未找到“%1”</translation>
    </message>
    <message>
        <source>找到 %1 处</source>
        <translation>找到 %1 处</translation>
    </message>
</context>
<context>
    <name>TItemListModel</name>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>类型</source>
        <comment>turbine type</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>高度 [米]</source>
        <translation>高度 [米]</translation>
    </message>
    <message>
        <source>类型</source>
        <comment>item kind</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>倍频程 风格</source>
        <translation>倍频程 风格</translation>
    </message>
    <message>
        <source>输入日期</source>
        <translation>输入日期</translation>
    </message>
    <message>
        <source>Lw最小[dB(A)]</source>
        <translation>Lw最小[dB(A)]</translation>
    </message>
    <message>
        <source>Lw最大[dB(A)]</source>
        <translation>Lw最大[dB(A)]</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>倍频程</translation>
    </message>
    <message>
        <source>1/3倍频程</source>
        <translation>1/3倍频程</translation>
    </message>
</context>
<context>
    <name>TMeasureForm</name>
    <message>
        <source>测量类型</source>
        <translation>测量类型</translation>
    </message>
    <message>
        <source>A计权</source>
        <translation>A计权</translation>
    </message>
    <message>
        <source>线性 (Linear)</source>
        <translation>线性 (Linear)</translation>
    </message>
    <message>
        <source>增加测量点</source>
        <translation>增加测量点</translation>
    </message>
    <message>
        <source>删除测量点</source>
        <translation>删除测量点</translation>
    </message>
    <message>
        <source>测量数据</source>
        <translation>测量数据</translation>
    </message>
</context>
<context>
    <name>TMeasureWindResultForm</name>
    <message>
        <source>频率</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>结果图</source>
        <translation>结果图</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>风速 [m/s]</translation>
    </message>
    <message>
        <source>功率 [kW]</source>
        <translation>功率 [kW]</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V 轮毂高度 [m/s]</translation>
    </message>
    <message>
        <source>Lw 含 ΔL [dB(A)]</source>
        <translation>Lw 含 ΔL [dB(A)]</translation>
    </message>
    <message>
        <source>Lw 不含 ΔL [dB(A)]</source>
        <translation>Lw 不含 ΔL [dB(A)]</translation>
    </message>
    <message>
        <source>没有带风速的测点：这个数值不是由测量数据得出的。</source>
        <translation>没有带风速的测点：这个数值不是由测量数据得出的。</translation>
    </message>
    <message>
        <source>轮毂高度风速 %1 m/s 在测量数据范围（%2–%3 m/s）之外：保持或外推的数值，不是测量值。</source>
        <translation>轮毂高度风速 %1 m/s 在测量数据范围（%2–%3 m/s）之外：保持或外推的数值，不是测量值。</translation>
    </message>
    <message>
        <source>缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。</source>
        <translation>缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the names of a list</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>TPlaceholderForm</name>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>高度 [米]</source>
        <translation>高度 [米]</translation>
    </message>
    <message>
        <source>倍频程 风格</source>
        <translation>倍频程 风格</translation>
    </message>
    <message>
        <source>总 [dB(A)]</source>
        <translation>总 [dB(A)]</translation>
    </message>
</context>
<context>
    <name>TPointListForm</name>
    <message>
        <source>增加一行</source>
        <translation>增加一行</translation>
    </message>
    <message>
        <source>删除选择的行</source>
        <translation>删除选择的行</translation>
    </message>
    <message>
        <source>V10米 [m/s]</source>
        <translation>V10米 [m/s]</translation>
    </message>
</context>
<context>
    <name>TPrintJob</name>
    <message>
        <source>打印机无法开始打印文档</source>
        <translation>打印机无法开始打印文档</translation>
    </message>
    <message>
        <source>无法写入文件 %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>打印机未能完成打印文档</source>
        <translation>打印机未能完成打印文档</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewForm</name>
    <message>
        <source>页面</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>预览打印</source>
        <translation>预览打印</translation>
    </message>
    <message>
        <source>&amp;打印</source>
        <translation>&amp;打印</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>显示全页</source>
        <translation>显示全页</translation>
    </message>
    <message>
        <source>显示每页的宽度</source>
        <translation>显示每页的宽度</translation>
    </message>
    <message>
        <source>细节显示</source>
        <translation>细节显示</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>第1页共 N页</source>
        <translation>第1页共 N页</translation>
    </message>
    <message>
        <source>页</source>
        <translation>页</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>TPrintSubmission</name>
    <message>
        <source>无法开始发送打印作业</source>
        <translation>无法开始发送打印作业</translation>
    </message>
    <message>
        <source>打印作业没有发出：原因不明</source>
        <translation>打印作业没有发出：原因不明</translation>
    </message>
</context>
<context>
    <name>TPrinterMissing</name>
    <message>
        <source>打印机“%1”已不存在，可能已被删除，打印作业没有发出。请从列表中另选一台打印机，或在系统的打印机设置中重新添加它。</source>
        <translation>打印机“%1”已不存在，可能已被删除，打印作业没有发出。请从列表中另选一台打印机，或在系统的打印机设置中重新添加它。</translation>
    </message>
</context>
<context>
    <name>TProductInfoForm</name>
    <message>
        <source>V10米 [m/s]</source>
        <translation>V10米 [m/s]</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>V10米</source>
        <translation>V10米</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Lw  模式 %1 [dB(A)]</source>
        <translation>Lw  模式 %1 [dB(A)]</translation>
    </message>
    <message>
        <source>功率 模式 %1 kW</source>
        <translation>功率 模式 %1 kW</translation>
    </message>
    <message>
        <source>粘贴的数据超出了最后一个模式。是否增加模式，使项目有 %1 个模式？
选择“否”时只粘贴现有模式的数据。</source>
        <translation>粘贴的数据超出了最后一个模式。是否增加模式，使项目有 %1 个模式？
选择“否”时只粘贴现有模式的数据。</translation>
    </message>
    <message>
        <source>一个项目最多有 %1 个模式，超出的行不粘贴。</source>
        <translation>一个项目最多有 %1 个模式，超出的行不粘贴。</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V 轮毂高度 [m/s]</translation>
    </message>
    <message>
        <source>V轮毂高度</source>
        <translation>V轮毂高度</translation>
    </message>
</context>
<context>
    <name>TQuorChart</name>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG 图形 (*.svg)</source>
        <translation>SVG 图形 (*.svg)</translation>
    </message>
    <message>
        <source>图片大小</source>
        <translation>图片大小</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>宽度(&amp;W):</source>
        <translation>宽度(&amp;W):</translation>
    </message>
    <message>
        <source>高度(&amp;H):</source>
        <translation>高度(&amp;H):</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>图表.png</source>
        <translation>图表.png</translation>
    </message>
    <message>
        <source>复制图表</source>
        <translation>复制图表</translation>
    </message>
    <message>
        <source>保存图表…</source>
        <translation>保存图表…</translation>
    </message>
</context>
<context>
    <name>TQuorDoubleEdit</name>
    <message>
        <source>最小值是%1</source>
        <translation>最小值是%1</translation>
    </message>
    <message>
        <source>最大值是%1</source>
        <translation>最大值是%1</translation>
    </message>
</context>
<context>
    <name>TQuorGrid</name>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>粘贴的数据有一部分没有粘贴。</source>
        <translation>粘贴的数据有一部分没有粘贴。</translation>
    </message>
    <message>
        <source>表格在这些行没有可以编辑的单元格（按粘贴的数据计）：%1</source>
        <translation>表格在这些行没有可以编辑的单元格（按粘贴的数据计）：%1</translation>
    </message>
    <message>
        <source>表格在这些列没有可以编辑的单元格（按粘贴的数据计）：%1</source>
        <translation>表格在这些列没有可以编辑的单元格（按粘贴的数据计）：%1</translation>
    </message>
    <message>
        <source>其他落在不能编辑的单元格上的值：%1</source>
        <translation>其他落在不能编辑的单元格上的值：%1</translation>
    </message>
</context>
<context>
    <name>TQuorGridEditLink</name>
    <message>
        <source>%1 &lt;= 值 &lt;= %2</source>
        <comment>the range a grid cell accepts</comment>
        <translation>%1 &lt;= 值 &lt;= %2</translation>
    </message>
</context>
<context>
    <name>TQuorIntegerEdit</name>
    <message>
        <source>最小值是 %1</source>
        <translation>最小值是 %1</translation>
    </message>
    <message>
        <source>最大值是 %1</source>
        <translation>最大值是 %1</translation>
    </message>
    <message>
        <source>这里只能输入整数</source>
        <translation>这里只能输入整数</translation>
    </message>
</context>
<context>
    <name>TQuorToolBar</name>
    <message>
        <source>选项</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>添加或者移除键</source>
        <translation>添加或者移除键</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>风力发电机摘要</source>
        <translation>风力发电机摘要</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>打印机名称</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>&amp;属性</source>
        <translation>&amp;属性</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>复制数量:</source>
        <translation>复制数量:</translation>
    </message>
    <message>
        <source>复制数量</source>
        <translation>复制数量</translation>
    </message>
    <message>
        <source>包括图表</source>
        <translation>包括图表</translation>
    </message>
    <message>
        <source>页眉和页脚</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>页眉文字</source>
        <translation>页眉文字</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <source>页眉文字 左</source>
        <translation>页眉文字 左</translation>
    </message>
    <message>
        <source>页眉文字 右</source>
        <translation>页眉文字 右</translation>
    </message>
    <message>
        <source>&amp;打印</source>
        <translation>&amp;打印</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>制作成 &amp;PDF</source>
        <translation>制作成 &amp;PDF</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>制作成 PDF</source>
        <translation>制作成 PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>页脚文字</source>
        <translation>页脚文字</translation>
    </message>
    <message>
        <source>页脚文字 左</source>
        <translation>页脚文字 左</translation>
    </message>
    <message>
        <source>页脚文字 右</source>
        <translation>页脚文字 右</translation>
    </message>
    <message>
        <source>正在把“%1”发送到打印机“%2”……</source>
        <translation>正在把“%1”发送到打印机“%2”……</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>打印服务没有回应，无法列出打印机。仍可预览或制作成 PDF。</source>
        <translation>打印服务没有回应，无法列出打印机。仍可预览或制作成 PDF。</translation>
    </message>
    <message>
        <source>正在查找打印机…</source>
        <translation>正在查找打印机…</translation>
    </message>
</context>
<context>
    <name>TSpoolJob</name>
    <message>
        <source>无法创建临时打印文件：没有临时文件夹</source>
        <translation>无法创建临时打印文件：没有临时文件夹</translation>
    </message>
    <message>
        <source>无法创建临时打印文件：%1</source>
        <translation>无法创建临时打印文件：%1</translation>
    </message>
</context>
<context>
    <name>TTurbineDatabase</name>
    <message>
        <source>当打开要求的文档时出现错误</source>
        <translation>当打开要求的文档时出现错误</translation>
    </message>
</context>
<context>
    <name>TTurbineInfo</name>
    <message>
        <source>新的涡轮机</source>
        <translation>新的涡轮机</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>倍频程</translation>
    </message>
    <message>
        <source>1/3倍频程</source>
        <translation>1/3倍频程</translation>
    </message>
    <message>
        <source>复制%1</source>
        <comment>name of a cloned item</comment>
        <translation>复制%1</translation>
    </message>
    <message>
        <source>产品信息</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>TValidateEdit</name>
    <message>
        <source>值无效</source>
        <translation>值无效</translation>
    </message>
    <message>
        <source>非有效值</source>
        <translation>非有效值</translation>
    </message>
    <message>
        <source>这里只能输入数字</source>
        <translation>这里只能输入数字</translation>
    </message>
</context>
<context>
    <name>TWindResultForm</name>
    <message>
        <source>功率 kW</source>
        <translation>功率 kW</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>风速 [m/s]</translation>
    </message>
    <message>
        <source>功率 [kW]</source>
        <translation>功率 [kW]</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>模式  %1 %2</source>
        <translation>模式  %1 %2</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V 轮毂高度 [m/s]</translation>
    </message>
    <message>
        <source>这个模式没有给出数值的风速：这个数值不是由给出的数据得出的。</source>
        <translation>这个模式没有给出数值的风速：这个数值不是由给出的数据得出的。</translation>
    </message>
    <message>
        <source>轮毂高度风速 %1 m/s 在给出数据的范围（%2–%3 m/s）之外：保持不变的数值，不是给出的数值。</source>
        <translation>轮毂高度风速 %1 m/s 在给出数据的范围（%2–%3 m/s）之外：保持不变的数值，不是给出的数值。</translation>
    </message>
</context>
<context>
    <name>TurbineReport</name>
    <message>
        <source>[米]</source>
        <translation>[米]</translation>
    </message>
    <message>
        <source>(V10米)</source>
        <translation>(V10米)</translation>
    </message>
    <message>
        <source>图表 : %1</source>
        <translation>图表 : %1</translation>
    </message>
    <message>
        <source>风力发电机摘要</source>
        <translation>风力发电机摘要</translation>
    </message>
    <message>
        <source>名称: </source>
        <translation>名称: </translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>转子直径 [米]</source>
        <translation>转子直径 [米]</translation>
    </message>
    <message>
        <source>输入日期</source>
        <translation>输入日期</translation>
    </message>
    <message>
        <source>切入速度 [m/s]</source>
        <translation>切入速度 [m/s]</translation>
    </message>
    <message>
        <source>切出速度 [m/s]</source>
        <translation>切出速度 [m/s]</translation>
    </message>
    <message>
        <source>粗糙度 [m]</source>
        <translation>粗糙度 [m]</translation>
    </message>
    <message>
        <source>额外信息</source>
        <translation>额外信息</translation>
    </message>
    <message>
        <source>模式的数目: </source>
        <translation>模式的数目: </translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>频率 Hz</translation>
    </message>
    <message>
        <source>值</source>
        <translation>值</translation>
    </message>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>风速 [m/s]</source>
        <translation>风速 [m/s]</translation>
    </message>
    <message>
        <source>功率 %1 [kW]</source>
        <translation>功率 %1 [kW]</translation>
    </message>
    <message>
        <source>测量的数目</source>
        <translation>测量的数目</translation>
    </message>
    <message>
        <source>背景测量的数目</source>
        <translation>背景测量的数目</translation>
    </message>
    <message>
        <source>气象修正</source>
        <translation>气象修正</translation>
    </message>
    <message>
        <source>温度 [K]</source>
        <translation>温度 [K]</translation>
    </message>
    <message>
        <source>气压 [kPa]</source>
        <translation>气压 [kPa]</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>没有有效的测量，无法得出结果。</source>
        <translation>没有有效的测量，无法得出结果。</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>yyyy年M月d日 HH:mm</source>
        <comment>date and time in the footer (a QDateTime format)</comment>
        <translation>yyyy年M月d日 HH:mm</translation>
    </message>
    <message>
        <source> 第 ## 页</source>
        <comment>page number: ## is the number</comment>
        <translation> 第 ## 页</translation>
    </message>
    <message>
        <source>(V 轮毂高度)</source>
        <translation>(V 轮毂高度)</translation>
    </message>
    <message>
        <source>* 在数据范围（轮毂高度风速 %1–%2 m/s）之外：保持或外推的数值，不是测量或给出的数值。</source>
        <translation>* 在数据范围（轮毂高度风速 %1–%2 m/s）之外：保持或外推的数值，不是测量或给出的数值。</translation>
    </message>
    <message>
        <source>轮毂高度 [米]</source>
        <translation>轮毂高度 [米]</translation>
    </message>
    <message>
        <source>方向修正 ΔL [dB]</source>
        <translation>方向修正 ΔL [dB]</translation>
    </message>
    <message>
        <source>V 轮毂高度 [m/s]</source>
        <translation>V 轮毂高度 [m/s]</translation>
    </message>
    <message>
        <source>Lw 不含 ΔL %1</source>
        <translation>Lw 不含 ΔL %1</translation>
    </message>
    <message>
        <source>含 ΔL</source>
        <translation>含 ΔL</translation>
    </message>
    <message>
        <source>缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。</source>
        <translation>缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。</translation>
    </message>
    <message>
        <source>* 无法确定数据范围（没有带风速的数据或没有风廓线）：这些数值不能当作由数据得出的数值。</source>
        <translation>* 无法确定数据范围（没有带风速的数据或没有风廓线）：这些数值不能当作由数据得出的数值。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the names of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>方向性测点 %1 的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。</source>
        <translation>方向性测点 %1 的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。</translation>
    </message>
    <message>
        <source>R1 斜距 [米]</source>
        <translation>R1 斜距 [米]</translation>
    </message>
    <message>
        <source>图表 : 分仓 L_W ± u_c，回归 Lw 不含 ΔL（%1）</source>
        <translation>图表 : 分仓 L_W ± u_c，回归 Lw 不含 ΔL（%1）</translation>
    </message>
    <message>
        <source>IEC 61400-11 分仓分析</source>
        <translation>IEC 61400-11 分仓分析</translation>
    </message>
    <message>
        <source>无法读取该项保存的分仓设置：%1</source>
        <translation>无法读取该项保存的分仓设置：%1</translation>
    </message>
    <message>
        <source>IEC 61400-11 分仓分析（风速轴 %1）</source>
        <translation>IEC 61400-11 分仓分析（风速轴 %1）</translation>
    </message>
    <message>
        <source>仓中心 %1</source>
        <translation>仓中心 %1</translation>
    </message>
    <message>
        <source>平均风速 %1</source>
        <translation>平均风速 %1</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>L_W：视在声功率级 L_W = L_p,c − 6 + 10 lg(4π R1² / 1 m²)，A 计权，不含 ΔL；仓宽 0.5 m/s，各仓的值已移到仓中心。</source>
        <translation>L_W：视在声功率级 L_W = L_p,c − 6 + 10 lg(4π R1² / 1 m²)，A 计权，不含 ΔL；仓宽 0.5 m/s，各仓的值已移到仓中心。</translation>
    </message>
    <message>
        <source>B 类不确定度分量</source>
        <translation>B 类不确定度分量</translation>
    </message>
    <message>
        <source>分量</source>
        <translation>分量</translation>
    </message>
    <message>
        <source>默认值 [dB]</source>
        <translation>默认值 [dB]</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>默认值</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>用户输入</source>
        <translation>用户输入</translation>
    </message>
    <message>
        <source>√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A 按灵敏度系数计入。</source>
        <translation>√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A 按灵敏度系数计入。</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>yyyy年M月d日</source>
        <comment>a date (a QDate format)</comment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
</TS>
