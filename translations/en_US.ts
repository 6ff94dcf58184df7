<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Press Esc to exit full-screen mode</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Adjust magnification</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Actual dimension:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Adjusted magnification:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Use adjusted mag. as measure mag.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>No device detected, please connect your Microscope directly to your PC USB port!</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Crossing</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Photos Directory</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videos Directory</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Fullscreen mode</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>About us...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Magnification: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>No history magnification detected,
please execute calibration firstly!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>The microscope %1 could not be opened. It is tried again.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Could not write %1:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>The video file could not be created.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>The settings could not be saved to %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Select Image Files</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Jpeg Files (*.jpg);;PNG file(*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>These files were not imported:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>The photo folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>The photo folder already holds a file named %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>The photo folder %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>The copy could not be written: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>The recording was cut short: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>StartTime</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Interval(sec):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Video time(sec):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Total Number:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Captured Number:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>The start time must be later than the current system time!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 missed</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Solid line</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Dash line</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Dot line</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Dash dot line</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Dash dot dot line</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Line Width</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Cannot write file %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remove Pictures</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Do you really want to remove the selected photos?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Cannot copy %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>These files were not written:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>The file is not a picture or is damaged.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>The picture is too large (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>The file is not a picture or is damaged.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>The file is a link to another folder; it was left as it is.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>This kind of picture file cannot hold a resolution.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>The magnification is too large for this file: a %1 file can hold at most %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>&quot;%1&quot; names no picture format that can be written.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>FullScreen mode</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service not available</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Media Stalled</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buffering %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Image Preview</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Adjust Preview size</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>The picture %1 cannot be shown:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copy file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Magnification: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Any Angle Line</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Continuous Line</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Radius Circle</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Diameter Circle</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Three Points Angle</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Set Units</translation>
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
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Set Magnification</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Set Picture Magnification</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Set Capture Magnification</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Reset Magnification</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Reset Picture Magnification</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Reset Capture Magnification</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Line Properties</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Line Color</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Text Properties</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choose Font</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Set Picture Maginification</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Set Capture Maginification</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>The picture could not be saved as %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>The magnification could not be stored in %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>the microscope stopped sending pictures</translation>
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
        <translation>The Image has been modified.
Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>encoding failed</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>no frame size or frame rate</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>no video container for this file name</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>no encoder</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>the encoder refused %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>no stream</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>no colour conversion</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>cannot create the file</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>cannot write the file</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>no file open</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>frame of %1 x %2 for a video of %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>No picture format is known by the name&apos;s suffix.</translation>
    </message>
</context>
</TS>
