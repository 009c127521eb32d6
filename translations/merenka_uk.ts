<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="32"/>
        <source>Merenka w gazach: dwa gazy przenikające się nawzajem, cząsteczka po cząsteczce.
Czerwony i żółty gaz wypełniają dwie połowy naczynia; „Start” usuwa przegrodę,
dwa wskaźniki pokazują postęp mieszania w lewej połowie, a histogram porównuje
prędkości cząsteczek z rozkładem Maxwella. Program używa języka pulpitu, jeśli
ma na niego tłumaczenie, a w pozostałych przypadkach polskiego; --language
wybiera inny. Okno wymaga graficznego pulpitu.</source>
        <translation>Merenka w gazach: два гази, що проникають один в одного, молекула за молекулою.
Червоний і жовтий гази заповнюють дві половини посудини; команда «Старт»
прибирає перегородку, два індикатори показують перебіг змішування в лівій
половині, а гістограма порівнює швидкості молекул із розподілом Максвелла.
Програма використовує мову системи, якщо для неї є переклад, а інакше —
польську; параметр --language вибирає іншу мову. Для вікна програми потрібне
графічне середовище робочого столу.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="43"/>
        <source>Wyświetla tę pomoc i kończy działanie.</source>
        <translation>Показує цю довідку і завершує роботу.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="45"/>
        <source>Wyświetla informacje o wersji i kończy działanie.</source>
        <translation>Показує відомості про версію і завершує роботу.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="49"/>
        <source>Zasiewa generator liczb losowych liczbą N, całkowitą od 0 do %1. Każde rozmieszczenie cząstek, pierwsze i każde następne (po Restarcie, zmianie temperatury lub liczby cząstek), jest losowane z generatora zasianego liczbą N, a nie zegarem, i od niego zaczyna się każdy przebieg: przy tym samym N i tych samych ustawieniach każdy Start daje ten sam przebieg. Bez tej opcji każde rozmieszczenie ma ziarno wylosowane z zegara, które pokazuje tabela pomiarów i polecenie „Powtórz to doświadczenie”.</source>
        <translation>Задає зерно N генератора випадкових чисел — ціле число від 0 до %1. Кожне розміщення молекул (і перше, і кожне наступне — після команди «Перезапуск», зміни температури чи кількості молекул) випадково визначає генератор із зерном N, а не із зерном від системного годинника, і з цього розміщення починається кожен дослід: за того самого N і тих самих налаштувань після команди «Старт» дослід щоразу відбувається однаково. Без цього параметра кожне розміщення отримує зерно від системного годинника; це зерно показують таблиця вимірювань і команда «Повторити цей дослід».</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="62"/>
        <source>Zaczyna w temperaturze T, liczbie całkowitej od %1 do %2 (bez tej opcji %3), jak ustawiona suwakiem przed Startem.</source>
        <translation>Задає початкову температуру T — ціле число від %1 до %2 (без цього параметра — %3), так ніби її встановили повзунком перед командою «Старт».</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="73"/>
        <source>Zaczyna z LICZBĄ cząstek: %1; bez tej opcji z %2.</source>
        <translation>Задає початкову КІЛЬКІСТЬ молекул, одну з таких: %1; без цього параметра — %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="77"/>
        <source>LICZBA</source>
        <extracomment>the value of --particles, as --help names it</extracomment>
        <translation>КІЛЬКІСТЬ</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="81"/>
        <source>GAZ</source>
        <extracomment>the value of --red and --yellow, as --help names it</extracomment>
        <translation>ГАЗ</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="87"/>
        <source>Czerwony gaz, w lewej połowie naczynia: GAZ, jeden z tych: %1 (bez tej opcji %2).</source>
        <translation>Червоний газ у лівій половині посудини: ГАЗ, один із таких: %1 (без цього параметра — %2).</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="92"/>
        <source>Żółty gaz, w prawej połowie naczynia: GAZ, jeden z tych: %1 (bez tej opcji %2).</source>
        <translation>Жовтий газ у правій половині посудини: ГАЗ, один із таких: %1 (без цього параметра — %2).</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="97"/>
        <source>Zaczyna z włączonym dźwiękiem (Widok → Dźwięk): każdy gaz ma swój ton, słyszany z tej strony, po której są jego cząsteczki, a zderzenia śledzonej cząsteczki stukają.</source>
        <translation>Запускає з увімкненим звуком (Вигляд → Звук): кожен газ має свій тон, чутний з того боку, де його молекули, а зіткнення відстежуваної молекули клацають.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="105"/>
        <source>Pokazuje program w języku o kodzie KOD zamiast w języku pulpitu; kody: %1.</source>
        <translation>Показує програму мовою з кодом КОД замість мови системи; коди: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="110"/>
        <source>KOD</source>
        <extracomment>the value of --language, as --help names it</extracomment>
        <translation>КОД</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="141"/>
        <source>%1: %2
Polecenie „%1 --help” wyświetli więcej informacji.
</source>
        <translation>%1: %2
