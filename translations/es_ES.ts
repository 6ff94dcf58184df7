<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Pulse Esc para salir del modo de pantalla completa</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Calibrar el aumento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensión real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Aumento calibrado:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar el aumento calibrado para medir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Carpeta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Modo de pantalla completa</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Para realizar mediciones, ejecute primero
la calibración o confirme
que el aumento mostrado es adecuado
para las fotos que va a tomar.</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>No hay ningún aumento guardado;
ejecute primero la calibración.</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>No se ha detectado ningún dispositivo. Conecte el microscopio directamente a un puerto USB de su PC.</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>El microscopio %1 está siendo usado por otro programa. Se conectará aquí en cuanto ese programa lo libere.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>No tiene permiso para abrir el microscopio %1. Añada su usuario al grupo «video» (sudo usermod -aG video $USER) y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>No se pudo abrir el microscopio %1. Se volverá a intentar.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>No se pudo escribir %1:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>No se pudo crear el archivo de vídeo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Seleccionar archivos de imagen</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Archivos JPEG (*.jpg);;Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Estos archivos no se importaron:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>La carpeta de fotos %1 no existe.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>La carpeta de fotos ya contiene un archivo llamado %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>No se puede escribir en la carpeta de fotos %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>No se pudo escribir la copia: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>La grabación se interrumpió: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duración del vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número de capturas:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturas realizadas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>La hora de inicio debe ser posterior a la hora actual del sistema.</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>perdidas: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Línea de trazo y punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Línea de trazo y dos puntos</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Eliminar imágenes</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>¿Seguro que desea eliminar las fotos seleccionadas?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>No se puede copiar %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Estos archivos no se escribieron:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>y %n más.</numerusform>
            <numerusform>y %n más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>El archivo no es una imagen o está dañado.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>El archivo no es una imagen o está dañado.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>El archivo es un enlace a otra carpeta; no se ha modificado.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Este tipo de archivo de imagen no puede guardar una resolución.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>El aumento es demasiado grande para este archivo: un archivo %1 admite como máximo %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>«%1» no corresponde a ningún formato de imagen que se pueda escribir.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Modo de pantalla completa</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>El objeto QMediaPlayer no tiene un servicio válido.
Compruebe que los complementos de servicios multimedia estén instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reproducción interrumpida</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Almacenando en búfer %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar el tamaño de la vista previa</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>No se puede mostrar la imagen %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano alzada</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segmento (cualquier ángulo)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (radio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diámetro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ángulo (tres puntos)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Establecer unidades</translation>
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
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Establecer aumento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Establecer aumento de la imagen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Establecer aumento de captura</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Restablecer aumento</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Restablecer aumento de la imagen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Restablecer aumento de captura</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propiedades de línea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propiedades de texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color de texto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Introduzca el aumento exacto; de lo contrario, las mediciones no serán correctas.

 Aumento: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Establecer aumento de la imagen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Establecer aumento de captura</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>No se pudo guardar la imagen como %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>No se pudo guardar el aumento en %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>el microscopio dejó de enviar imágenes</translation>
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
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>error de codificación</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>falta el tamaño o la frecuencia de fotogramas</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>no hay contenedor de vídeo para este nombre de archivo</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>no hay codificador</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>el codificador rechaza %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>no hay flujo</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>conversión de color no disponible</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>no hay ningún archivo abierto</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>fotograma de %1 x %2 para un vídeo de %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>No se conoce ningún formato de imagen para la extensión del nombre.</translation>
    </message>
</context>
</TS>
