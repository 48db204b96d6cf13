<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>选择游戏类型</translation>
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
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="55"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="57"/>
        <source>Game Types</source>
        <translation>游戏类型</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="59"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="63"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>About</source>
        <translation>关于 Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="67"/>
        <source>Running Program</source>
        <translation>程序使用说明</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="109"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>请点击您想评定水平的游戏类型。</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>输入比赛数据</translation>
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
        <translation>击杀</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Deaths</source>
        <translation>死亡</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Rank Me</source>
        <translation>评定等级</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <location filename="../windows/frmslayer.cpp" line="52"/>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="51"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="53"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="54"/>
        <source>Running Slayer Rating</source>
        <translation>Slayer 评级使用说明</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="117"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>请输入 Halo 多人游戏结束后 Post Game Carnage Report 中显示的成绩。</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="119"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>您的等级：</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>1 级 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>2 级 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>3 级 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>4 级 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>5 级 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>6 级 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>7 级 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>8 级 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>9 级 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>10 级 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>-1 级 Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>-2 级 小猫</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>-3 级 比 Noob 还菜</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>太菜了，无法评级</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>您的等级</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>最高得分不能为 0。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>数字太大，无法评级。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>您的得分不能超过最高得分。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>“%1”必须是 -32768&#xa0;到&#xa0;32767 之间的数字，例如 22 或 12.5。</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="87"/>
        <location filename="../mends/wayland/titlebar.cpp" line="88"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>本程序作者</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>未提供</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>关于 Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>本程序用于评定 Halo 玩家的水平，评定结果不适用于任何正式比赛。本程序仅供娱乐，与 Bungie 及任何官方排名均无关联，且不提供任何形式的担保。</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>制作：%1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>联系方式：%1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>Halo 由 Bungie 开发，归 Microsoft 所有。</translation>
    </message>
</context>
</TS>
