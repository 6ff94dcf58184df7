<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>按 Esc 键退出全屏模式</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>校准放大倍数</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>实际尺寸：</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>校准后的放大倍数：</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>将校准后的放大倍数用于测量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>照片文件夹</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>视频文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>要进行测量，请先执行
校准，或确认
当前显示的放大倍数
适用于要拍摄的照片！</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>未检测到历史放大倍数，
请先执行校准！</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>未检测到设备，请将显微镜直接连接到电脑的 USB 端口！</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>显微镜 %1 正被另一个程序占用。该程序释放后，将立即在此连接。</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>没有打开显微镜 %1 的权限。请将您的用户加入“video”组（sudo usermod -aG video $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>无法打开显微镜 %1。将再次尝试。</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>无法写入 %1：
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>无法创建视频文件。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>无法将设置保存到 %1。</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>选择图像文件</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG 文件 (*.jpg);;PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>以下文件未导入：</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>照片文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>照片文件夹中已有名为 %1 的文件。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>无法写入照片文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>无法写入副本：%1。</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>录像被中断：%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>间隔（秒）：</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>录像时长（秒）：</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>拍摄总数：</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>已拍摄数：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>开始时间必须晚于当前系统时间！</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>错过：%1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>确定要删除所选照片吗？</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>无法复制 %1：%2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>以下文件未写入：</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>及其他 %n 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>该文件不是图片或已损坏。</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>图片过大（%1 x %2 像素）。</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>该文件不是图片或已损坏。</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>该文件是指向其他文件夹的链接，未作更改。</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>此类图片文件无法保存分辨率。</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>放大倍数对此文件而言过大：%1 文件最多只能保存 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>“%1”不是可写入的图片格式。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>服务不可用</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 对象没有有效的服务。
请检查是否已安装媒体服务插件。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>播放停滞</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>正在缓冲 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>调整预览大小</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>无法显示图片 %1：
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度直线</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>连续线</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>圆（半径）</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>圆（直径）</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>设置单位</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>设置图片放大倍数</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>设置拍摄放大倍数</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>重置放大倍数</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>重置图片放大倍数</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>重置拍摄放大倍数</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>线条属性</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>文本属性</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>请输入准确的放大倍数，否则测量值将不正确！

 放大倍数：(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>设置图片放大倍数</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>设置拍摄放大倍数</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>无法将图片另存为 %1：
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>无法将放大倍数保存到 %1：
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>显微镜已停止发送图像</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Omvika Pro</source>
        <translation>Omvika Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>图像已修改。
是否保存更改？</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>编码失败</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>缺少帧尺寸或帧率</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>没有适用于此文件名的视频容器</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>没有编码器</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>编码器不接受 %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>没有流</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>无法进行颜色转换</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>无法创建文件</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>没有打开的文件</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>%3 x %4 的视频收到 %1 x %2 的帧</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>没有与名称后缀对应的已知图片格式。</translation>
    </message>
</context>
</TS>
