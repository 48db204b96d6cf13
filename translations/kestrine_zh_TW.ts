<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>選擇遊戲類型</translation>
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
        <translation>離開</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="55"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="57"/>
        <source>Game Types</source>
        <translation>遊戲類型</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="59"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="63"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>About</source>
        <translation>關於 Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="67"/>
        <source>Running Program</source>
        <translation>程式使用說明</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="109"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>請點選您想評定實力的遊戲類型。</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Information</source>
        <translation>資訊</translation>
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
        <translation>輸入比賽資料</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="26"/>
        <source>Player Score</source>
        <translation>您的得分</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="29"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="30"/>
        <source>Max Score</source>
        <translation>最高得分</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="32"/>
        <source>Kills</source>
        <translation>擊殺</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Deaths</source>
        <translation>死亡</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Rank Me</source>
        <translation>評定等級</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <location filename="../windows/frmslayer.cpp" line="52"/>
        <source>Exit</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="51"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="53"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="54"/>
        <source>Running Slayer Rating</source>
        <translation>Slayer 評級使用說明</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="117"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>請輸入 Halo 多人遊戲結束後 Post Game Carnage Report 中顯示的成績。</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="119"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>您的等級：</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>1 級 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>2 級 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>3 級 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>4 級 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>5 級 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>6 級 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>7 級 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>8 級 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>9 級 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>10 級 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>-1 級 Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>-2 級 小貓</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>-3 級 比 Noob 還菜</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>太菜了，無法評級</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>您的等級</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>最高得分不能為 0。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>數字太大，無法評級。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>您的得分不能超過最高得分。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>「%1」必須是 -32768&#xa0;到&#xa0;32767 之間的數字，例如 22 或 12.5。</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="87"/>
        <location filename="../mends/wayland/titlebar.cpp" line="88"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>本程式作者</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>未提供</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>關於 Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>本程式用於評定 Halo 玩家的實力，評定結果不適用於任何正式比賽。本程式僅供娛樂，與 Bungie 及任何官方排名均無關聯，且不提供任何形式的擔保。</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>製作：%1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>聯絡方式：%1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>Halo 由 Bungie 開發，歸 Microsoft 所有。</translation>
    </message>
</context>
</TS>
