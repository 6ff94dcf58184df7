<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>전체 화면 모드를 종료하려면 Esc 키를 누르십시오</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>배율 캘리브레이션</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>실제 치수:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>캘리브레이션된 배율:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>캘리브레이션된 배율을 측정에 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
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
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>전체 화면 모드</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>측정하려면 먼저 캘리브레이션을
실행하거나, 현재 표시 배율이
촬영할 사진에 적합한지
확인하십시오.</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>저장된 배율이 없습니다.
먼저 캘리브레이션을 실행하십시오.</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>장치가 감지되지 않았습니다. 현미경을 PC의 USB 포트에 직접 연결하십시오.</translation>
    </message>
    <message>
        <source>The microscope %1 is in use by another program. It connects here as soon as that program lets it go.</source>
        <translation>다른 프로그램이 현미경 %1을(를) 사용 중입니다. 해당 프로그램이 해제하는 즉시 여기에 연결됩니다.</translation>
    </message>
    <message>
        <source>No permission to open the microscope %1. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER), then log out and in again.</source>
        <translation>현미경 %1을(를) 열 권한이 없습니다. 사용자를 &quot;video&quot; 그룹에 추가한 다음(sudo usermod -aG video $USER) 로그아웃했다가 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>The microscope %1 could not be opened. It is tried again.</source>
        <translation>현미경 %1을(를) 열 수 없습니다. 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>%1을(를) 쓸 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The video file could not be created.</source>
        <translation>동영상 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>설정을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>이미지 파일 선택</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG 파일 (*.jpg);;PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>다음 파일을 가져오지 못했습니다:</translation>
    </message>
    <message>
        <source>The photo folder %1 does not exist.</source>
        <translation>사진 폴더 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The photo folder already holds a file named %1.</source>
        <translation>사진 폴더에 이름이 %1인 파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>파일을 읽을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The photo folder %1 cannot be written: %2.</source>
        <translation>사진 폴더 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written: %1.</source>
        <translation>사본을 쓸 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1</source>
        <translation>녹화가 도중에 중단되었습니다: %1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>간격 (초):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>녹화 시간 (초):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>총 촬영 횟수:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>촬영 완료:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>시작 시간은 현재 시스템 시간보다 이후여야 합니다!</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>누락: %1</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>일점 쇄선</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>이점 쇄선</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>%1 파일을 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>사진 삭제</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>선택한 사진을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1을(를) 복사할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files were not written:</source>
        <translation>다음 파일을 쓰지 못했습니다:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>외 %n개.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>파일이 이미지가 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>이미지가 너무 큽니다(%1 x %2 픽셀).</translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <source>The file is not a picture or is damaged.</source>
        <translation>파일이 이미지가 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file is a link to another folder; it was left as it is.</source>
        <translation>파일이 다른 폴더에 대한 링크이므로 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot hold a resolution.</source>
        <translation>이 종류의 이미지 파일에는 해상도를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The magnification is too large for this file: a %1 file can hold at most %2.</source>
        <translation>이 파일에 비해 배율이 너무 큽니다. %1 파일에는 최대 %2까지 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no picture format that can be written.</source>
        <translation>&quot;%1&quot;은(는) 쓸 수 있는 이미지 형식이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>전체 화면 모드</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 개체에 유효한 서비스가 없습니다.
미디어 서비스 플러그인이 설치되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>재생이 중단됨</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>버퍼링 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>미리 보기 크기 조정</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown:
%2</source>
        <translation>이미지 %1을(를) 표시할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전 사진</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음 사진</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>자유형</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>임의 각도 직선</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>연속선</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>원 (반지름)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>원 (지름)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>3점 각도</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>단위 설정</translation>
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
        <translation>캘리브레이션</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>배율 설정</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>사진 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>배율 초기화</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>사진 배율 초기화</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>촬영 배율 초기화</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>선 속성</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>텍스트 속성</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>정확한 배율을 입력하십시오. 그렇지 않으면 측정값이 정확하지 않습니다!

 배율: (1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>사진 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>이미지를 %1(으)로 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1:
%2</source>
        <translation>배율을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>the microscope stopped sending pictures</source>
        <translation>현미경이 영상을 보내지 않습니다</translation>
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
        <translation>이미지가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SafeWriter</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>encoding failed</source>
        <translation>인코딩 실패</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>쓰기 실패</translation>
    </message>
    <message>
        <source>no frame size or frame rate</source>
        <translation>프레임 크기 또는 프레임 속도 없음</translation>
    </message>
    <message>
        <source>no video container for this file name</source>
        <translation>이 파일 이름에 맞는 동영상 컨테이너 없음</translation>
    </message>
    <message>
        <source>no encoder</source>
        <translation>인코더 없음</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>the encoder refused %1 x %2</source>
        <translation>인코더가 %1 x %2을(를) 거부함</translation>
    </message>
    <message>
        <source>no stream</source>
        <translation>스트림 없음</translation>
    </message>
    <message>
        <source>no colour conversion</source>
        <translation>색 변환 불가</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>파일을 만들 수 없음</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>파일에 쓸 수 없음</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>열린 파일 없음</translation>
    </message>
    <message>
        <source>frame of %1 x %2 for a video of %3 x %4</source>
        <translation>%3 x %4 동영상에 %1 x %2 프레임</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>폴더입니다.</translation>
    </message>
    <message>
        <source>No picture format is known by the name&apos;s suffix.</source>
        <translation>이름의 확장자에 해당하는 이미지 형식이 없습니다.</translation>
    </message>
</context>
</TS>