Докладніше — у довідці, яку показує команда «%1 --help».
</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="148"/>
        <source>nieznana opcja „%1”.</source>
        <translation>невідомий параметр «%1».</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="152"/>
        <source>nieoczekiwany argument „%1”.</source>
        <translation>неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="159"/>
        <source>ziarno „%1” nie jest liczbą całkowitą od 0 do %2 zapisaną samymi cyframi.</source>
        <translation>зерно «%1» не є цілим числом від 0 до %2, записаним лише цифрами.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="168"/>
        <source>temperatura „%1” nie jest liczbą całkowitą od %2 do %3 zapisaną samymi cyframi.</source>
        <translation>температура «%1» не є цілим числом від %2 до %3, записаним лише цифрами.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="179"/>
        <source>liczba cząstek „%1” nie jest żadną z tych: %2.</source>
        <translation>кількість молекул «%1» не дорівнює жодній із таких: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="191"/>
        <source>gaz „%1” nie jest żadnym z tych: %2.</source>
        <translation>газ «%1» не є жодним із таких: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="201"/>
        <source>program nie zna języka „%1”; kody języków, które zna: %2.</source>
        <translation>програма не знає мови «%1»; коди мов, які вона знає: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="212"/>
        <source>Użycie: %1 [opcje]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="221"/>
        <source>Copyright (C) KORVEL.
Freeware: program jest bezpłatny i wolno go przekazywać innym wyłącznie
w niezmienionej postaci.</source>
        <translation>Copyright (C) KORVEL.
Freeware: програма безкоштовна, і передавати її іншим можна лише
в незміненому вигляді.</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <location filename="../src/app/display_guard.cpp" line="93"/>
        <source>  zmienna %1 nie jest ustawiona
</source>
        <translation>  змінну %1 не задано
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="101"/>
        <source>%1: okno nie może się otworzyć: nie udało się połączyć z żadnym ekranem.
</source>
        <translation>%1: не вдалося відкрити вікно: немає зʼєднання з жодним екраном.
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="108"/>
        <source>Program potrzebuje graficznego pulpitu; uruchom go w sesji pulpitu
albo na ekranie wirtualnym, na przykład: xvfb-run %1
</source>
        <translation>Програмі потрібне графічне середовище робочого столу; запустіть її в графічному
сеансі або на віртуальному екрані, наприклад: xvfb-run %1
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="147"/>
        <source>%1: okno nie może się otworzyć: Qt nie ma wtyczki platformy „%2” (wskazanej przez %3).
Wtyczki platformy w %4: %5.
Podaj jedną z nich albo usuń %3, a program użyje platformy pulpitu.
</source>
        <translation>%1: не вдалося відкрити вікно: у Qt немає модуля платформи «%2» (заданого через %3).
Модулі платформи в %4: %5.
Вкажіть один із них або видаліть %3, і програма використає платформу системи.
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="153"/>
        <source>opcję -platform</source>
        <extracomment>in the sentences &quot;asked for by ...&quot; and &quot;remove ...&quot;</extracomment>
        <translation>параметр -platform</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="155"/>
        <source>zmienną QT_QPA_PLATFORM</source>
        <extracomment>in the sentences &quot;asked for by ...&quot; and &quot;remove ...&quot;</extracomment>
        <translation>змінну QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="157"/>
        <source>brak</source>
        <extracomment>no platform plugins at all</extracomment>
        <translation>немає</translation>
    </message>
