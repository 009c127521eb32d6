<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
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
        <translation>Merenka w gazach: two gases diffusing into each other, molecule by molecule.
A red and a yellow gas fill the two halves of a vessel; &quot;Start&quot; removes the
partition, two gauges follow how the left half mixes and a histogram compares
the speeds of the molecules with the Maxwell distribution. The program speaks
the desktop&apos;s language where it has a translation, Polish otherwise; --language
chooses another. The window needs a graphical desktop.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="43"/>
        <source>Wyświetla tę pomoc i kończy działanie.</source>
        <translation>Display this help and exit.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="45"/>
        <source>Wyświetla informacje o wersji i kończy działanie.</source>
        <translation>Display version information and exit.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="49"/>
        <source>Zasiewa generator liczb losowych liczbą N, całkowitą od 0 do %1. Każde rozmieszczenie cząstek, pierwsze i każde następne (po Restarcie, zmianie temperatury lub liczby cząstek), jest losowane z generatora zasianego liczbą N, a nie zegarem, i od niego zaczyna się każdy przebieg: przy tym samym N i tych samych ustawieniach każdy Start daje ten sam przebieg. Bez tej opcji każde rozmieszczenie ma ziarno wylosowane z zegara, które pokazuje tabela pomiarów i polecenie „Powtórz to doświadczenie”.</source>
        <translation>Seed the random number generator with N, a whole number from 0 to %1. Every placing of the particles, the first and each after it (Restart, a new temperature or particle count), is drawn from a generator seeded with N instead of the clock, and every run starts from it: with the same N and the same settings, every Start gives the same run. Without this option each placing has a seed drawn from the clock, which the table of measurements and the command “Repeat this experiment” show.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="62"/>
        <source>Zaczyna w temperaturze T, liczbie całkowitej od %1 do %2 (bez tej opcji %3), jak ustawiona suwakiem przed Startem.</source>
        <translation>Start at the temperature T, a whole number from %1 to %2 (%3 without this option), as if set with the scroll bar before Start.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="73"/>
        <source>Zaczyna z LICZBĄ cząstek: %1; bez tej opcji z %2.</source>
        <translation>Start with COUNT particles, one of: %1; without this option, %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="77"/>
        <source>LICZBA</source>
        <extracomment>the value of --particles, as --help names it</extracomment>
        <translation>COUNT</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="81"/>
        <source>GAZ</source>
        <extracomment>the value of --red and --yellow, as --help names it</extracomment>
        <translation>GAS</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="87"/>
        <source>Czerwony gaz, w lewej połowie naczynia: GAZ, jeden z tych: %1 (bez tej opcji %2).</source>
        <translation>The red gas, in the left half of the vessel: GAS, one of: %1 (without this option, %2).</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="92"/>
        <source>Żółty gaz, w prawej połowie naczynia: GAZ, jeden z tych: %1 (bez tej opcji %2).</source>
        <translation>The yellow gas, in the right half of the vessel: GAS, one of: %1 (without this option, %2).</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="97"/>
        <source>Zaczyna z włączonym dźwiękiem (Widok → Dźwięk): każdy gaz ma swój ton, słyszany z tej strony, po której są jego cząsteczki, a zderzenia śledzonej cząsteczki stukają.</source>
        <translation>Starts with the sound on (View → Sound): each gas has its own tone, heard from the side its molecules are on, and the traced molecule&apos;s collisions click.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="105"/>
        <source>Pokazuje program w języku o kodzie KOD zamiast w języku pulpitu; kody: %1.</source>
        <translation>Show the program in the language of CODE instead of the desktop&apos;s; the codes: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="110"/>
        <source>KOD</source>
        <extracomment>the value of --language, as --help names it</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="141"/>
        <source>%1: %2
