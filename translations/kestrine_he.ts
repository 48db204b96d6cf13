<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>FrmMain</name>
    <message>
        <location filename="../windows/frmmain.cpp" line="31"/>
        <source>Kestrine</source>
        <translation>Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="34"/>
        <source>Choose Game Type</source>
        <translation>בחירת סוג משחק</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="36"/>
        <location filename="../windows/frmmain.cpp" line="59"/>
        <source>Slayer</source>
        <translation>Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="38"/>
        <location filename="../windows/frmmain.cpp" line="62"/>
        <source>King of the Hill</source>
        <translation>King of the Hill</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="40"/>
        <source>Capture the Flag</source>
        <translation>Capture the Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="42"/>
        <location filename="../windows/frmmain.cpp" line="63"/>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="44"/>
        <location filename="../windows/frmmain.cpp" line="61"/>
        <source>Oddball</source>
        <translation>Oddball</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="46"/>
        <location filename="../windows/frmmain.cpp" line="57"/>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="56"/>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="58"/>
        <source>Game Types</source>
        <translation>סוגי משחק</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="60"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="65"/>
        <source>About</source>
        <translation>אודות Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="68"/>
        <source>Running Program</source>
        <translation>אופן השימוש</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>יש ללחוץ על סוג המשחק שבו ברצונך לדרג את הכישורים שלך.</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="111"/>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
</context>
<context>
    <name>FrmSlayer</name>
    <message>
        <location filename="../windows/frmslayer.cpp" line="26"/>
        <source>Slayer</source>
        <translation>Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="29"/>
        <source>Enter Information</source>
        <translation>הזנת נתונים</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="31"/>
        <source>Player Score</source>
        <translation>הניקוד שלך</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="35"/>
        <source>Max Score</source>
        <translation>ניקוד מרבי</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Kills</source>
        <translation>הריגות</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <source>Deaths</source>
        <translation>מיתות</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="42"/>
        <source>Rank Me</source>
        <translation>חישוב דרגה</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="44"/>
        <location filename="../windows/frmslayer.cpp" line="57"/>
        <source>Exit</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="56"/>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="58"/>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="59"/>
        <source>Running Slayer Rating</source>
        <translation>אופן הדירוג ב-Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="122"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>יש להזין את התוצאות שמופיעות ב-Post Game Carnage Report אחרי משחק מרובה משתתפים ב-Halo.</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="124"/>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>הדרגה שלך: </translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>רמה 1 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>רמה 2 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>רמה 3 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>רמה 4 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>רמה 5 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>רמה 6 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>רמה 7 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>רמה 8 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>רמה 9 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>רמה 10 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>רמה &#x2066;-1&#x2069; Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>רמה &#x2066;-2&#x2069; חתלתול</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>רמה &#x2066;-3&#x2069; גרוע מ-Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>גרועה מכדי לחשב אותה</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>הדרגה שלך</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>הניקוד המרבי לא יכול להיות 0.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>המספרים גדולים מכדי לדרג אותם.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>הניקוד שלך לא יכול לעלות על הניקוד המרבי.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>בשדה &quot;%1&quot; יש להזין מספר בין &#x2066;-32768&#x2069;&#xa0;לבין&#xa0;32767, כגון 22 או 12.5.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="90"/>
        <location filename="../mends/wayland/titlebar.cpp" line="91"/>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>מחברי התוכנית</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>לא צוין</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>אודות Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>תוכנית זו משמשת לדירוג שחקנים ב-Halo, ואין להשתמש בדירוגים אלה בשום משחק רשמי. היא נוצרה לשם הנאה ואינה קשורה ל-Bungie או לדירוג רשמי כלשהו. היא מסופקת ללא אחריות מכל סוג שהוא.</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>מאת: &#x2068;%1&#x2069;</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>יצירת קשר: &#x2068;%1&#x2069;</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>את Halo פיתחה Bungie, והוא שייך ל-Microsoft.</translation>
    </message>
</context>
</TS>
