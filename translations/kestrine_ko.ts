<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FrmMain</name>
    <message>
        <location filename="../windows/frmmain.cpp" line="30"/>
        <source>Kestrine</source>
        <translation>Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="33"/>
        <source>Choose Game Type</source>
        <translation>게임 유형 선택</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="35"/>
        <location filename="../windows/frmmain.cpp" line="58"/>
        <source>Slayer</source>
        <translation>Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="37"/>
        <location filename="../windows/frmmain.cpp" line="61"/>
        <source>King of the Hill</source>
        <translation>King of the Hill</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="39"/>
        <source>Capture the Flag</source>
        <translation>Capture the Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="41"/>
        <location filename="../windows/frmmain.cpp" line="62"/>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="43"/>
        <location filename="../windows/frmmain.cpp" line="60"/>
        <source>Oddball</source>
        <translation>Oddball</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="45"/>
        <location filename="../windows/frmmain.cpp" line="56"/>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="55"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="57"/>
        <source>Game Types</source>
        <translation>게임 유형</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="59"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="63"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>About</source>
        <translation>Kestrine 정보</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="67"/>
        <source>Running Program</source>
        <translation>프로그램 사용법</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="109"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>실력을 평가할 게임 유형을 클릭하십시오.</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>FrmSlayer</name>
    <message>
        <location filename="../windows/frmslayer.cpp" line="21"/>
        <source>Slayer</source>
        <translation>Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="24"/>
        <source>Enter Information</source>
        <translation>점수 입력</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="26"/>
        <source>Player Score</source>
        <translation>내 점수</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="29"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="30"/>
        <source>Max Score</source>
        <translation>최대 점수</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="32"/>
        <source>Kills</source>
        <translation>킬</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Deaths</source>
        <translation>데스</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Rank Me</source>
        <translation>등급 확인</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <location filename="../windows/frmslayer.cpp" line="52"/>
        <source>Exit</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="51"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="53"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="54"/>
        <source>Running Slayer Rating</source>
        <translation>Slayer 평가 사용법</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="117"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>Halo 멀티플레이 게임이 끝난 뒤 Post Game Carnage Report에 나오는 점수를 입력하십시오.</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="119"/>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>내 등급: </translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>레벨 1 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>레벨 2 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>레벨 3 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>레벨 4 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>레벨 5 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>레벨 6 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>레벨 7 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>레벨 8 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>레벨 9 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>레벨 10 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>레벨 -1 Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>레벨 -2 아기 고양이</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>레벨 -3 Noob보다 못함</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>너무 못해서 평가 불가</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>내 등급</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>최대 점수는 0이 될 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>숫자가 너무 커서 평가할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>내 점수는 최대 점수보다 클 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>“%1” 칸에는 -32768&#xa0;~&#xa0;32767 사이의 숫자를 입력해야 합니다(예: 22, 12.5).</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="87"/>
        <location filename="../mends/wayland/titlebar.cpp" line="88"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>개발진</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>없음</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>Kestrine 정보</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>이 프로그램은 Halo 플레이어를 평가하며, 이 평가는 어떤 공식 게임에서도 쓸 수 없습니다. 재미로 만들었으며 Bungie나 공식 순위와는 관련이 없습니다. 어떠한 보증도 하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>만든 사람: %1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>연락처: %1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>Halo는 Bungie가 만들었고 Microsoft 소유입니다.</translation>
    </message>
</context>
</TS>
