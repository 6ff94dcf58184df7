<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Naciśnij Esc, aby wyjść z trybu pełnoekranowego</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Kalibracja powiększenia</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Rzeczywisty wymiar:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Skalibrowane powiększenie:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Użyj skalibrowanego powiększenia do pomiarów</translation>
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
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Krzyż celowniczy</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Folder filmów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Czasomierz</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Aby wykonać pomiar, najpierw przeprowadź
kalibrację lub upewnij się,
że bieżące powiększenie jest odpowiednie
dla wykonywanych zdjęć!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nie znaleziono zapisanego powiększenia,
najpierw przeprowadź kalibrację!</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nie wykryto urządzenia. Podłącz mikroskop bezpośrednio do portu USB komputera!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>Mikroskop %1 jest używany przez inny program. Połączy się tutaj, gdy tylko tamten program go zwolni.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Brak uprawnień do otwarcia mikroskopu %1. Dodaj swojego użytkownika do grupy „video” (sudo usermod -aG video $USER), a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>Nie można otworzyć mikroskopu %1. Nastąpi ponowna próba.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Nie można zapisać %1:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Nie można utworzyć pliku wideo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Nie można zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Wybierz pliki obrazów</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Pliki JPEG (*.jpg);;Pliki PNG (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Te pliki nie zostały zaimportowane:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>Folder zdjęć %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>Folder zdjęć zawiera już plik o nazwie %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>Nie można zapisywać w folderze zdjęć %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>Nie można zapisać kopii: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>Nagrywanie zostało przerwane: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Czasomierz</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Odstęp (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Czas nagrania (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Liczba ujęć:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Wykonane ujęcia:</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Czas rozpoczęcia musi być późniejszy niż bieżący czas systemowy!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>pominięte: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linia kropkowa</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystkie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Usuń zdjęcia</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Czy na pewno usunąć zaznaczone zdjęcia?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Nie można skopiować %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Te pliki nie zostały zapisane:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>i jeszcze %n.</numerusform>
            <numerusform>i jeszcze %n.</numerusform>
            <numerusform>i jeszcze %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Plik nie jest obrazem lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Obraz jest za duży (%1 x %2 pikseli).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Plik nie jest obrazem lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>Plik jest dowiązaniem do innego folderu; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Ten rodzaj pliku obrazu nie może przechowywać rozdzielczości.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>Powiększenie jest zbyt duże dla tego pliku: plik %1 może przechować najwyżej %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>„%1” nie oznacza formatu obrazu, który można zapisać.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Usługa niedostępna</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Obiekt QMediaPlayer nie ma prawidłowej usługi.
Sprawdź, czy wtyczki usług multimedialnych są zainstalowane.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Odtwarzanie przerwane</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buforowanie %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Dostosuj rozmiar podglądu</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>Nie można wyświetlić obrazu %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopiuj plik</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie zdjęcie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne zdjęcie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Odcinek (dowolny kąt)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linia łamana</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Okrąg (promień)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Okrąg (średnica)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Kąt (trzy punkty)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Ustaw jednostki</translation>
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
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Ustaw powiększenie</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Ustaw powiększenie zdjęcia</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Resetuj powiększenie zdjęcia</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Resetuj powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Właściwości linii</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Właściwości tekstu</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Wprowadź dokładne powiększenie, w przeciwnym razie wyniki pomiarów będą błędne!

 Powiększenie: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Ustaw powiększenie zdjęcia</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Nie można zapisać obrazu jako %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>Nie można zapisać powiększenia w %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>mikroskop przestał wysyłać obrazy</translation>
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
        <translation>Obraz został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>błąd kodowania</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>brak rozmiaru klatki lub liczby klatek na sekundę</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>brak kontenera wideo dla tej nazwy pliku</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>brak kodera</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>koder odrzuca %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>brak strumienia</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>brak konwersji kolorów</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>brak otwartego pliku</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>klatka %1 x %2 dla wideo %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Rozszerzenie nazwy nie odpowiada żadnemu znanemu formatowi obrazu.</translation>
    </message>
</context>
</TS>