Polecenie „%1 --help” wyświetli więcej informacji.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="148"/>
        <source>nieznana opcja „%1”.</source>
        <translation>unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="152"/>
        <source>nieoczekiwany argument „%1”.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="159"/>
        <source>ziarno „%1” nie jest liczbą całkowitą od 0 do %2 zapisaną samymi cyframi.</source>
        <translation>the seed &apos;%1&apos; is not a whole number from 0 to %2 written in digits only.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="168"/>
        <source>temperatura „%1” nie jest liczbą całkowitą od %2 do %3 zapisaną samymi cyframi.</source>
        <translation>the temperature &apos;%1&apos; is not a whole number from %2 to %3 written in digits only.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="179"/>
        <source>liczba cząstek „%1” nie jest żadną z tych: %2.</source>
        <translation>the particle count &apos;%1&apos; is none of: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="191"/>
        <source>gaz „%1” nie jest żadnym z tych: %2.</source>
        <translation>the gas &apos;%1&apos; is none of: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="201"/>
        <source>program nie zna języka „%1”; kody języków, które zna: %2.</source>
        <translation>the program does not speak the language &apos;%1&apos;; the codes of those it speaks: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="212"/>
        <source>Użycie: %1 [opcje]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="221"/>
        <source>Copyright (C) KORVEL.
Freeware: program jest bezpłatny i wolno go przekazywać innym wyłącznie
w niezmienionej postaci.</source>
        <translation>Copyright (C) KORVEL.
Freeware: the program is free of charge and may be passed on only unchanged.</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <location filename="../src/app/display_guard.cpp" line="93"/>
        <source>  zmienna %1 nie jest ustawiona
</source>
        <translation>  %1 is not set
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="101"/>
        <source>%1: okno nie może się otworzyć: nie udało się połączyć z żadnym ekranem.
</source>
        <translation>%1: the window cannot open: no display could be reached.
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="108"/>
        <source>Program potrzebuje graficznego pulpitu; uruchom go w sesji pulpitu
albo na ekranie wirtualnym, na przykład: xvfb-run %1
</source>
        <translation>The program needs a graphical desktop; start it from a desktop session, or
under a virtual display such as: xvfb-run %1
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="147"/>
        <source>%1: okno nie może się otworzyć: Qt nie ma wtyczki platformy „%2” (wskazanej przez %3).
Wtyczki platformy w %4: %5.
Podaj jedną z nich albo usuń %3, a program użyje platformy pulpitu.
</source>
        <translation>%1: the window cannot open: Qt has no platform plugin &quot;%2&quot; (asked for by %3).
