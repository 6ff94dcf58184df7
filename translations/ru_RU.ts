<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Нажмите Esc, чтобы выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Калибровка увеличения</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Фактический размер:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Откалиброванное увеличение:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Использовать откалиброванное увеличение для измерений</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Папка фотографий</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Папка видео</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Для измерений сначала выполните
калибровку или убедитесь,
что текущее увеличение подходит
для снимаемых изображений!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Сохранённое увеличение не найдено,
сначала выполните калибровку!</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Устройство не обнаружено. Подключите микроскоп напрямую к USB-порту компьютера!</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>Микроскоп %1 занят другой программой. Он подключится здесь, как только та программа его освободит.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Нет прав на открытие микроскопа %1. Добавьте своего пользователя в группу «video» (sudo usermod -aG video $USER), затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>Не удалось открыть микроскоп %1. Будет выполнена повторная попытка.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Не удалось записать %1:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Не удалось создать видеофайл.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Выбор файлов изображений</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Файлы JPEG (*.jpg);;Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Эти файлы не были импортированы:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>Папка фотографий %1 не существует.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>В папке фотографий уже есть файл с именем %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>Не удаётся записать в папку фотографий %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>Не удалось записать копию: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>Запись прервана: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Интервал (с):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Длительность видео (с):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Количество снимков:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Снято:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Время начала должно быть позже текущего системного времени!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>пропущено: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Штрихпунктирная линия с двумя точками</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Не удаётся записать файл %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Удаление изображений</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Действительно удалить выбранные фотографии?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Не удаётся скопировать %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Эти файлы не были записаны:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>и ещё %n.</numerusform>
            <numerusform>и ещё %n.</numerusform>
            <numerusform>и ещё %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Файл не является изображением или повреждён.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Изображение слишком большое (%1 x %2 пикселей).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Файл не является изображением или повреждён.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>Файл является ссылкой на другую папку; он оставлен без изменений.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Файл изображения этого типа не может хранить разрешение.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>Увеличение слишком велико для этого файла: файл %1 может хранить не более %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>«%1» не является форматом изображения, доступным для записи.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Служба недоступна</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>У объекта QMediaPlayer нет действующей службы.
Проверьте, установлены ли модули мультимедийных служб.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Воспроизведение прервано</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Буферизация %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Изменить масштаб просмотра</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>Не удаётся показать изображение %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее изображение</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Отрезок под любым углом</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ломаная линия</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Окружность по радиусу</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Окружность по диаметру</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Угол по трём точкам</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Единицы измерения</translation>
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
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Задать увеличение снимка</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Сбросить увеличение</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Сбросить увеличение снимка</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Сбросить увеличение съёмки</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Свойства линии</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Свойства текста</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Введите точное увеличение, иначе результаты измерений будут неверными!

 Увеличение: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Задать увеличение снимка</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Не удалось сохранить изображение как %1:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>Не удалось сохранить увеличение в %1:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>микроскоп перестал передавать изображения</translation>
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
        <translation>Изображение было изменено.
Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>ошибка кодирования</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>не задан размер кадра или частота кадров</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>нет видеоконтейнера для этого имени файла</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>нет кодировщика</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>кодировщик не принимает %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>нет потока</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>преобразование цвета невозможно</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>не удаётся создать файл</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>не удаётся записать файл</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>файл не открыт</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>кадр %1 x %2 для видео %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Расширение имени не соответствует ни одному известному формату изображений.</translation>
    </message>
</context>
</TS>
