<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Premere Esc per uscire dalla modalità a schermo intero</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Calibra ingrandimento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensione reale:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ingrandimento calibrato:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usa l&apos;ingrandimento calibrato per le misurazioni</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Cartella foto</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Modalità a schermo intero</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Per eseguire misurazioni, effettuare prima
la calibrazione oppure verificare
che l&apos;ingrandimento visualizzato sia adatto
alle immagini da acquisire!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nessun ingrandimento memorizzato,
effettuare prima la calibrazione!</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nessun dispositivo rilevato. Collegare il microscopio direttamente a una porta USB del PC!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>Il microscopio %1 è in uso da parte di un altro programma. Si collegherà qui non appena quel programma lo rilascerà.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Nessun permesso per aprire il microscopio %1. Aggiungere il proprio utente al gruppo &quot;video&quot; (sudo usermod -aG video $USER), quindi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>Impossibile aprire il microscopio %1. Verrà effettuato un nuovo tentativo.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Impossibile scrivere %1:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Impossibile creare il file video.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Impossibile salvare le impostazioni in %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Seleziona file immagine</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>File JPEG (*.jpg);;File PNG (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Questi file non sono stati importati:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>La cartella foto %1 non esiste.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>La cartella foto contiene già un file denominato %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere nella cartella foto %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>Impossibile scrivere la copia: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>La registrazione è stata interrotta: %1</translation>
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
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervallo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durata video (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Numero di acquisizioni:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Acquisizioni eseguite:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;ora di inizio deve essere successiva all&apos;ora di sistema corrente!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>mancate: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Rimuovi immagini</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Rimuovere davvero le foto selezionate?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Impossibile copiare %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Questi file non sono stati scritti:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>e %n altro.</numerusform>
            <numerusform>e altri %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Il file non è un&apos;immagine o è danneggiato.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L&apos;immagine è troppo grande (%1 x %2 pixel).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Il file non è un&apos;immagine o è danneggiato.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>Il file è un collegamento a un&apos;altra cartella; non è stato modificato.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Questo tipo di file immagine non può contenere una risoluzione.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>L&apos;ingrandimento è troppo grande per questo file: un file %1 può contenere al massimo %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>&quot;%1&quot; non indica un formato di immagine scrivibile.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Modalità a schermo intero</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;oggetto QMediaPlayer non dispone di un servizio valido.
Verificare che i plugin dei servizi multimediali siano installati.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Riproduzione interrotta</translation>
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
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Regola dimensione anteprima</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>Impossibile visualizzare l&apos;immagine %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segmento (angolo libero)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linea spezzata</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cerchio (raggio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cerchio (diametro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angolo (tre punti)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Imposta unità</translation>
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
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Imposta ingrandimento immagine</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Imposta ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Azzera ingrandimento</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Azzera ingrandimento immagine</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Azzera ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Proprietà linea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Inserire l&apos;ingrandimento esatto, altrimenti le misurazioni non saranno corrette!

 Ingrandimento: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Imposta ingrandimento immagine</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Imposta ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Impossibile salvare l&apos;immagine come %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>Impossibile memorizzare l&apos;ingrandimento in %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>il microscopio ha smesso di inviare immagini</translation>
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
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>codifica non riuscita</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>dimensione o frequenza dei fotogrammi mancante</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>nessun contenitore video per questo nome di file</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>nessun codificatore</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>il codificatore rifiuta %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>nessun flusso</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>conversione dei colori non disponibile</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>impossibile creare il file</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>nessun file aperto</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>fotogramma di %1 x %2 per un video di %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Nessun formato di immagine è noto per l&apos;estensione del nome.</translation>
    </message>
</context>
</TS>