The platform plugins in %4: %5.
Name one of these, or remove %3 to use the desktop&apos;s own.
</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="153"/>
        <source>opcję -platform</source>
        <extracomment>in the sentences &quot;asked for by ...&quot; and &quot;remove ...&quot;</extracomment>
        <translation>the option -platform</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="155"/>
        <source>zmienną QT_QPA_PLATFORM</source>
        <extracomment>in the sentences &quot;asked for by ...&quot; and &quot;remove ...&quot;</extracomment>
        <translation>the variable QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <location filename="../src/app/display_guard.cpp" line="157"/>
        <source>brak</source>
        <extracomment>no platform plugins at all</extracomment>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Gases</name>
    <message>
        <location filename="../src/text/program_texts.h" line="54"/>
        <source>Gazy</source>
        <translation>Gases</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="55"/>
        <source>Gaz czerwony, w lewej połowie</source>
        <translation>Red gas, in the left half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="56"/>
        <source>Gaz żółty, w prawej połowie</source>
        <translation>Yellow gas, in the right half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="58"/>
        <source>%1 – %2, %3 u</source>
        <translation>%1 – %2, %3 u</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="59"/>
        <source>hel</source>
        <translation>helium</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="60"/>
        <source>amoniak</source>
        <translation>ammonia</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="61"/>
        <source>chlorowodór</source>
        <translation>hydrogen chloride</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="62"/>
        <source>argon</source>
        <translation>argon</translation>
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
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <location filename="../src/text/program_texts.h" line="128"/>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="129"/>
        <source>Wykres mieszania</source>
        <translation>Mixing plot</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="131"/>
        <source>Odsłuchaj wykres</source>
        <extracomment>plays the newest run&apos;s line of the plot as sound: the share as pitch, a click at 55 % and 50 %</extracomment>
        <translation>Play the plot</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="132"/>
        <source>Zapisz pomiary…</source>
        <translation>Save measurements…</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="134"/>
        <source>Seria pomiarów…</source>
        <extracomment>the command, and without its dots the title of its window, that runs a series of runs</extracomment>
        <translation>Series of runs…</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="136"/>
        <source>Liczba przebiegów:</source>
        <extracomment>the number of runs of a series, 1 to 100</extracomment>
        <translation>Number of runs:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="138"/>
        <source>Przebiegi z obecnymi ustawieniami i kolejnymi ziarnami od %1, każdy aż udział czerwonego gazu w lewej połowie spadnie do 50 %, liczone bez rysowania. Wyniki trafiają do tabeli „Serie pomiarów” w oknie Wykres mieszania, a przebiegi do zapisanych pomiarów.</source>
        <translation>Runs with the current settings and consecutive seeds from %1, each until the red gas&apos;s share of the left half falls to 50 %, computed without drawing. The results go into the table &quot;Series of runs&quot; in the Mixing plot window, and the runs into the saved measurements.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="143"/>
        <source>Rozpocznij</source>
        <translation>Begin</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="144"/>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="145"/>
        <source>Postęp serii</source>
        <translation>Progress of the series</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="147"/>
        <source>%1 z %2 przebiegów</source>
        <translation>%1 of %2 runs</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="150"/>
        <source>Seria %1 gotowa: %2 przebiegów w tabeli „Serie pomiarów”.</source>
        <translation>Series %1 done: %2 runs in the table &quot;Series of runs&quot;.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="153"/>
        <source>Powtórz to doświadczenie</source>
        <translation>Repeat this experiment</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="155"/>
        <source>Program uruchomiony tym poleceniem zaczyna od tego samego ziarna, temperatury i liczby cząstek; po wyborze „Start” przebieg będzie taki sam jak ten:</source>
        <extracomment>above the command line that starts the program with this run&apos;s seed and settings</extracomment>
        <translation>The program started with this command starts from the same seed, temperature and particle count; after “Start” the run will be the same as this one:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="160"/>
        <source>Strona otwarta pod tym adresem zaczyna od tego samego ziarna, temperatury i liczby cząstek; po wyborze „Start” przebieg będzie taki sam jak ten:</source>
        <extracomment>above the page&apos;s address with this run&apos;s seed and settings</extracomment>
        <translation>The page opened at this address starts from the same seed, temperature and particle count; after “Start” the run will be the same as this one:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="164"/>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="166"/>
        <source>Skopiowano.</source>
        <extracomment>said when the command line or the address is on the clipboard</extracomment>
        <translation>Copied.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="167"/>
        <source>Pomiary mieszania</source>
        <translation>Mixing measurements</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="168"/>
        <source>Zapisz wykres…</source>
        <translation>Save plot…</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="169"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="172"/>
        <source>,</source>
        <extracomment>the decimal separator of this language: a comma in Polish, a point in English; the spreadsheet file then parts its fields with semicolons where it is a comma</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="174"/>
        <source>Wykres mieszania gazów</source>
        <translation>Plot of the mixing of the gases</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="175"/>
        <location filename="../src/text/program_texts.h" line="242"/>
        <source>czas [s]</source>
        <translation>time [s]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="177"/>
        <source>udział czerwonego gazu w lewej połowie [%]</source>
        <translation>share of the red gas in the left half [%]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="178"/>
        <source>pełne wymieszanie</source>
        <translation>complete mixing</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="180"/>
        <source>lżejszy gaz</source>
        <extracomment>the legend of a thin line of a run of unequal masses, above kInOtherHalf; ~18 characters</extracomment>
        <translation>lighter gas</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="182"/>
        <source>cięższy gaz</source>
        <extracomment>the legend of a thin line of a run of unequal masses, above kInOtherHalf; ~18 characters</extracomment>
        <translation>heavier gas</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="186"/>
        <source>w drugiej połowie [% gazu]</source>
        <extracomment>under kLighterAcross and kHeavierAcross: the share of that gas&apos;s molecules in the half it did not start in; ~24 characters</extracomment>
        <translation>in the other half [% of gas]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="188"/>
        <source>przebieg %1: T = %2, %3</source>
        <translation>run %1: T = %2, %3</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="190"/>
        <source>Nie ma jeszcze pomiarów: polecenie Start rozpoczyna przebieg.</source>
        <translation>No measurements yet: the Start command begins a run.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="194"/>
        <source>Przebieg %1 (T = %2, %3, ziarno %5) trwał %4 s.</source>
        <translation>Run %1 (T = %2, %3, seed %5) lasted %4 s.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="197"/>
        <source>Udział czerwonego gazu spadł do %1 % po %2 s.</source>
        <translation>The red gas&apos;s share fell to %1 % after %2 s.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="200"/>
        <source>Udział czerwonego gazu nie spadł do %1 %.</source>
        <translation>The red gas&apos;s share did not fall to %1 %.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="202"/>
        <source>Gazy: %1.</source>
        <translation>Gases: %1.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="205"/>
        <source>Przejścia lżejszego gazu do przejść cięższego w pierwszych %1 s: %2, z prawa Grahama %3.</source>
        <translation>Crossings of the lighter gas over those of the heavier in the first %1 s: %2, by Graham&apos;s law %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="209"/>
        <source>Zapis przebiegu skończył się po 30 minutach.</source>
        <translation>The run&apos;s record ended after 30 minutes.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="211"/>
        <source>Czasy mieszania</source>
        <translation>Mixing times</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="212"/>
        <source>Przebieg</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="213"/>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="214"/>
        <source>Cząstki</source>
        <translation>Particles</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="215"/>
        <source>Ziarno</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="216"/>
        <source>Czas trwania [s]</source>
        <translation>Duration [s]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="218"/>
        <source>Do %1 % [s]</source>
        <translation>To %1 % [s]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="219"/>
        <source>Gazy</source>
        <translation>Gases</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="222"/>
        <source>Przejścia lekki/ciężki do %1 s</source>
        <translation>Crossings light/heavy to %1 s</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="223"/>
        <source>√(m ciężki/m lekki)</source>
        <translation>√(m heavy/m light)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="224"/>
        <source>Serie pomiarów</source>
        <translation>Series of runs</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="225"/>
        <source>Seria</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="227"/>
        <source>Ziarna</source>
        <extracomment>the first and the last seed of a series&apos; runs</extracomment>
        <translation>Seeds</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="228"/>
        <source>Przebiegi</source>
        <translation>Runs</translation>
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
        <translation>run</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="234"/>
        <source>temperatura</source>
        <translation>temperature</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="235"/>
        <source>cząstki</source>
        <translation>particles</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="236"/>
        <source>ziarno</source>
        <translation>seed</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="238"/>
        <source>gaz czerwony</source>
        <extracomment>the gas&apos;s formula as the command line writes it, &quot;NH3&quot;</extracomment>
        <translation>red gas</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="240"/>
        <source>gaz żółty</source>
        <extracomment>the gas&apos;s formula as the command line writes it, &quot;NH3&quot;</extracomment>
        <translation>yellow gas</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="241"/>
        <source>takt</source>
        <translation>tick</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="244"/>
        <source>czerwony gaz w lewej połowie [%]</source>
        <translation>red gas in the left half [%]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="246"/>
        <source>żółty gaz w lewej połowie [%]</source>
        <translation>yellow gas in the left half [%]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="248"/>
        <source>czerwone cząstki w lewej połowie</source>
        <translation>red particles in the left half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="250"/>
        <source>żółte cząstki w lewej połowie</source>
        <translation>yellow particles in the left half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="252"/>
        <source>czerwone cząstki w prawej połowie</source>
        <translation>red particles in the right half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="254"/>
        <source>żółte cząstki w prawej połowie</source>
        <translation>yellow particles in the right half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="255"/>
        <source>śledzona cząsteczka</source>
        <translation>traced molecule</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="256"/>
        <source>x śledzonej [px]</source>
        <translation>x of the traced [px]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="257"/>
        <source>y śledzonej [px]</source>
        <translation>y of the traced [px]</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="259"/>
        <source>zderzenia śledzonej z cząsteczkami</source>
        <translation>traced: collisions with molecules</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="261"/>
        <source>zderzenia śledzonej ze ściankami</source>
        <translation>traced: collisions with walls</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="263"/>
        <source>pomiary-mieszania-%1.csv</source>
        <translation>mixing-measurements-%1.csv</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="265"/>
        <source>wykres-mieszania-%1.svg</source>
        <translation>mixing-plot-%1.svg</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="267"/>
        <source>Nie udało się zapisać pliku %1: %2. Pomiary zostają w programie; zapisz je w innym miejscu.</source>
        <translation>The file %1 could not be saved: %2. The measurements stay in the program; save them somewhere else.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="272"/>
        <source>Śledzona cząsteczka</source>
        <translation>Traced molecule</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="274"/>
        <source>Żadna cząsteczka nie jest śledzona: kliknij cząsteczkę w naczyniu albo wybierz polecenie Widok → Śledzona cząsteczka.</source>
        <extracomment>shown in the measurement window while no molecule is traced</extracomment>
        <translation>No molecule is traced: click a molecule in the vessel or choose View → Traced molecule.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="278"/>
        <source>Cząsteczka</source>
        <translation>Molecule</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="280"/>
        <source>czerwona nr %1</source>
        <translation>red, no. %1</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="282"/>
        <source>żółta nr %1</source>
        <translation>yellow, no. %1</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="283"/>
        <source>Czas od wybrania</source>
        <translation>Time since picked</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="284"/>
        <source>Przebyta droga</source>
        <translation>Distance travelled</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="286"/>
        <source>Zderzenia z cząsteczkami</source>
        <translation>Collisions with molecules</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="288"/>
        <source>Zderzenia ze ściankami</source>
        <translation>Collisions with walls</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="290"/>
        <source>Średnia droga swobodna</source>
        <translation>Mean free path</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="292"/>
        <source>Odległość od miejsca wybrania w linii prostej</source>
        <translation>Straight-line distance from where it was picked</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="295"/>
        <source>Średnia droga swobodna z teorii, λ = 1/(2√2·n·d)</source>
        <extracomment>the mean free path of kinetic theory for discs in a plane; n and d are symbols</extracomment>
        <translation>Mean free path from theory, λ = 1/(2√2·n·d)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="297"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="299"/>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="303"/>
        <source>%1 px (n = %2 cząsteczek/px², d = %3 px)</source>
        <translation>%1 px (n = %2 molecules/px², d = %3 px)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/text/program_texts.h" line="413"/>
        <source>Program zakończył działanie.</source>
        <translation>The program has ended.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="414"/>
        <source>Uruchom ponownie</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="416"/>
        <source>Pomiary znikną po ponownym uruchomieniu. Zapisz je najpierw:</source>
        <translation>The measurements are lost when the program starts again. Save them first:</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="418"/>
        <source>Ziarno „%1” z adresu strony nie zostało użyte: ziarno to liczba całkowita od 0 do %2 zapisana samymi cyframi. Ten eksperyment losuje cząstki z zegara.</source>
        <translation>The seed “%1” in the page&apos;s address was not used: a seed is a whole number from 0 to %2 written in digits only. This experiment draws its particles from the clock.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="424"/>
        <source>Temperatura „%1” z adresu strony nie została użyta: temperatura to liczba całkowita od %2 do %3 zapisana samymi cyframi. Ten eksperyment zaczyna w temperaturze %4.</source>
        <translation>The temperature “%1” in the page&apos;s address was not used: a temperature is a whole number from %2 to %3 written in digits only. This experiment starts at the temperature %4.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="430"/>
        <source>Liczba cząstek „%1” z adresu strony nie została użyta: może to być %2. Ten eksperyment zaczyna z liczbą cząstek %3.</source>
        <translation>The particle count “%1” in the page&apos;s address was not used: it can be %2. This experiment starts with %3 particles.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="436"/>
        <source>Gaz „%1” z adresu strony nie został użyty: może to być jeden z tych: %2. Ten eksperyment wypełnia tę połowę naczynia gazem %3.</source>
        <translation>The gas “%1” in the page&apos;s address was not used: it can be one of %2. This experiment fills that half of the vessel with %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="442"/>
        <source>Dźwięk „%1” z adresu strony nie został użyty: może to być 1 (włączony) albo 0 (wyłączony). Ten eksperyment zaczyna bez dźwięku.</source>
        <translation>The sound “%1” in the page’s address was not used: it can be 1 (on) or 0 (off). This experiment starts without sound.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="448"/>
        <source>Strona nie może działać: jej skrypt nie znalazł w programie nazwy „%1”.</source>
        <translation>The page cannot work: its script did not find the name “%1” in the program.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="450"/>
        <source>Języka „%1” z adresu strony program nie zna; kody języków, które zna: %2.</source>
        <translation>The program does not speak the language “%1” in the page&apos;s address; the codes of those it speaks: %2.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="452"/>
        <source>Języki programu</source>
        <translation>The program&apos;s languages</translation>
    </message>