</context>
<context>
    <name>Gases</name>
    <message>
        <location filename="../src/text/program_texts.h" line="54"/>
        <source>Gazy</source>
        <translation>Гази</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="55"/>
        <source>Gaz czerwony, w lewej połowie</source>
        <translation>Червоний газ, у лівій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="56"/>
        <source>Gaz żółty, w prawej połowie</source>
        <translation>Жовтий газ, у правій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="58"/>
        <source>%1 – %2, %3 u</source>
        <translation>%1 – %2, %3 а. о. м.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="59"/>
        <source>hel</source>
        <translation>гелій</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="60"/>
        <source>amoniak</source>
        <translation>амоніак</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="61"/>
        <source>chlorowodór</source>
        <translation>хлороводень</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="62"/>
        <source>argon</source>
        <translation>аргон</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <location filename="../src/text/program_texts.h" line="308"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/text/program_texts.h" line="407"/>
        <source>Polski</source>
        <extracomment>the name of this language in this language, as a pupil looks for it: English, Українська</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <location filename="../src/text/program_texts.h" line="128"/>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="129"/>
        <source>Wykres mieszania</source>
        <translation>Графік змішування</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="131"/>
        <source>Odsłuchaj wykres</source>
        <extracomment>plays the newest run&apos;s line of the plot as sound: the share as pitch, a click at 55 % and 50 %</extracomment>
        <translation>Прослухати графік</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="132"/>
        <source>Zapisz pomiary…</source>
        <translation>Зберегти вимірювання…</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="134"/>
        <source>Seria pomiarów…</source>
        <extracomment>the command, and without its dots the title of its window, that runs a series of runs</extracomment>
        <translation>Серія вимірювань…</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="136"/>
        <source>Liczba przebiegów:</source>
        <extracomment>the number of runs of a series, 1 to 100</extracomment>
        <translation>Кількість дослідів:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="138"/>
        <source>Przebiegi z obecnymi ustawieniami i kolejnymi ziarnami od %1, każdy aż udział czerwonego gazu w lewej połowie spadnie do 50 %, liczone bez rysowania. Wyniki trafiają do tabeli „Serie pomiarów” w oknie Wykres mieszania, a przebiegi do zapisanych pomiarów.</source>
        <translation>Досліди з поточними налаштуваннями й послідовними зернами від %1, кожен доти, доки частка червоного газу в лівій половині не впаде до 50 %, обчислені без малювання. Результати потрапляють до таблиці «Серії вимірювань» у вікні «Графік змішування», а досліди — до збережених вимірювань.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="143"/>
        <source>Rozpocznij</source>
        <translation>Почати</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="144"/>
        <source>Zatrzymaj</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="145"/>
        <source>Postęp serii</source>
        <translation>Перебіг серії</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="147"/>
        <source>%1 z %2 przebiegów</source>
        <translation>%1 з %2 дослідів</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="150"/>
        <source>Seria %1 gotowa: %2 przebiegów w tabeli „Serie pomiarów”.</source>
        <translation>Серію %1 завершено: %2 дослідів у таблиці «Серії вимірювань».</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="153"/>
        <source>Powtórz to doświadczenie</source>
        <translation>Повторити цей дослід</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="155"/>
        <source>Program uruchomiony tym poleceniem zaczyna od tego samego ziarna, temperatury i liczby cząstek; po wyborze „Start” przebieg będzie taki sam jak ten:</source>
        <extracomment>above the command line that starts the program with this run&apos;s seed and settings</extracomment>
        <translation>Програма, запущена цією командою, матиме те саме зерно, ту саму температуру й кількість молекул; після команди «Старт» дослід відбуватиметься так само, як цей:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="160"/>
        <source>Strona otwarta pod tym adresem zaczyna od tego samego ziarna, temperatury i liczby cząstek; po wyborze „Start” przebieg będzie taki sam jak ten:</source>
        <extracomment>above the page&apos;s address with this run&apos;s seed and settings</extracomment>
        <translation>Сторінка, відкрита за цією адресою, матиме те саме зерно, ту саму температуру й кількість молекул; після команди «Старт» дослід відбуватиметься так само, як цей:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="164"/>
        <source>Kopiuj</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="166"/>
        <source>Skopiowano.</source>
        <extracomment>said when the command line or the address is on the clipboard</extracomment>
        <translation>Скопійовано.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="167"/>
        <source>Pomiary mieszania</source>
        <translation>Вимірювання змішування</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="168"/>
        <source>Zapisz wykres…</source>
        <translation>Зберегти графік…</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="169"/>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="172"/>
        <source>,</source>
        <extracomment>the decimal separator of this language: a comma in Polish, a point in English; the spreadsheet file then parts its fields with semicolons where it is a comma</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="174"/>
        <source>Wykres mieszania gazów</source>
        <translation>Графік змішування газів</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="175"/>
        <location filename="../src/text/program_texts.h" line="242"/>
        <source>czas [s]</source>
        <translation>час [с]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="177"/>
        <source>udział czerwonego gazu w lewej połowie [%]</source>
        <translation>частка червоного газу в лівій половині [%]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="178"/>
        <source>pełne wymieszanie</source>
        <translation>повне змішування</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="180"/>
        <source>lżejszy gaz</source>
        <extracomment>the legend of a thin line of a run of unequal masses, above kInOtherHalf; ~18 characters</extracomment>
        <translation>легший газ</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="182"/>
        <source>cięższy gaz</source>
        <extracomment>the legend of a thin line of a run of unequal masses, above kInOtherHalf; ~18 characters</extracomment>
        <translation>важчий газ</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="186"/>
        <source>w drugiej połowie [% gazu]</source>
        <extracomment>under kLighterAcross and kHeavierAcross: the share of that gas&apos;s molecules in the half it did not start in; ~24 characters</extracomment>
        <translation>в іншій половині [% газу]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="188"/>
        <source>przebieg %1: T = %2, %3</source>
        <translation>дослід %1: T = %2, %3</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="190"/>
        <source>Nie ma jeszcze pomiarów: polecenie Start rozpoczyna przebieg.</source>
        <translation>Вимірювань ще немає: команда «Старт» починає дослід.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="194"/>
        <source>Przebieg %1 (T = %2, %3, ziarno %5) trwał %4 s.</source>
        <translation>Дослід %1 (T = %2, %3, зерно %5) тривав %4 с.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="197"/>
        <source>Udział czerwonego gazu spadł do %1 % po %2 s.</source>
        <translation>Частка червоного газу знизилася до %1 % через %2 с.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="200"/>
        <source>Udział czerwonego gazu nie spadł do %1 %.</source>
        <translation>Частка червоного газу не знизилася до %1 %.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="202"/>
        <source>Gazy: %1.</source>
        <translation>Гази: %1.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="205"/>
        <source>Przejścia lżejszego gazu do przejść cięższego w pierwszych %1 s: %2, z prawa Grahama %3.</source>
        <translation>Переходи легшого газу до переходів важчого за перші %1 с: %2, за законом Грема %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="209"/>
        <source>Zapis przebiegu skończył się po 30 minutach.</source>
        <translation>Запис досліду закінчився через 30 хвилин.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="211"/>
        <source>Czasy mieszania</source>
        <translation>Час змішування</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="212"/>
        <source>Przebieg</source>
        <translation>Дослід</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="213"/>
        <source>Temperatura</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="214"/>
        <source>Cząstki</source>
        <translation>Молекули</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="215"/>
        <source>Ziarno</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="216"/>
        <source>Czas trwania [s]</source>
        <translation>Тривалість [с]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="218"/>
        <source>Do %1 % [s]</source>
        <translation>До %1 % [с]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="219"/>
        <source>Gazy</source>
        <translation>Гази</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="222"/>
        <source>Przejścia lekki/ciężki do %1 s</source>
        <translation>Переходи легкий/важкий до %1 с</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="223"/>
        <source>√(m ciężki/m lekki)</source>
        <translation>√(m важкий/m легкий)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="224"/>
        <source>Serie pomiarów</source>
        <translation>Серії вимірювань</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="225"/>
        <source>Seria</source>
        <translation>Серія</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="227"/>
        <source>Ziarna</source>
        <extracomment>the first and the last seed of a series&apos; runs</extracomment>
        <translation>Зерна</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="228"/>
        <source>Przebiegi</source>
        <translation>Досліди</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="230"/>
        <source>—</source>
        <extracomment>a table&apos;s cell with no value (no seed, a threshold not reached)</extracomment>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="233"/>
        <source>przebieg</source>
        <extracomment>the columns of the spreadsheet file, each with its unit</extracomment>
        <translation>дослід</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="234"/>
        <source>temperatura</source>
        <translation>температура</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="235"/>
        <source>cząstki</source>
        <translation>молекули</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="236"/>
        <source>ziarno</source>
        <translation>зерно</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="238"/>
        <source>gaz czerwony</source>
        <extracomment>the gas&apos;s formula as the command line writes it, &quot;NH3&quot;</extracomment>
        <translation>червоний газ</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="240"/>
        <source>gaz żółty</source>
        <extracomment>the gas&apos;s formula as the command line writes it, &quot;NH3&quot;</extracomment>
        <translation>жовтий газ</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="241"/>
        <source>takt</source>
        <translation>такт</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="244"/>
        <source>czerwony gaz w lewej połowie [%]</source>
        <translation>червоний газ у лівій половині [%]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="246"/>
        <source>żółty gaz w lewej połowie [%]</source>
        <translation>жовтий газ у лівій половині [%]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="248"/>
        <source>czerwone cząstki w lewej połowie</source>
        <translation>червоні молекули в лівій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="250"/>
        <source>żółte cząstki w lewej połowie</source>
        <translation>жовті молекули в лівій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="252"/>
        <source>czerwone cząstki w prawej połowie</source>
        <translation>червоні молекули в правій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="254"/>
        <source>żółte cząstki w prawej połowie</source>
        <translation>жовті молекули в правій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="255"/>
        <source>śledzona cząsteczka</source>
        <translation>відстежувана молекула</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="256"/>
        <source>x śledzonej [px]</source>
        <translation>x відстежуваної [пкс]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="257"/>
        <source>y śledzonej [px]</source>
        <translation>y відстежуваної [пкс]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="259"/>
        <source>zderzenia śledzonej z cząsteczkami</source>
        <translation>зіткнення відстежуваної з молекулами</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="261"/>
        <source>zderzenia śledzonej ze ściankami</source>
        <translation>зіткнення відстежуваної зі стінками</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="263"/>
        <source>pomiary-mieszania-%1.csv</source>
        <translation>вимірювання-змішування-%1.csv</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="265"/>
        <source>wykres-mieszania-%1.svg</source>
        <translation>графік-змішування-%1.svg</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="267"/>
        <source>Nie udało się zapisać pliku %1: %2. Pomiary zostają w programie; zapisz je w innym miejscu.</source>
        <translation>Не вдалося зберегти файл %1: %2. Вимірювання залишаються в програмі; збережіть їх в іншому місці.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="272"/>
        <source>Śledzona cząsteczka</source>
        <translation>Відстежувана молекула</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="274"/>
        <source>Żadna cząsteczka nie jest śledzona: kliknij cząsteczkę w naczyniu albo wybierz polecenie Widok → Śledzona cząsteczka.</source>
        <extracomment>shown in the measurement window while no molecule is traced</extracomment>
        <translation>Жодна молекула не відстежується: клацніть молекулу в посудині або виберіть команду «Вигляд → Відстежувана молекула».</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="278"/>
        <source>Cząsteczka</source>
        <translation>Молекула</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="280"/>
        <source>czerwona nr %1</source>
        <translation>червона № %1</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="282"/>
        <source>żółta nr %1</source>
        <translation>жовта № %1</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="283"/>
        <source>Czas od wybrania</source>
        <translation>Час від вибору</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="284"/>
        <source>Przebyta droga</source>
        <translation>Пройдений шлях</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="286"/>
        <source>Zderzenia z cząsteczkami</source>
        <translation>Зіткнення з молекулами</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="288"/>
        <source>Zderzenia ze ściankami</source>
        <translation>Зіткнення зі стінками</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="290"/>
        <source>Średnia droga swobodna</source>
        <translation>Середня довжина вільного пробігу</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="292"/>
        <source>Odległość od miejsca wybrania w linii prostej</source>
        <translation>Відстань від місця вибору по прямій</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="295"/>
        <source>Średnia droga swobodna z teorii, λ = 1/(2√2·n·d)</source>
        <extracomment>the mean free path of kinetic theory for discs in a plane; n and d are symbols</extracomment>
        <translation>Середня довжина вільного пробігу за теорією, λ = 1/(2√2·n·d)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="297"/>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="299"/>
        <source>%1 px</source>
        <translation>%1 пкс</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="303"/>
        <source>%1 px (n = %2 cząsteczek/px², d = %3 px)</source>
        <translation>%1 пкс (n = %2 молекули/пкс², d = %3 пкс)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/text/program_texts.h" line="413"/>
        <source>Program zakończył działanie.</source>
        <translation>Програма завершила роботу.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="414"/>
        <source>Uruchom ponownie</source>
        <translation>Запустити знову</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="416"/>
        <source>Pomiary znikną po ponownym uruchomieniu. Zapisz je najpierw:</source>
        <translation>Після нового запуску вимірювання зникнуть. Спершу збережіть їх:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="418"/>
        <source>Ziarno „%1” z adresu strony nie zostało użyte: ziarno to liczba całkowita od 0 do %2 zapisana samymi cyframi. Ten eksperyment losuje cząstki z zegara.</source>
        <translation>Зерно «%1» з адреси сторінки не використано: зерно — це ціле число від 0 до %2, записане лише цифрами. У цьому досліді молекули розміщено випадково, із зерном від системного годинника.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="424"/>
        <source>Temperatura „%1” z adresu strony nie została użyta: temperatura to liczba całkowita od %2 do %3 zapisana samymi cyframi. Ten eksperyment zaczyna w temperaturze %4.</source>
        <translation>Температуру «%1» з адреси сторінки не використано: температура — це ціле число від %2 до %3, записане лише цифрами. Цей дослід починається за температури %4.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="430"/>
        <source>Liczba cząstek „%1” z adresu strony nie została użyta: może to być %2. Ten eksperyment zaczyna z liczbą cząstek %3.</source>
        <translation>Кількість молекул «%1» з адреси сторінки не використано: вона може дорівнювати одному з таких значень: %2. У цьому досліді кількість молекул — %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="436"/>
        <source>Gaz „%1” z adresu strony nie został użyty: może to być jeden z tych: %2. Ten eksperyment wypełnia tę połowę naczynia gazem %3.</source>
        <translation>Газ «%1» з адреси сторінки не використано: це може бути один із таких газів: %2. У цьому досліді цю половину посудини заповнює газ %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="442"/>
        <source>Dźwięk „%1” z adresu strony nie został użyty: może to być 1 (włączony) albo 0 (wyłączony). Ten eksperyment zaczyna bez dźwięku.</source>
        <translation>Звук «%1» з адреси сторінки не використано: це може бути 1 (увімкнено) або 0 (вимкнено). Цей дослід починається без звуку.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="448"/>
        <source>Strona nie może działać: jej skrypt nie znalazł w programie nazwy „%1”.</source>
        <translation>Сторінка не може працювати: її скрипт не знайшов у програмі назви «%1».</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="450"/>
        <source>Języka „%1” z adresu strony program nie zna; kody języków, które zna: %2.</source>
        <translation>Мови «%1» з адреси сторінки програма не знає; коди мов, які вона знає: %2.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="452"/>
        <source>Języki programu</source>
        <translation>Мови програми</translation>
    </message>
