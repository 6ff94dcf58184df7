<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Druk op Esc om het volledige scherm te verlaten</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergroting kalibreren</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Werkelijke afmeting:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Gekalibreerde vergroting:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Gekalibreerde vergroting gebruiken voor metingen</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Tijd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Dradenkruis</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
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
        <translation>Fotomap</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videomap</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Voer om te meten eerst
een kalibratie uit of controleer
of de huidige weergavevergroting geschikt is
voor de te maken opnamen!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Geen opgeslagen vergroting gevonden,
voer eerst een kalibratie uit!</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Geen apparaat gevonden. Sluit uw microscoop rechtstreeks aan op een USB-poort van uw pc!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>De microscoop %1 wordt door een ander programma gebruikt. Hij wordt hier verbonden zodra dat programma hem vrijgeeft.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Geen toestemming om de microscoop %1 te openen. Voeg uw gebruiker toe aan de groep &quot;video&quot; (sudo usermod -aG video $USER) en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>De microscoop %1 kon niet worden geopend. Er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Kan %1 niet schrijven:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Het videobestand kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Afbeeldingsbestanden selecteren</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG-bestanden (*.jpg);;PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Deze bestanden zijn niet geïmporteerd:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>De fotomap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>De fotomap bevat al een bestand met de naam %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Het bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>Kan niet schrijven in de fotomap %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>De kopie kon niet worden geschreven: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>De opname is voortijdig beëindigd: %1</translation>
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
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd-MM-yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Interval (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videoduur (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Aantal opnamen:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Gemaakte opnamen:</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>De starttijd moet later zijn dan de huidige systeemtijd!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 gemist</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Doorgetrokken lijn</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Streepjeslijn</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Stippellijn</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Streep-puntlijn</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Streep-punt-puntlijn</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Lijndikte</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Kan bestand %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Weet u zeker dat u de geselecteerde foto&apos;s wilt verwijderen?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Kan %1 niet kopiëren: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Deze bestanden zijn niet geschreven:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>en nog %n.</numerusform>
            <numerusform>en nog %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Het bestand is geen afbeelding of is beschadigd.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>De afbeelding is te groot (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Het bestand is geen afbeelding of is beschadigd.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>Het bestand is een koppeling naar een andere map; het is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Dit soort afbeeldingsbestand kan geen resolutie bevatten.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>De vergroting is te groot voor dit bestand: een %1-bestand kan hoogstens %2 bevatten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>&quot;%1&quot; is geen afbeeldingsindeling die kan worden geschreven.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service niet beschikbaar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Het QMediaPlayer-object heeft geen geldige service.
Controleer of de plug-ins voor mediaservices zijn geïnstalleerd.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Afspelen hapert</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Bufferen %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Voorbeeldgrootte aanpassen</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>De afbeelding %1 kan niet worden weergegeven:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige afbeelding</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende afbeelding</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Lijnstuk (willekeurige hoek)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polylijn</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cirkel (straal)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cirkel (diameter)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Hoek (drie punten)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Eenheid instellen</translation>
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
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Beeldvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergroting terugzetten</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Beeldvergroting terugzetten</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Opnamevergroting terugzetten</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Lijneigenschappen</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Teksteigenschappen</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Voer de exacte vergroting in, anders kloppen de meetwaarden niet!

 Vergroting: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Beeldvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen als %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>De vergroting kon niet worden opgeslagen in %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>de microscoop stuurt geen beelden meer</translation>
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
        <translation>De afbeelding is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>coderen mislukt</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>schrijven mislukt</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>geen beeldgrootte of beeldsnelheid</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>geen videocontainer voor deze bestandsnaam</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>geen encoder</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>de encoder weigert %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>geen stream</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>geen kleurconversie mogelijk</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>kan het bestand niet aanmaken</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>kan het bestand niet schrijven</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>geen bestand geopend</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>beeld van %1 x %2 voor een video van %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Er is geen afbeeldingsformaat bekend voor de extensie van de naam.</translation>
    </message>
</context>
</TS>