</context>
<context>
    <name>PageCannotStart</name>
    <message>
        <location filename="../src/text/program_texts.h" line="455"/>
        <source>Ta przeglądarka nie może uruchomić programu: nie ma WebAssembly albo ma je wyłączone. Otwórz stronę w aktualnej przeglądarce, takiej jak Chrome, Edge, Firefox lub Safari.</source>
        <translation>This browser cannot run the program: it has no WebAssembly, or has it switched off. Open the page in a current browser such as Chrome, Edge, Firefox or Safari.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/text/program_texts.h" line="78"/>
        <source>Nie można odtworzyć dźwięku: nie ma urządzenia dźwiękowego albo nie działa. Dźwięk jest wyłączony, a doświadczenie trwa dalej.</source>
        <translation>The sound cannot be played: there is no sound device, or it does not work. The sound is off, and the experiment goes on.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="83"/>
        <source>Przeglądarka zacznie odtwarzać dźwięk dopiero po naciśnięciu klawisza lub kliknięciu: naciśnij dowolny klawisz albo kliknij stronę.</source>
        <extracomment>the page: a browser starts sound only after the user has pressed a key or clicked</extracomment>
        <translation>The browser will play the sound only after a key is pressed or the page is clicked: press any key or click the page.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="87"/>
        <source>Nie ma jeszcze przebiegu do odsłuchania: wykres pojawi się po wybraniu Start.</source>
        <translation>There is no run to play yet: the plot appears once Start is chosen.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/text/program_texts.h" line="24"/>
        <source>Rozkład prędkości</source>
        <translation>Speed distribution</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="25"/>
        <source>Temperatura</source>
        <translation>Temperature</translation>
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
        <translation>Particles</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="12"/>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="13"/>
        <source>Kontynuacja</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="15"/>
        <source>Krok</source>
        <extracomment>one time step of the gas while it stands still</extracomment>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="17"/>
        <source>Krok wstecz</source>
        <extracomment>back to the tick before, while the gas stands still</extracomment>
        <translation>Step back</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="18"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="19"/>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="20"/>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="21"/>
        <source>Opis programu</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="22"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="35"/>
        <source>Naczynie z gazami</source>
        <translation>Vessel with the gases</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="37"/>
        <source>Udział czerwonego gazu w lewej połowie naczynia</source>
        <translation>Share of the red gas in the left half of the vessel</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="39"/>
        <source>Udział żółtego gazu w lewej połowie naczynia</source>
        <translation>Share of the yellow gas in the left half of the vessel</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="41"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="44"/>
        <source>Od Tmin równej %1 do Tmax równej %2</source>
        <translation>From Tmin of %1 to Tmax of %2</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="46"/>
        <source>%1 cząstek</source>
        <translation>%1 particles</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="48"/>
        <source>%1 cząstki</source>
        <translation>%1 particles</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="49"/>
        <source>Czas</source>
        <translation>Time</translation>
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
        <translation>The program “Merenka w gazach”, hereafter the program,