</context>
<context>
    <name>PageCannotStart</name>
    <message>
        <location filename="../src/text/program_texts.h" line="455"/>
        <source>Ta przeglądarka nie może uruchomić programu: nie ma WebAssembly albo ma je wyłączone. Otwórz stronę w aktualnej przeglądarce, takiej jak Chrome, Edge, Firefox lub Safari.</source>
        <translation>Цей браузер не може запустити програму: у ньому немає WebAssembly або його вимкнено. Відкрийте сторінку в сучасному браузері, наприклад Chrome, Edge, Firefox чи Safari.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/text/program_texts.h" line="78"/>
        <source>Nie można odtworzyć dźwięku: nie ma urządzenia dźwiękowego albo nie działa. Dźwięk jest wyłączony, a doświadczenie trwa dalej.</source>
        <translation>Неможливо відтворити звук: немає звукового пристрою, або він не працює. Звук вимкнено, а дослід триває далі.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="83"/>
        <source>Przeglądarka zacznie odtwarzać dźwięk dopiero po naciśnięciu klawisza lub kliknięciu: naciśnij dowolny klawisz albo kliknij stronę.</source>
        <extracomment>the page: a browser starts sound only after the user has pressed a key or clicked</extracomment>
        <translation>Браузер почне відтворювати звук лише після натискання клавіші або клацання: натисніть будь-яку клавішу або клацніть сторінку.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="87"/>
        <source>Nie ma jeszcze przebiegu do odsłuchania: wykres pojawi się po wybraniu Start.</source>
        <translation>Ще немає досліду, який можна прослухати: графік з’явиться після вибору «Старт».</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/text/program_texts.h" line="24"/>
        <source>Rozkład prędkości</source>
        <translation>Розподіл швидкостей</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="25"/>
        <source>Temperatura</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="26"/>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="27"/>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="29"/>
        <source>Liczba cząstek</source>
        <extracomment>the title of a group box 84 pixels wide</extracomment>
        <translation>Молекули</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="30"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="31"/>
        <source>2N</source>
        <translation>2N</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="11"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="12"/>
        <source>Pauza</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="13"/>
        <source>Kontynuacja</source>
        <translation>Продовження</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="15"/>
        <source>Krok</source>
        <extracomment>one time step of the gas while it stands still</extracomment>
        <translation>Крок</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="17"/>
        <source>Krok wstecz</source>
        <extracomment>back to the tick before, while the gas stands still</extracomment>
        <translation>Крок назад</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="18"/>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="19"/>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="20"/>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="21"/>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="22"/>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="35"/>
        <source>Naczynie z gazami</source>
        <translation>Посудина з газами</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="37"/>
        <source>Udział czerwonego gazu w lewej połowie naczynia</source>
        <translation>Частка червоного газу в лівій половині посудини</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="39"/>
        <source>Udział żółtego gazu w lewej połowie naczynia</source>
        <translation>Частка жовтого газу в лівій половині посудини</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="41"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="44"/>
        <source>Od Tmin równej %1 do Tmax równej %2</source>
        <translation>Від %1 (Tmin) до %2 (Tmax)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="46"/>
        <source>%1 cząstek</source>
        <translation>%1 молекул</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="48"/>
        <source>%1 cząstki</source>
        <translation>%1 молекули</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="49"/>
        <source>Czas</source>
        <translation>Час</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="33"/>
        <source>t=%1</source>
        <translation>t=%1</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="449"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Tform2</name>
    <message>
        <location filename="../src/text/program_texts.h" line="318"/>
        <source>Program „Merenka w gazach”, zwany dalej programem,
