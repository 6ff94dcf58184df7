<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc キーで全画面表示を終了します</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>倍率のキャリブレーション</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>実寸:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>キャリブレーション後の倍率:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>キャリブレーション後の倍率を測定に使用</translation>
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
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>動画フォルダー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>測定を行うには、まずキャリブレーションを
実行するか、現在の表示倍率が
撮影する画像に適していることを
確認してください。</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>保存された倍率がありません。
先にキャリブレーションを実行してください。</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>デバイスが検出されません。顕微鏡をパソコンの USB ポートに直接接続してください。</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>顕微鏡 %1 は別のプログラムで使用中です。そのプログラムが解放すると、すぐにここに接続されます。</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>顕微鏡 %1 を開く権限がありません。ユーザーを「video」グループに追加し (sudo usermod -aG video $USER)、ログアウトしてから再度ログインしてください。</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>顕微鏡 %1 を開けませんでした。再試行します。</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>%1 を書き込めませんでした:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>動画ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>設定を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG ファイル (*.jpg);;PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>次のファイルはインポートされませんでした:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>写真フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>写真フォルダーには %1 という名前のファイルが既にあります。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み込めません: %1。</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>写真フォルダー %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>コピーを書き込めませんでした: %1。</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>録画が途中で終了しました: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>間隔 (秒):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>録画時間 (秒):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>撮影回数:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>撮影済み:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>開始時刻は現在のシステム時刻より後にしてください。</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>未撮影: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>ファイル %1 を書き込めません: %2。</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>画像の削除</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>選択した写真を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>次のファイルは書き込まれませんでした:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>ほか %n 件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>ファイルが画像ではないか、破損しています。</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>画像が大きすぎます (%1 x %2 ピクセル)。</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>ファイルが画像ではないか、破損しています。</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>このファイルは別のフォルダーへのリンクのため、変更していません。</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>この種類の画像ファイルには解像度を保存できません。</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>この倍率はこのファイルには大きすぎます。%1 ファイルに保存できる倍率は最大 %2 です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>「%1」は書き込み可能な画像形式ではありません。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>サービスを利用できません</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer オブジェクトに有効なサービスがありません。
メディアサービスのプラグインがインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>再生が停止しています</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>バッファリング中 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>プレビューサイズの調整</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>画像 %1 を表示できません:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次の画像</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度の直線</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>連続線</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>円 (半径)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>円 (直径)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>3 点角度</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>単位の設定</translation>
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
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>倍率の設定</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>倍率のリセット</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>画像の倍率をリセット</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>撮影倍率をリセット</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>線のプロパティ</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>正確な倍率を入力してください。正しくないと測定値が不正確になります。

 倍率: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>画像を %1 として保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>倍率を %1 に保存できませんでした:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>顕微鏡からの画像が途絶えました</translation>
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
        <translation>画像が変更されています。
変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>エンコードに失敗しました</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>フレームサイズまたはフレームレートがありません</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>このファイル名に対応する動画コンテナーがありません</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>エンコーダーがありません</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリ不足です</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>エンコーダーが %1 x %2 を受け付けません</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>ストリームがありません</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>色変換ができません</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>ファイルを作成できません</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>%3 x %4 の動画に %1 x %2 のフレーム</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>名前の拡張子に対応する画像形式がありません。</translation>
    </message>
</context>
</TS>
