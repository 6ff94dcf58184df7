<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc drücken, um den Vollbildmodus zu verlassen</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergrößerung kalibrieren</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Tatsächliche Länge:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Kalibrierte Vergrößerung:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Kalibrierte Vergrößerung zum Messen verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Intervallaufnahme</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Über uns...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Um zu messen, führen Sie bitte zuerst
eine Kalibrierung durch oder prüfen Sie,
ob die aktuelle Anzeigevergrößerung
zu den aufzunehmenden Bildern passt!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Keine gespeicherte Vergrößerung gefunden,
bitte führen Sie zuerst eine Kalibrierung durch!</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Kein Gerät gefunden. Bitte schließen Sie Ihr Mikroskop direkt an einen USB-Anschluss Ihres PCs an!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>Das Mikroskop %1 wird von einem anderen Programm verwendet. Es wird hier verbunden, sobald jenes Programm es freigibt.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Keine Berechtigung, das Mikroskop %1 zu öffnen. Fügen Sie Ihren Benutzer der Gruppe „video“ hinzu (sudo usermod -aG video $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>Das Mikroskop %1 konnte nicht geöffnet werden. Es wird erneut versucht.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>%1 konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Die Videodatei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Bilddateien auswählen</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG-Dateien (*.jpg);;PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Diese Dateien wurden nicht importiert:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>Der Fotoordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>Im Fotoordner gibt es bereits eine Datei namens %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>In den Fotoordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>Die Kopie konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>Die Aufnahme wurde vorzeitig beendet: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Intervallaufnahme</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervall (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videodauer (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Anzahl Aufnahmen:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Bereits aufgenommen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Die Startzeit muss nach der aktuellen Systemzeit liegen!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 verpasst</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Strichpunktlinie</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Strich-Zweipunkt-Linie</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich entfernen?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Diese Dateien wurden nicht geschrieben:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>und %n weitere.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Die Datei ist kein Bild oder beschädigt.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Die Datei ist kein Bild oder beschädigt.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>Die Datei ist ein Verweis in einen anderen Ordner; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Diese Art von Bilddatei kann keine Auflösung speichern.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>Die Vergrößerung ist für diese Datei zu groß: Eine %1-Datei kann höchstens %2 speichern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>„%1“ bezeichnet kein Bildformat, das geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Das QMediaPlayer-Objekt hat keinen gültigen Dienst.
Bitte prüfen Sie, ob die Plugins für Mediendienste installiert sind.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Wiedergabe stockt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Puffern %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Vorschaugröße anpassen</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>Das Bild %1 kann nicht angezeigt werden:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Strecke (beliebiger Winkel)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linienzug</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kreis (Radius)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kreis (Durchmesser)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Winkel (drei Punkte)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Einheit festlegen</translation>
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
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Bildvergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Aufnahmevergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Geben Sie die genaue Vergrößerung ein, sonst sind die Messwerte falsch!

 Vergrößerung: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>Die Vergrößerung konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>das Mikroskop hat keine Bilder mehr gesendet</translation>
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
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>Kodierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>keine Bildgröße oder Bildrate</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>kein Videocontainer für diesen Dateinamen</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>kein Encoder vorhanden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>der Encoder lehnt %1 x %2 ab</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>kein Datenstrom</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>keine Farbumwandlung möglich</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>keine Datei geöffnet</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>Bild von %1 x %2 für ein Video von %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Zur Endung des Namens ist kein Bildformat bekannt.</translation>
    </message>
</context>
</TS>