is the property of its author, KORVEL.
The program is free of charge (freeware), which means
that it may be used and passed on to others for free.
The program may not be sold or passed on to others
for payment. It may be distributed only
in its unchanged form.
The author has taken every care that the program works
correctly, but is not liable for any damage
arising from its use.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="313"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="314"/>
        <source>Warunki używania</source>
        <translation>Terms of use</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="337"/>
        <source>Połącz się ze stroną internetową</source>
        <translation>Open the web page</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="335"/>
        <source>Opis zjawiska i poleceń</source>
        <translation>The phenomenon and the commands</translation>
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
        <translation>The phenomenon of &lt;blue&gt;diffusion&lt;/blue&gt; is the spontaneous movement of molecules towards regions of lower concentration. This evening-out of concentrations is caused by the random thermal motion of the molecules and their incessant collisions.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="352"/>
        <source>To właśnie &lt;blue&gt;dyfuzja&lt;/blue&gt; sprawia, że substancje w fazie gazowej lub ciekłej mieszają się ze sobą, aż stężenie każdego składnika wyrówna się w całej objętości. &lt;blue&gt;Dyfuzja&lt;/blue&gt; jest procesem aktywowanym termicznie, dlatego wzrost temperatury ją przyspiesza. &lt;blue&gt;Dyfuzja&lt;/blue&gt; należy do zjawisk transportu: w drodze do stanu równowagi zawsze przenoszona jest materia, energia, pęd lub ładunek elektryczny. Ponieważ &lt;blue&gt;dyfuzja&lt;/blue&gt; przenosi cząsteczki z miejsc o większym stężeniu do miejsc o mniejszym stężeniu, jest przykładem &lt;blue&gt;transportu masy.&lt;/blue&gt;</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>It is &lt;blue&gt;diffusion&lt;/blue&gt; that makes substances in the gas or liquid phase mix with each other until the concentration of every component is the same throughout the volume. &lt;blue&gt;Diffusion&lt;/blue&gt; is a thermally activated process, so a rise in temperature speeds it up. &lt;blue&gt;Diffusion&lt;/blue&gt; is one of the transport phenomena: on the way to equilibrium, matter, energy, momentum or electric charge is always carried. Because &lt;blue&gt;diffusion&lt;/blue&gt; carries molecules from places of higher concentration to places of lower concentration, it is an example of &lt;blue&gt;mass transport.&lt;/blue&gt;</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="362"/>
        <source>Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” w polskiej Wikipedii: &lt;link/&gt;.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>You can read more about transport phenomena, diffusion among them, in the article “Diffusion” in the English Wikipedia: &lt;link/&gt;.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="366"/>
        <source>Program przedstawia &lt;blue&gt;mieszanie się&lt;/blue&gt; dwóch gazów: &lt;yellow&gt;„żółtego”&lt;/yellow&gt; i &lt;red&gt;„czerwonego”&lt;/red&gt;, które na początku znajdują się w oddzielnych naczyniach. Polecenie &lt;blue&gt;Start&lt;/blue&gt; z menu usuwa przegrodę i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić na wskaźnikach pod naczyniami. Polecenie &lt;blue&gt;Pauza&lt;/blue&gt; zatrzymuje program, aby można było dokładnie przyjrzeć się położeniom i prędkościom cząsteczek w danej chwili. Polecenie &lt;blue&gt;Kontynuacja&lt;/blue&gt; pozwala programowi działać dalej, a polecenie &lt;blue&gt;Restart&lt;/blue&gt; przywraca sytuację początkową.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>The program shows two gases &lt;blue&gt;mixing&lt;/blue&gt;: a &lt;yellow&gt;“yellow”&lt;/yellow&gt; one and a &lt;red&gt;“red”&lt;/red&gt; one, which at first are in separate vessels. The &lt;blue&gt;Start&lt;/blue&gt; command in the menu removes the partition and diffusion begins; the changes in concentration can be followed on the gauges below the vessels. The &lt;blue&gt;Pause&lt;/blue&gt; command stops the program so that the positions and speeds of the molecules at that moment can be looked at closely. The &lt;blue&gt;Resume&lt;/blue&gt; command lets the program run on, and the &lt;blue&gt;Restart&lt;/blue&gt; command brings back the starting situation.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="376"/>
        <source>Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości Maxwella dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” liczby cząsteczek w symulacji. W programie można zmieniać &lt;blue&gt;temperaturę gazu&lt;/blue&gt; (średnią energię kinetyczną cząsteczek) oraz &lt;blue&gt;liczbę&lt;/blue&gt; cząstek.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Every gas has a characteristic distribution of molecular speeds that depends on its temperature. The molecules cannot all have the same speed, because collisions keep changing their speeds. The chart shows the distribution of the molecules’ speeds together with the Maxwell speed distribution function for an ideal gas (the solid line). The differences come from the relatively “small” number of molecules in the simulation. In the program you can change the &lt;blue&gt;temperature of the gas&lt;/blue&gt; (the mean kinetic energy of the molecules) and the &lt;blue&gt;number&lt;/blue&gt; of particles.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="385"/>
        <source>O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej w Wikipedii, zaczynając od tego samego artykułu: &lt;link/&gt;.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>You can read further about the Maxwell speed distribution and the thermal motion of molecules in Wikipedia, starting from the same article: &lt;link/&gt;.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="389"/>
        <source>Doświadczenia można też słuchać, na przykład z zamkniętymi oczami: polecenie &lt;blue&gt;Dźwięk&lt;/blue&gt; z menu Widok (klawisz D) włącza dźwięk. Każdy gaz ma swój cichy, stały ton: &lt;red&gt;„czerwony”&lt;/red&gt; niższy, &lt;yellow&gt;„żółty”&lt;/yellow&gt; o kwintę wyższy. Ton słychać z tej strony, po której są cząsteczki jego gazu: przed Startem czerwony z lewej, a żółty z prawej; w miarę mieszania oba przesuwają się do środka. Każde zderzenie śledzonej cząsteczki stuka: wysoko, gdy uderza w inną cząsteczkę, a niżej, gdy w ściankę. Polecenie &lt;blue&gt;Odsłuchaj wykres&lt;/blue&gt; z menu Pomiary odtwarza w pięć sekund wykres ostatniego przebiegu, od lewego ucha do prawego: im wyższy dźwięk, tym więcej czerwonego gazu w lewej połowie, a stuknięcia oznaczają chwile, gdy jego udział spadł do 55 % i do 50 %.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>The experiment can also be listened to, with closed eyes for instance: the &lt;blue&gt;Sound&lt;/blue&gt; command in the View menu (key D) turns the sound on. Each gas has its own soft, steady tone: the &lt;red&gt;“red”&lt;/red&gt; one lower, the &lt;yellow&gt;“yellow”&lt;/yellow&gt; one a fifth higher. A tone is heard from the side its gas’s molecules are on: before Start the red from the left and the yellow from the right; as they mix, both move to the middle. Each collision of the traced molecule clicks: high when it hits another molecule, lower when it hits a wall. The &lt;blue&gt;Play the plot&lt;/blue&gt; command in the Measurements menu plays the newest run’s plot in five seconds, from the left ear to the right: the higher the sound, the more red gas in the left half, and clicks mark the moments its share fell to 55 % and to 50 %.</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <location filename="../src/text/program_texts.h" line="67"/>
        <source>Widok</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="68"/>
        <source>Zwolnione tempo</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="69"/>
        <source>Śledzona cząsteczka</source>
        <translation>Traced molecule</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="71"/>
        <source>Następna cząsteczka</source>
        <extracomment>a command given by its key alone: the traced molecule moves on to the next one</extracomment>
        <translation>Next molecule</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="73"/>
        <source>Dźwięk</source>
        <extracomment>the gas heard: each gas&apos;s tone, and the traced molecule&apos;s collisions as clicks</extracomment>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <location filename="../src/text/program_texts.h" line="94"/>
        <source>Przegroda usunięta.</source>
        <translation>Partition removed.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="96"/>
        <source>Przegroda stoi.</source>
        <translation>Partition in place.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="98"/>
        <source>W lewej połowie czerwone: %1, żółte: %2. W prawej połowie czerwone: %3, żółte: %4.</source>
        <translation>Left half: red %1, yellow %2. Right half: red %3, yellow %4.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="102"/>
        <source>Najwięcej cząstek, %1, ma prędkość około %2; krzywa ma szczyt przy prędkości około %3.</source>
        <translation>The largest group of particles, %1, has a speed of about %2; the curve peaks at a speed of about %3.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="106"/>
        <source>Średnia prędkość: %1.</source>
        <translation>Mean speed: %1.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="109"/>
        <source>Średnia prędkość czerwonych: %1, żółtych: %2.</source>
        <translation>Mean speed of the red: %1, of the yellow: %2.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="112"/>
        <source>Gaz czerwony: %1. Gaz żółty: %2.</source>
        <translation>Red gas: %1. Yellow gas: %2.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="116"/>
        <source>Śledzona cząsteczka: %1, %2; zderzenia z cząsteczkami: %3, ze ściankami: %4.</source>
        <translation>Traced molecule: %1, %2; collisions with molecules: %3, with walls: %4.</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="118"/>
        <source>w lewej połowie</source>
        <translation>in the left half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="119"/>
        <source>w prawej połowie</source>
        <translation>in the right half</translation>
    </message>
    <message>
        <location filename="../src/text/program_texts.h" line="122"/>
        <source>Szybszych niż %1, poza wykresem: %2.</source>
        <translation>Faster than %1, off the chart: %2.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <location filename="../src/text/program_texts.h" line="341"/>
        <source>https://pl.wikipedia.org/wiki/Dyfuzja</source>
        <extracomment>the article on diffusion in this language&apos;s Wikipedia</extracomment>
        <translation>https://en.wikipedia.org/wiki/Diffusion</translation>
    </message>
</context>
</TS>
