<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Escolha o tipo de jogo</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="55"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="57"/>
        <source>Game Types</source>
        <translation>Tipos de jogo</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="59"/>
        <source>Capture The Flag</source>
        <translation>Capture The Flag</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="63"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="64"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="67"/>
        <source>Running Program</source>
        <translation>Como usar o programa</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="109"/>
        <source>Click on the game type you would like to rate your skills on.</source>
        <translation>Clique no tipo de jogo em que você quer avaliar suas habilidades.</translation>
    </message>
    <message>
        <location filename="../windows/frmmain.cpp" line="110"/>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>Insira os dados</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="26"/>
        <source>Player Score</source>
        <translation>Seus pontos</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="29"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="30"/>
        <source>Max Score</source>
        <translation>Pontos máx.</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="32"/>
        <source>Kills</source>
        <translation>Abates</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="34"/>
        <source>Deaths</source>
        <translation>Mortes</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="37"/>
        <source>Rank Me</source>
        <translation>Ver patente</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="39"/>
        <location filename="../windows/frmslayer.cpp" line="52"/>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="51"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="53"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="54"/>
        <source>Running Slayer Rating</source>
        <translation>Como usar a avaliação Slayer</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="117"/>
        <source>Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage Report.</source>
        <translation>Digite as pontuações que o Post Game Carnage Report mostra após uma partida multijogador de Halo.</translation>
    </message>
    <message>
        <location filename="../windows/frmslayer.cpp" line="119"/>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="15"/>
        <source>Your rank is: </source>
        <translation>Sua patente é: </translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="16"/>
        <source>Level 1 Grunt</source>
        <translation>Nível 1 Grunt</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="17"/>
        <source>level 2 Marine</source>
        <translation>Nível 2 Marine</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="18"/>
        <source>Level 3 Jackal</source>
        <translation>Nível 3 Jackal</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="19"/>
        <source>Level 4 Sarge</source>
        <translation>Nível 4 Sarge</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="20"/>
        <source>Level 5 Elite</source>
        <translation>Nível 5 Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="21"/>
        <source>Level 6 Capt. Keys</source>
        <translation>Nível 6 Capt. Keys</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="22"/>
        <source>Level 7 Hunter</source>
        <translation>Nível 7 Hunter</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="23"/>
        <source>Level 8 Cortana</source>
        <translation>Nível 8 Cortana</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="24"/>
        <source>Level 9 Platinum Elite</source>
        <translation>Nível 9 Platinum Elite</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="25"/>
        <source>Level 10 Spartan II</source>
        <translation>Nível 10 Spartan II</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="26"/>
        <source>Level -1 Noob</source>
        <translation>Nível -1 Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="27"/>
        <source>Level -2 Kitten</source>
        <translation>Nível -2 Gatinho</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="28"/>
        <source>Level -3 Worse Than Noob</source>
        <translation>Nível -3 Pior que Noob</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="29"/>
        <source>Too bad to calculate</source>
        <translation>ruim demais para calcular</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="30"/>
        <source>Your rank</source>
        <translation>Sua patente</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="31"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="32"/>
        <source>Max score cannot be 0.</source>
        <translation>A pontuação máxima não pode ser 0.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="33"/>
        <source>The numbers are too large to rate.</source>
        <translation>Os números são grandes demais para avaliar.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="34"/>
        <source>Player score cannot exceed max score.</source>
        <translation>Seus pontos não podem ultrapassar a pontuação máxima.</translation>
    </message>
    <message>
        <location filename="../windows/ruletexts.cpp" line="36"/>
        <source>%1 must be a number from -32768&#xa0;to&#xa0;32767, such as 22 or 12.5.</source>
        <translation>O campo “%1” deve ser um número de -32768&#xa0;a&#xa0;32767, como 22 ou 12.5.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../mends/wayland/titlebar.cpp" line="87"/>
        <location filename="../mends/wayland/titlebar.cpp" line="88"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="16"/>
        <source>its authors</source>
        <translation>os autores</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="17"/>
        <source>not given</source>
        <translation>não informado</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="35"/>
        <source>About Kestrine</source>
        <translation>Sobre o Kestrine</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="38"/>
        <source>This program is used to rate people in Halo, these ratings are not to be used in any official game. It is made for fun and is not connected with Bungie or any official ranking. It comes with no warranty of any kind.</source>
        <translation>Este programa avalia jogadores de Halo; as avaliações não valem em nenhuma partida oficial. Foi feito por diversão e não tem ligação com a Bungie nem com nenhum ranking oficial. É fornecido sem garantia de nenhum tipo.</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="47"/>
        <source>Created by: %1</source>
        <translation>Criado por: %1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="49"/>
        <source>Contact: %1</source>
        <translation>Contato: %1</translation>
    </message>
    <message>
        <location filename="../windows/frmabout.cpp" line="54"/>
        <source>Halo was made by Bungie; Microsoft owns it.</source>
        <translation>Halo foi criado pela Bungie; é da Microsoft.</translation>
    </message>
</context>
</TS>
