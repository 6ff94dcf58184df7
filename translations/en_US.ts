<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>No device detected, please connect your Microscope directly to your PC USB port!</translation>
    </message>
</context>
</TS>