jest własnością swojego autora – KORVEL.
Program jest bezpłatny (freeware), co oznacza,
że wolno go bez opłat używać i przekazywać innym.
Programu nie wolno sprzedawać ani przekazywać innym
za opłatą. Wolno go rozpowszechniać wyłącznie
w niezmienionej postaci.
Autor dołożył wszelkich starań, aby program działał
poprawnie, lecz nie odpowiada za żadne szkody
wynikłe z jego użycia.</source>
        <extracomment>Ten lines; each must fit one line of the box, 309 pixels wide in Arial 11 px.</extracomment>
        <translation>Програма «Merenka w gazach», далі — програма,
є власністю свого автора — KORVEL.
Програма безкоштовна (freeware), тобто нею
можна безплатно користуватися й ділитися.
Програму не можна продавати чи передавати
іншим за плату. Поширювати її можна лише
в незміненому вигляді.
Автор доклав усіх зусиль, щоб програма
працювала правильно, але не відповідає
за жодну шкоду, завдану її використанням.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="313"/>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="314"/>
        <source>Warunki używania</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="329"/>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
</context>
<context>
    <name>Tform3</name>
    <message>
        <location filename="../src/text/program_texts.h" line="334"/>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="337"/>
        <source>Połącz się ze stroną internetową</source>
        <translation>Відкрити вебсторінку</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="335"/>
        <source>Opis zjawiska i poleceń</source>
        <translation>Опис явища і команд</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="338"/>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="347"/>
        <source>Zjawisko &lt;blue&gt;dyfuzji&lt;/blue&gt; polega na samorzutnym przenikaniu cząsteczek w kierunku obszarów o mniejszym stężeniu. To wyrównywanie się stężeń jest skutkiem chaotycznego ruchu cieplnego cząsteczek i ich nieustannych zderzeń.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Явище &lt;blue&gt;дифузії&lt;/blue&gt; полягає в самочинному проникненні молекул в області з меншою концентрацією. Це вирівнювання концентрацій є наслідком хаотичного теплового руху молекул та їхніх безперервних зіткнень.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="352"/>
        <source>To właśnie &lt;blue&gt;dyfuzja&lt;/blue&gt; sprawia, że substancje w fazie gazowej lub ciekłej mieszają się ze sobą, aż stężenie każdego składnika wyrówna się w całej objętości. &lt;blue&gt;Dyfuzja&lt;/blue&gt; jest procesem aktywowanym termicznie, dlatego wzrost temperatury ją przyspiesza. &lt;blue&gt;Dyfuzja&lt;/blue&gt; należy do zjawisk transportu: w drodze do stanu równowagi zawsze przenoszona jest materia, energia, pęd lub ładunek elektryczny. Ponieważ &lt;blue&gt;dyfuzja&lt;/blue&gt; przenosi cząsteczki z miejsc o większym stężeniu do miejsc o mniejszym stężeniu, jest przykładem &lt;blue&gt;transportu masy.&lt;/blue&gt;</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Саме &lt;blue&gt;дифузія&lt;/blue&gt; спричиняє те, що речовини в газоподібному чи рідкому стані змішуються між собою, доки концентрація кожного компонента не стане однаковою в усьому обʼємі. &lt;blue&gt;Дифузія&lt;/blue&gt; — термічно активований процес, тому з підвищенням температури вона пришвидшується. &lt;blue&gt;Дифузія&lt;/blue&gt; належить до явищ перенесення: на шляху до стану рівноваги завжди переноситься речовина, енергія, імпульс або електричний заряд. Оскільки &lt;blue&gt;дифузія&lt;/blue&gt; переносить молекули з місць більшої концентрації в місця меншої концентрації, вона є прикладом &lt;blue&gt;перенесення маси.&lt;/blue&gt;</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="362"/>
        <source>Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” w polskiej Wikipedii: &lt;link/&gt;.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Докладніше про явища перенесення, зокрема про дифузію, можна прочитати в статті «Дифузія» української Вікіпедії: &lt;link/&gt;.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="366"/>
        <source>Program przedstawia &lt;blue&gt;mieszanie się&lt;/blue&gt; dwóch gazów: &lt;yellow&gt;„żółtego”&lt;/yellow&gt; i &lt;red&gt;„czerwonego”&lt;/red&gt;, które na początku znajdują się w oddzielnych naczyniach. Polecenie &lt;blue&gt;Start&lt;/blue&gt; z menu usuwa przegrodę i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić na wskaźnikach pod naczyniami. Polecenie &lt;blue&gt;Pauza&lt;/blue&gt; zatrzymuje program, aby można było dokładnie przyjrzeć się położeniom i prędkościom cząsteczek w danej chwili. Polecenie &lt;blue&gt;Kontynuacja&lt;/blue&gt; pozwala programowi działać dalej, a polecenie &lt;blue&gt;Restart&lt;/blue&gt; przywraca sytuację początkową.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Програма показує &lt;blue&gt;змішування&lt;/blue&gt; двох газів: &lt;yellow&gt;«жовтого»&lt;/yellow&gt; і &lt;red&gt;«червоного»&lt;/red&gt;, які спочатку перебувають в окремих посудинах. Команда меню «&lt;blue&gt;Старт&lt;/blue&gt;» прибирає перегородку, і починається дифузія, а за зміною концентрації можна стежити на індикаторах під посудинами. Команда «&lt;blue&gt;Пауза&lt;/blue&gt;» зупиняє програму, щоб можна було уважно розглянути положення і швидкості молекул у певну мить. Команда «&lt;blue&gt;Продовження&lt;/blue&gt;» відновлює роботу програми, а команда «&lt;blue&gt;Перезапуск&lt;/blue&gt;» повертає все до початкового стану.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="376"/>
        <source>Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości Maxwella dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” liczby cząsteczek w symulacji. W programie można zmieniać &lt;blue&gt;temperaturę gazu&lt;/blue&gt; (średnią energię kinetyczną cząsteczek) oraz &lt;blue&gt;liczbę&lt;/blue&gt; cząstek.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Кожен газ має характерний, залежний від температури розподіл молекул за швидкостями. Молекули не можуть усі рухатися з однаковою швидкістю, бо зіткнення весь час змінюють їхні швидкості. Гістограма показує розподіл молекул за швидкостями разом із функцією розподілу Максвелла для ідеального газу (суцільна лінія). Відмінності зумовлені порівняно «малою» кількістю молекул у моделі. У програмі можна змінювати &lt;blue&gt;температуру газу&lt;/blue&gt; (середню кінетичну енергію молекул) і &lt;blue&gt;кількість&lt;/blue&gt; молекул.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="385"/>
        <source>O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej w Wikipedii, zaczynając od tego samego artykułu: &lt;link/&gt;.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Далі про розподіл Максвелла за швидкостями і тепловий рух молекул можна прочитати у Вікіпедії, починаючи з тієї самої статті: &lt;link/&gt;.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="389"/>
        <source>Doświadczenia można też słuchać, na przykład z zamkniętymi oczami: polecenie &lt;blue&gt;Dźwięk&lt;/blue&gt; z menu Widok (klawisz D) włącza dźwięk. Każdy gaz ma swój cichy, stały ton: &lt;red&gt;„czerwony”&lt;/red&gt; niższy, &lt;yellow&gt;„żółty”&lt;/yellow&gt; o kwintę wyższy. Ton słychać z tej strony, po której są cząsteczki jego gazu: przed Startem czerwony z lewej, a żółty z prawej; w miarę mieszania oba przesuwają się do środka. Każde zderzenie śledzonej cząsteczki stuka: wysoko, gdy uderza w inną cząsteczkę, a niżej, gdy w ściankę. Polecenie &lt;blue&gt;Odsłuchaj wykres&lt;/blue&gt; z menu Pomiary odtwarza w pięć sekund wykres ostatniego przebiegu, od lewego ucha do prawego: im wyższy dźwięk, tym więcej czerwonego gazu w lewej połowie, a stuknięcia oznaczają chwile, gdy jego udział spadł do 55 % i do 50 %.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Дослід можна також слухати, наприклад із заплющеними очима: команда &lt;blue&gt;Звук&lt;/blue&gt; у меню Вигляд (клавіша D) вмикає звук. Кожен газ має свій тихий, рівний тон: &lt;red&gt;«червоний»&lt;/red&gt; нижчий, &lt;yellow&gt;«жовтий»&lt;/yellow&gt; на квінту вищий. Тон чути з того боку, де молекули його газу: до Старту червоний зліва, а жовтий справа; у міру змішування обидва переходять до середини. Кожне зіткнення відстежуваної молекули клацає: високо, коли вона вдаряється в іншу молекулу, і нижче, коли в стінку. Команда &lt;blue&gt;Прослухати графік&lt;/blue&gt; у меню Вимірювання відтворює за п’ять секунд графік останнього досліду, від лівого вуха до правого: що вищий звук, то більше червоного газу в лівій половині, а клацання позначають моменти, коли його частка впала до 55 % і до 50 %.</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <location filename="../src/text/program_texts.h" line="67"/>
        <source>Widok</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="68"/>
        <source>Zwolnione tempo</source>
        <translation>Сповільнений рух</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="69"/>
        <source>Śledzona cząsteczka</source>
        <translation>Відстежувана молекула</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="71"/>
        <source>Następna cząsteczka</source>
        <extracomment>a command given by its key alone: the traced molecule moves on to the next one</extracomment>
        <translation>Наступна молекула</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="73"/>
        <source>Dźwięk</source>
        <extracomment>the gas heard: each gas&apos;s tone, and the traced molecule&apos;s collisions as clicks</extracomment>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <location filename="../src/text/program_texts.h" line="94"/>
        <source>Przegroda usunięta.</source>
        <translation>Перегородку прибрано.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="96"/>
        <source>Przegroda stoi.</source>
        <translation>Перегородка на місці.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="98"/>
        <source>W lewej połowie czerwone: %1, żółte: %2. W prawej połowie czerwone: %3, żółte: %4.</source>
        <translation>У лівій половині червоних: %1, жовтих: %2. У правій половині червоних: %3, жовтих: %4.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="102"/>
        <source>Najwięcej cząstek, %1, ma prędkość około %2; krzywa ma szczyt przy prędkości około %3.</source>
        <translation>Найбільше молекул, %1, має швидкість близько %2; максимум кривої припадає на швидкість близько %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="106"/>
        <source>Średnia prędkość: %1.</source>
        <translation>Середня швидкість: %1.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="109"/>
        <source>Średnia prędkość czerwonych: %1, żółtych: %2.</source>
        <translation>Середня швидкість червоних: %1, жовтих: %2.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="112"/>
        <source>Gaz czerwony: %1. Gaz żółty: %2.</source>
        <translation>Червоний газ: %1. Жовтий газ: %2.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="116"/>
        <source>Śledzona cząsteczka: %1, %2; zderzenia z cząsteczkami: %3, ze ściankami: %4.</source>
        <translation>Відстежувана молекула: %1, %2; зіткнення з молекулами: %3, зі стінками: %4.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="118"/>
        <source>w lewej połowie</source>
        <translation>у лівій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="119"/>
        <source>w prawej połowie</source>
        <translation>у правій половині</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="122"/>
        <source>Szybszych niż %1, poza wykresem: %2.</source>
        <translation>Швидших за %1, поза гістограмою: %2.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <location filename="../src/text/program_texts.h" line="341"/>
        <source>https://pl.wikipedia.org/wiki/Dyfuzja</source>
        <extracomment>the article on diffusion in this language&apos;s Wikipedia</extracomment>
        <translation>https://uk.wikipedia.org/wiki/Дифузія</translation>
    </message>
</context>
</TS>
