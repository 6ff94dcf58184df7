<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Prima Esc para sair do modo de ecrã inteiro</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Calibrar a ampliação</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensão real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ampliação calibrada:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar a ampliação calibrada nas medições</translation>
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
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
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
        <translation>Ajuda</translation>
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
        <translation>Pasta de fotografias</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Pasta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Modo de ecrã inteiro</translation>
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
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Para efetuar medições, execute primeiro
a calibração ou confirme
que a ampliação apresentada é adequada
para as fotografias a tirar!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Não foi encontrada nenhuma ampliação guardada,
execute primeiro a calibração!</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nenhum dispositivo detetado. Ligue o microscópio diretamente a uma porta USB do computador!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>O microscópio %1 está a ser utilizado por outro programa. Será ligado aqui assim que esse programa o libertar.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Sem permissão para abrir o microscópio %1. Adicione o seu utilizador ao grupo &quot;video&quot; (sudo usermod -aG video $USER) e, em seguida, termine a sessão e volte a iniciá-la.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>Não foi possível abrir o microscópio %1. Será tentado novamente.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Não foi possível gravar %1:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Não foi possível criar o ficheiro de vídeo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Não foi possível guardar as definições em %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Selecionar ficheiros de imagem</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Ficheiros JPEG (*.jpg);;Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Estes ficheiros não foram importados:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>A pasta de fotografias %1 não existe.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>A pasta de fotografias já contém um ficheiro com o nome %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Não é possível ler o ficheiro: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>Não é possível gravar na pasta de fotografias %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>Não foi possível gravar a cópia: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>A gravação foi interrompida: %1</translation>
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
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de início</translation>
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
        <translation>Duração do vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número de capturas:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturas efetuadas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A hora de início tem de ser posterior à hora atual do sistema!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>falhadas: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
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
        <translation>Guardar tudo</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Não é possível gravar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Pretende mesmo remover as fotografias selecionadas?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Não é possível copiar %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Estes ficheiros não foram gravados:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>e mais %n.</numerusform>
            <numerusform>e mais %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>O ficheiro não é uma imagem ou está danificado.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é demasiado grande (%1 x %2 píxeis).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>O ficheiro não é uma imagem ou está danificado.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>O ficheiro é uma ligação para outra pasta; não foi alterado.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Este tipo de ficheiro de imagem não pode guardar uma resolução.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>A ampliação é demasiado grande para este ficheiro: um ficheiro %1 admite no máximo %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>&quot;%1&quot; não corresponde a nenhum formato de imagem que possa ser gravado.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Modo de ecrã inteiro</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Serviço não disponível</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>O objeto QMediaPlayer não tem um serviço válido.
Verifique se os plugins de serviços multimédia estão instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reprodução interrompida</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>A armazenar em buffer %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar o tamanho da pré-visualização</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>Não é possível mostrar a imagem %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar ficheiro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Imagem seguinte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segmento (qualquer ângulo)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linha poligonal</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (raio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diâmetro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ângulo (três pontos)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Definir unidades</translation>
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
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Definir ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Definir ampliação de captura</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Repor ampliação</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Repor ampliação da imagem</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Repor ampliação de captura</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriedades da linha</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriedades do texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Escolher tipo de letra</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Introduza a ampliação exata; caso contrário, as medições não estarão corretas!

 Ampliação: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Definir ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Definir ampliação de captura</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Não foi possível guardar a imagem como %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>Não foi possível guardar a ampliação em %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>o microscópio deixou de enviar imagens</translation>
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
        <translation>A imagem foi modificada.
Pretende guardar as alterações?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>falha na codificação</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>falha na gravação</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>falta o tamanho ou a taxa de fotogramas</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>nenhum contentor de vídeo para este nome de ficheiro</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>nenhum codificador</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>o codificador recusa %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>nenhum fluxo</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>conversão de cores indisponível</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>não é possível criar o ficheiro</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>não é possível gravar o ficheiro</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>nenhum ficheiro aberto</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>fotograma de %1 x %2 para um vídeo de %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Nenhum formato de imagem é conhecido pela extensão do nome.</translation>
    </message>
</context>
</TS>
