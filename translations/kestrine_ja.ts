<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>ゲームタイプを選択</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="55"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="57"/>
        <source>Game Types</source>
        <translation>ゲームタイプ</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="59"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="63"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>About</source>
        <translation>Kestrine について</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="67"/>
        <source>Running Program</source>
        <translation>プログラムの使い方</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="109"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>腕前を評価したいゲームタイプをクリックしてください。</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Information</source>
        <translation>情報</translation>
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
        <translation>スコアを入力</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="26"/>
        <source>Player Score</source>
        <translation>自分のスコア</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="29"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="30"/>
        <source>Max Score</source>
        <translation>最大スコア</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="32"/>
        <source>Kills</source>
        <translation>キル</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Deaths</source>
        <translation>デス</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Rank Me</source>
        <translation>ランクを判定</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <location filename="../windows/frmslayer.cpp" line="52"/>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="51"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="53"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="54"/>
        <source>Running Slayer Rating</source>
        <translation>Slayer 評価の使い方</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="117"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>Halo のマルチプレイ対戦後、Post Game Carnage Report に表示されるスコアを入力してください。</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="119"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>あなたのランク: </translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>レベル 1 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>レベル 2 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>レベル 3 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>レベル 4 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>レベル 5 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>レベル 6 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>レベル 7 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>レベル 8 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>レベル 9 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>レベル 10 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>レベル -1 Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>レベル -2 子猫</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>レベル -3 Noob 以下</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>下手すぎて判定不能</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>あなたのランク</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>最大スコアを 0 にすることはできません。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>数値が大きすぎて評価できません。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>自分のスコアは最大スコアを超えられません。</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>「%1」には -32768&#xa0;から&#xa0;32767 までの数値を入力してください (例: 22、12.5)。</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="87"/>
        <location filename="../mends/wayland/titlebar.cpp" line="88"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>作者一同</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>未記載</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>Kestrine について</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>このプログラムは Halo のプレイヤーを評価するものです。評価は公式の対戦では通用しません。遊びのために作られたもので、Bungie や公式ランキングとは関係ありません。一切の保証はありません。</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>制作: %1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>連絡先: %1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>Halo の制作は Bungie、所有は Microsoft です。</translation>
    </message>
</context>
</TS>
