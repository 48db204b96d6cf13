<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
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
        <translation>اختر نوع اللعب</translation>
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
        <translation>خروج</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="56"/>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="58"/>
        <source>Game Types</source>
        <translation>أنواع اللعب</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="60"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="65"/>
        <source>About</source>
        <translation>حول Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="68"/>
        <source>Running Program</source>
        <translation>طريقة الاستخدام</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>انقر نوع اللعب الذي تريد أن تقيّم مهارتك فيه.</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="111"/>
        <source>Information</source>
        <translation>معلومات</translation>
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
        <translation>أدخل البيانات</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="31"/>
        <source>Player Score</source>
        <translation>نقاطك</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="35"/>
        <source>Max Score</source>
        <translation>النقاط القصوى</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Kills</source>
        <translation>مرات القتل</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <source>Deaths</source>
        <translation>مرات الموت</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="42"/>
        <source>Rank Me</source>
        <translation>احسب رتبتي</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="44"/>
        <location filename="../windows/frmslayer.cpp" line="57"/>
        <source>Exit</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="56"/>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="58"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="59"/>
        <source>Running Slayer Rating</source>
        <translation>طريقة تقييم Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="122"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>أدخل الأرقام التي يعرضها Post Game Carnage Report بعد مباراة جماعية في Halo.</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="124"/>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>رتبتك: </translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>المستوى 1 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>المستوى 2 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>المستوى 3 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>المستوى 4 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>المستوى 5 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>المستوى 6 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>المستوى 7 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>المستوى 8 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>المستوى 9 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>المستوى 10 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>المستوى &#x2066;-1&#x2069; Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>المستوى &#x2066;-2&#x2069; هريرة</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>المستوى &#x2066;-3&#x2069; أسوأ من Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>أسوأ من أن تُحسب</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>رتبتك</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>لا يمكن أن تكون النقاط القصوى 0.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>الأرقام أكبر من أن تُقيَّم.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>لا يمكن أن تتجاوز نقاطك النقاط القصوى.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>يجب أن تكون قيمة «%1» رقمًا من &#x2066;-32768&#x2069;&#xa0;إلى&#xa0;32767، مثل 22 أو 12.5.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="90"/>
        <location filename="../mends/wayland/titlebar.cpp" line="91"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>مؤلفيه</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>حول Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>يُستخدم هذا البرنامج لتقييم اللاعبين في Halo، ولا تُعتمد تقييماته في أي مباراة رسمية. صُنع للتسلية، ولا صلة له بشركة Bungie ولا بأي تصنيف رسمي، ويأتي دون أي ضمان من أي نوع.</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>من إعداد: &#x2068;%1&#x2069;</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>للتواصل: &#x2068;%1&#x2069;</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>طوّرت Bungie لعبة Halo، وتملكها Microsoft.</translation>
    </message>
</context>
</TS>
