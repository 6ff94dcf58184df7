<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Appuyez sur Échap pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Étalonner le grossissement</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimension réelle :</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Grossissement étalonné :</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Utiliser le grossissement étalonné pour mesurer</translation>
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
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement&#xa0;: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Pour effectuer des mesures, veuillez d&apos;abord
procéder à l&apos;étalonnage ou vérifier
que le grossissement affiché convient
aux photos à prendre !</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Aucun grossissement enregistré,
veuillez d&apos;abord procéder à l&apos;étalonnage !</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Aucun appareil détecté. Veuillez brancher votre microscope directement sur un port USB de votre ordinateur !</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>Le microscope %1 est utilisé par un autre programme. Il se connectera ici dès que ce programme le libérera.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>Pas d&apos;autorisation pour ouvrir le microscope %1. Ajoutez votre utilisateur au groupe « video » (sudo usermod -aG video $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>Impossible d&apos;ouvrir le microscope %1. Une nouvelle tentative va être faite.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Impossible d&apos;écrire %1 :
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>Impossible de créer le fichier vidéo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Sélectionner des fichiers image</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Fichiers JPEG (*.jpg);;Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Ces fichiers n&apos;ont pas été importés :</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>Le dossier des photos %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>Le dossier des photos contient déjà un fichier nommé %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>Impossible d&apos;écrire dans le dossier des photos %1 : %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>Impossible d&apos;écrire la copie : %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>L&apos;enregistrement a été interrompu : %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalle (s) :</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durée de la vidéo (s) :</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Nombre de prises :</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Prises effectuées :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;heure de début doit être postérieure à l&apos;heure actuelle du système !</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>manquées : %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Supprimer les images</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Voulez-vous vraiment supprimer les photos sélectionnées ?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Impossible de copier %1 : %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>Ces fichiers n&apos;ont pas été écrits :</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>et %n autre.</numerusform>
            <numerusform>et %n autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Le fichier n&apos;est pas une image ou est endommagé.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L&apos;image est trop grande (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>Le fichier n&apos;est pas une image ou est endommagé.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>Le fichier est un lien vers un autre dossier ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>Ce type de fichier image ne peut pas contenir de résolution.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>Le grossissement est trop élevé pour ce fichier : un fichier %1 peut contenir au plus %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>« %1 » ne désigne aucun format d&apos;image enregistrable.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service non disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;objet QMediaPlayer n&apos;a pas de service valide.
Vérifiez que les plugins de service multimédia sont installés.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Lecture interrompue</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Mise en mémoire tampon %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajuster la taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>Impossible d&apos;afficher l&apos;image %1 :
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement&#xa0;: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segment (angle libre)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cercle (rayon)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cercle (diamètre)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angle (trois points)</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Définir l&apos;unité</translation>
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
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Définir le grossissement</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Réinitialiser le grossissement</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Réinitialiser le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Réinitialiser le grossissement de capture</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés de la ligne</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur de la ligne</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Saisissez le grossissement exact, sinon les valeurs mesurées seront fausses !

 Grossissement : (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image sous %1 :
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>Impossible d&apos;enregistrer le grossissement dans %1 :
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>le microscope a cessé d&apos;envoyer des images</translation>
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
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>échec de l&apos;encodage</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>ni taille d&apos;image ni fréquence d&apos;images</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>aucun conteneur vidéo pour ce nom de fichier</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>aucun encodeur</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>l&apos;encodeur refuse %1 x %2</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>aucun flux</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>conversion des couleurs impossible</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>aucun fichier ouvert</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>image de %1 x %2 pour une vidéo de %3 x %4</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>Aucun format d&apos;image n&apos;est connu pour l&apos;extension du nom.</translation>
    </message>
</context>
</TS>
