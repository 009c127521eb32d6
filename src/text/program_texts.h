// Every text the program shows or speaks in either front end, written once, in Polish. The
// contexts are the windows the texts belong to; a translator sees each as one entry.
#pragma once

#include "text/translatable.h"

namespace text {

/// The main window: its menu, captions and the names assistive technology gives its controls.
namespace main_window {
inline constexpr Translatable kStart = TRANSLATABLE("TForm1", "Start");
inline constexpr Translatable kPauza = TRANSLATABLE("TForm1", "Pauza");
inline constexpr Translatable kKontynuacja = TRANSLATABLE("TForm1", "Kontynuacja");
//: one time step of the gas while it stands still
inline constexpr Translatable kKrok = TRANSLATABLE("TForm1", "Krok");
//: back to the tick before, while the gas stands still
inline constexpr Translatable kKrokWstecz = TRANSLATABLE("TForm1", "Krok wstecz");
inline constexpr Translatable kRestart = TRANSLATABLE("TForm1", "Restart");
inline constexpr Translatable kKoniec = TRANSLATABLE("TForm1", "Koniec");
inline constexpr Translatable kPomoc = TRANSLATABLE("TForm1", "Pomoc");
inline constexpr Translatable kOpisProgramu = TRANSLATABLE("TForm1", "Opis programu");
inline constexpr Translatable kOProgramie = TRANSLATABLE("TForm1", "O programie");

inline constexpr Translatable kSpeedsCaption = TRANSLATABLE("TForm1", "Rozkład prędkości");
inline constexpr Translatable kTemperatureCaption = TRANSLATABLE("TForm1", "Temperatura");
inline constexpr Translatable kTmin = TRANSLATABLE("TForm1", "Tmin");
inline constexpr Translatable kTmax = TRANSLATABLE("TForm1", "Tmax");
//: the title of a group box 84 pixels wide
inline constexpr Translatable kParticlesCaption = TRANSLATABLE("TForm1", "Liczba cząstek");
inline constexpr Translatable kN = TRANSLATABLE("TForm1", "N");
inline constexpr Translatable k2N = TRANSLATABLE("TForm1", "2N");
/// %1: the whole seconds the clock counts
inline constexpr Translatable kClock = TRANSLATABLE("TForm1", "t=%1");

inline constexpr Translatable kVesselName = TRANSLATABLE("TForm1", "Naczynie z gazami");
inline constexpr Translatable kRedGaugeName =
    TRANSLATABLE("TForm1", "Udział czerwonego gazu w lewej połowie naczynia");
inline constexpr Translatable kYellowGaugeName =
    TRANSLATABLE("TForm1", "Udział żółtego gazu w lewej połowie naczynia");
/// %1: a gauge's name; %2: the formula of the gas it shows, where not helium: "NH₃"
inline constexpr Translatable kGaugeGas = TRANSLATABLE("TForm1", "%1 (%2)");
/// %1, %2: the lowest and the highest temperature setting
inline constexpr Translatable kTemperatureRange =
    TRANSLATABLE("TForm1", "Od Tmin równej %1 do Tmax równej %2");
/// %1: the number of particles of N, as a screen reader hears it
inline constexpr Translatable kNParticles = TRANSLATABLE("TForm1", "%1 cząstek");
/// %1: the number of particles of 2N, as a screen reader hears it
inline constexpr Translatable k2NParticles = TRANSLATABLE("TForm1", "%1 cząstki");
inline constexpr Translatable kClockName = TRANSLATABLE("TForm1", "Czas");
}  // namespace main_window

/// The menu of the gases each half of the vessel holds.
namespace gases {
inline constexpr Translatable kMenu = TRANSLATABLE("Gases", "Gazy");
inline constexpr Translatable kRed = TRANSLATABLE("Gases", "Gaz czerwony, w lewej połowie");
inline constexpr Translatable kYellow = TRANSLATABLE("Gases", "Gaz żółty, w prawej połowie");
/// %1: the gas's formula, as "NH₃"; %2: its name; %3: its molar mass in daltons, as "36,5"
inline constexpr Translatable kItem = TRANSLATABLE("Gases", "%1 – %2, %3 u");
inline constexpr Translatable kHelium = TRANSLATABLE("Gases", "hel");
inline constexpr Translatable kAmmonia = TRANSLATABLE("Gases", "amoniak");
inline constexpr Translatable kHydrogenChloride = TRANSLATABLE("Gases", "chlorowodór");
inline constexpr Translatable kArgon = TRANSLATABLE("Gases", "argon");
}  // namespace gases

/// The menu of how the gas is shown.
namespace view {
inline constexpr Translatable kMenu = TRANSLATABLE("View", "Widok");
inline constexpr Translatable kZwolnioneTempo = TRANSLATABLE("View", "Zwolnione tempo");
inline constexpr Translatable kSledzonaCzasteczka = TRANSLATABLE("View", "Śledzona cząsteczka");
//: a command given by its key alone: the traced molecule moves on to the next one
inline constexpr Translatable kNastepnaCzasteczka = TRANSLATABLE("View", "Następna cząsteczka");
//: the gas heard: each gas's tone, and the traced molecule's collisions as clicks
inline constexpr Translatable kDzwiek = TRANSLATABLE("View", "Dźwięk");
}  // namespace view

/// What the program says when it cannot play its sound.
namespace audio {
inline constexpr Translatable kNoDevice = TRANSLATABLE(
    "Sound",
    "Nie można odtworzyć dźwięku: nie ma urządzenia dźwiękowego albo nie działa. Dźwięk jest "
    "wyłączony, a doświadczenie trwa dalej.");
//: the page: a browser starts sound only after the user has pressed a key or clicked
inline constexpr Translatable kWaitsForKey = TRANSLATABLE(
    "Sound",
    "Przeglądarka zacznie odtwarzać dźwięk dopiero po naciśnięciu klawisza lub kliknięciu: "
    "naciśnij dowolny klawisz albo kliknij stronę.");
inline constexpr Translatable kNoRun = TRANSLATABLE(
    "Sound", "Nie ma jeszcze przebiegu do odsłuchania: wykres pojawi się po wybraniu Start.");
}  // namespace audio

/// What a screen reader hears of the two pictures, clause by clause.
namespace pictures {
inline constexpr Translatable kPartitionRemoved =
    TRANSLATABLE("ViewDescriptions", "Przegroda usunięta.");
inline constexpr Translatable kPartitionStands =
    TRANSLATABLE("ViewDescriptions", "Przegroda stoi.");
/// %1, %2: red and yellow particles in the left half; %3, %4: in the right half
inline constexpr Translatable kHalves = TRANSLATABLE(
    "ViewDescriptions",
    "W lewej połowie czerwone: %1, żółte: %2. W prawej połowie czerwone: %3, żółte: %4.");
/// %1: particles in the fullest bin; %2: its speed; %3: the speed under the curve's peak
inline constexpr Translatable kFullest = TRANSLATABLE(
    "ViewDescriptions",
    "Najwięcej cząstek, %1, ma prędkość około %2; krzywa ma szczyt przy prędkości około %3.");
inline constexpr Translatable kMeanSpeed =
    TRANSLATABLE("ViewDescriptions", "Średnia prędkość: %1.");
/// %1, %2: the mean speed of the red and of the yellow gas, when their masses differ
inline constexpr Translatable kGasMeanSpeeds =
    TRANSLATABLE("ViewDescriptions", "Średnia prędkość czerwonych: %1, żółtych: %2.");
/// %1, %2: the red and the yellow gas, as "NH₃ – amoniak, 17 u"
inline constexpr Translatable kGases =
    TRANSLATABLE("ViewDescriptions", "Gaz czerwony: %1. Gaz żółty: %2.");
/// %1: the traced molecule, as "czerwona nr 12"; %2: in which half it is; %3, %4: its
/// collisions with molecules and with the walls since it was picked
inline constexpr Translatable kTraced =
    TRANSLATABLE("ViewDescriptions",
                 "Śledzona cząsteczka: %1, %2; zderzenia z cząsteczkami: %3, ze ściankami: %4.");
inline constexpr Translatable kInLeftHalf = TRANSLATABLE("ViewDescriptions", "w lewej połowie");
inline constexpr Translatable kInRightHalf = TRANSLATABLE("ViewDescriptions", "w prawej połowie");
/// %1: the highest speed a bar shows; %2: the particles faster than that
inline constexpr Translatable kBeyond =
    TRANSLATABLE("ViewDescriptions", "Szybszych niż %1, poza wykresem: %2.");
}  // namespace pictures

/// The measurements of the mixing: the menu, the window with its plot and table, and the
/// spreadsheet file.
namespace measurements {
inline constexpr Translatable kMenu = TRANSLATABLE("Measurements", "Pomiary");
inline constexpr Translatable kPlotCommand = TRANSLATABLE("Measurements", "Wykres mieszania");
//: plays the newest run's line of the plot as sound: the share as pitch, a click at 55 % and 50 %
inline constexpr Translatable kPlayPlotCommand = TRANSLATABLE("Measurements", "Odsłuchaj wykres");
inline constexpr Translatable kSaveCommand = TRANSLATABLE("Measurements", "Zapisz pomiary…");
//: the command, and without its dots the title of its window, that runs a series of runs
inline constexpr Translatable kSeriesCommand = TRANSLATABLE("Measurements", "Seria pomiarów…");
//: the number of runs of a series, 1 to 100
inline constexpr Translatable kSeriesRuns = TRANSLATABLE("Measurements", "Liczba przebiegów:");
/// %1: the first run's seed
inline constexpr Translatable kSeriesAbout = TRANSLATABLE(
    "Measurements",
    "Przebiegi z obecnymi ustawieniami i kolejnymi ziarnami od %1, każdy aż udział czerwonego "
    "gazu w lewej połowie spadnie do 50 %, liczone bez rysowania. Wyniki trafiają do tabeli "
    "„Serie pomiarów” w oknie Wykres mieszania, a przebiegi do zapisanych pomiarów.");
inline constexpr Translatable kSeriesStart = TRANSLATABLE("Measurements", "Rozpocznij");
inline constexpr Translatable kSeriesStop = TRANSLATABLE("Measurements", "Zatrzymaj");
inline constexpr Translatable kSeriesProgress = TRANSLATABLE("Measurements", "Postęp serii");
/// %1: runs done; %2: runs asked for
inline constexpr Translatable kSeriesCount = TRANSLATABLE("Measurements", "%1 z %2 przebiegów");
/// %1: the series' number; %2: its runs
inline constexpr Translatable kSeriesDone =
    TRANSLATABLE("Measurements", "Seria %1 gotowa: %2 przebiegów w tabeli „Serie pomiarów”.");
/// the command, and the title of its window, that shows how to repeat the run
inline constexpr Translatable kRepeatCommand =
    TRANSLATABLE("Measurements", "Powtórz to doświadczenie");
//: above the command line that starts the program with this run's seed and settings
inline constexpr Translatable kRepeatByCommand = TRANSLATABLE(
    "Measurements",
    "Program uruchomiony tym poleceniem zaczyna od tego samego ziarna, temperatury i liczby "
    "cząstek; po wyborze „Start” przebieg będzie taki sam jak ten:");
//: above the page's address with this run's seed and settings
inline constexpr Translatable kRepeatByAddress = TRANSLATABLE(
    "Measurements",
    "Strona otwarta pod tym adresem zaczyna od tego samego ziarna, temperatury i liczby "
    "cząstek; po wyborze „Start” przebieg będzie taki sam jak ten:");
inline constexpr Translatable kCopy = TRANSLATABLE("Measurements", "Kopiuj");
//: said when the command line or the address is on the clipboard
inline constexpr Translatable kCopied = TRANSLATABLE("Measurements", "Skopiowano.");
inline constexpr Translatable kWindowTitle = TRANSLATABLE("Measurements", "Pomiary mieszania");
inline constexpr Translatable kSavePlot = TRANSLATABLE("Measurements", "Zapisz wykres…");
inline constexpr Translatable kClose = TRANSLATABLE("Measurements", "Zamknij");
//: the decimal separator of this language: a comma in Polish, a point in English; the
//: spreadsheet file then parts its fields with semicolons where it is a comma
inline constexpr Translatable kDecimalSeparator = TRANSLATABLE("Measurements", ",");

inline constexpr Translatable kPlotName = TRANSLATABLE("Measurements", "Wykres mieszania gazów");
inline constexpr Translatable kTimeAxis = TRANSLATABLE("Measurements", "czas [s]");
inline constexpr Translatable kShareAxis =
    TRANSLATABLE("Measurements", "udział czerwonego gazu w lewej połowie [%]");
inline constexpr Translatable kComplete = TRANSLATABLE("Measurements", "pełne wymieszanie");
//: the legend of a thin line of a run of unequal masses, above kInOtherHalf; ~18 characters
inline constexpr Translatable kLighterAcross = TRANSLATABLE("Measurements", "lżejszy gaz");
//: the legend of a thin line of a run of unequal masses, above kInOtherHalf; ~18 characters
inline constexpr Translatable kHeavierAcross = TRANSLATABLE("Measurements", "cięższy gaz");
//: under kLighterAcross and kHeavierAcross: the share of that gas's molecules in the half it
//: did not start in; ~24 characters
inline constexpr Translatable kInOtherHalf =
    TRANSLATABLE("Measurements", "w drugiej połowie [% gazu]");
/// %1: the run's number; %2: its temperature; %3: N or 2N
inline constexpr Translatable kRunLegend = TRANSLATABLE("Measurements", "przebieg %1: T = %2, %3");
inline constexpr Translatable kNoRuns =
    TRANSLATABLE("Measurements", "Nie ma jeszcze pomiarów: polecenie Start rozpoczyna przebieg.");
/// %1: the run's number; %2: its temperature; %3: N or 2N; %4: how long it ran, seconds; %5: its
/// seed
inline constexpr Translatable kRunSummary =
    TRANSLATABLE("Measurements", "Przebieg %1 (T = %2, %3, ziarno %5) trwał %4 s.");
/// %1: the threshold, percent; %2: the time, seconds
inline constexpr Translatable kReached =
    TRANSLATABLE("Measurements", "Udział czerwonego gazu spadł do %1 % po %2 s.");
/// %1: the threshold, percent
inline constexpr Translatable kNotReached =
    TRANSLATABLE("Measurements", "Udział czerwonego gazu nie spadł do %1 %.");
/// %1: the run's gases, red first, as "NH₃/HCl"
inline constexpr Translatable kRunGases = TRANSLATABLE("Measurements", "Gazy: %1.");
/// %1: the seconds from Start; %2: the lighter gas's crossings over the heavier's; %3: the root
/// of the heavier's molar mass over the lighter's
inline constexpr Translatable kRunCrossing = TRANSLATABLE(
    "Measurements",
    "Przejścia lżejszego gazu do przejść cięższego w pierwszych %1 s: %2, z prawa Grahama %3.");
inline constexpr Translatable kCut =
    TRANSLATABLE("Measurements", "Zapis przebiegu skończył się po 30 minutach.");

inline constexpr Translatable kTableName = TRANSLATABLE("Measurements", "Czasy mieszania");
inline constexpr Translatable kRunColumn = TRANSLATABLE("Measurements", "Przebieg");
inline constexpr Translatable kTemperatureColumn = TRANSLATABLE("Measurements", "Temperatura");
inline constexpr Translatable kParticlesColumn = TRANSLATABLE("Measurements", "Cząstki");
inline constexpr Translatable kSeedColumn = TRANSLATABLE("Measurements", "Ziarno");
inline constexpr Translatable kDurationColumn = TRANSLATABLE("Measurements", "Czas trwania [s]");
/// %1: the threshold, percent
inline constexpr Translatable kThresholdColumn = TRANSLATABLE("Measurements", "Do %1 % [s]");
inline constexpr Translatable kGasesColumn = TRANSLATABLE("Measurements", "Gazy");
/// %1: the seconds from Start the crossings are summed over
inline constexpr Translatable kCrossingColumn =
    TRANSLATABLE("Measurements", "Przejścia lekki/ciężki do %1 s");
inline constexpr Translatable kGrahamColumn = TRANSLATABLE("Measurements", "√(m ciężki/m lekki)");
inline constexpr Translatable kSeriesTableName = TRANSLATABLE("Measurements", "Serie pomiarów");
inline constexpr Translatable kSeriesColumn = TRANSLATABLE("Measurements", "Seria");
//: the first and the last seed of a series' runs
inline constexpr Translatable kSeedsColumn = TRANSLATABLE("Measurements", "Ziarna");
inline constexpr Translatable kRunsColumn = TRANSLATABLE("Measurements", "Przebiegi");
//: a table's cell with no value (no seed, a threshold not reached)
inline constexpr Translatable kNone = TRANSLATABLE("Measurements", "—");

//: the columns of the spreadsheet file, each with its unit
inline constexpr Translatable kCsvRun = TRANSLATABLE("Measurements", "przebieg");
inline constexpr Translatable kCsvTemperature = TRANSLATABLE("Measurements", "temperatura");
inline constexpr Translatable kCsvParticles = TRANSLATABLE("Measurements", "cząstki");
inline constexpr Translatable kCsvSeed = TRANSLATABLE("Measurements", "ziarno");
//: the gas's formula as the command line writes it, "NH3"
inline constexpr Translatable kCsvRedGas = TRANSLATABLE("Measurements", "gaz czerwony");
//: the gas's formula as the command line writes it, "NH3"
inline constexpr Translatable kCsvYellowGas = TRANSLATABLE("Measurements", "gaz żółty");
inline constexpr Translatable kCsvTick = TRANSLATABLE("Measurements", "takt");
inline constexpr Translatable kCsvTime = TRANSLATABLE("Measurements", "czas [s]");
inline constexpr Translatable kCsvRedShare =
    TRANSLATABLE("Measurements", "czerwony gaz w lewej połowie [%]");
inline constexpr Translatable kCsvYellowShare =
    TRANSLATABLE("Measurements", "żółty gaz w lewej połowie [%]");
inline constexpr Translatable kCsvRedLeft =
    TRANSLATABLE("Measurements", "czerwone cząstki w lewej połowie");
inline constexpr Translatable kCsvYellowLeft =
    TRANSLATABLE("Measurements", "żółte cząstki w lewej połowie");
inline constexpr Translatable kCsvRedRight =
    TRANSLATABLE("Measurements", "czerwone cząstki w prawej połowie");
inline constexpr Translatable kCsvYellowRight =
    TRANSLATABLE("Measurements", "żółte cząstki w prawej połowie");
inline constexpr Translatable kCsvTraced = TRANSLATABLE("Measurements", "śledzona cząsteczka");
inline constexpr Translatable kCsvTracedX = TRANSLATABLE("Measurements", "x śledzonej [px]");
inline constexpr Translatable kCsvTracedY = TRANSLATABLE("Measurements", "y śledzonej [px]");
inline constexpr Translatable kCsvTracedMolecules =
    TRANSLATABLE("Measurements", "zderzenia śledzonej z cząsteczkami");
inline constexpr Translatable kCsvTracedWalls =
    TRANSLATABLE("Measurements", "zderzenia śledzonej ze ściankami");
/// %1: the date, year-month-day
inline constexpr Translatable kFileName = TRANSLATABLE("Measurements", "pomiary-mieszania-%1.csv");
inline constexpr Translatable kPlotFileName =
    TRANSLATABLE("Measurements", "wykres-mieszania-%1.svg");
/// %1: the file; %2: why it could not be written
inline constexpr Translatable kNotSaved = TRANSLATABLE(
    "Measurements",
    "Nie udało się zapisać pliku %1: %2. Pomiary zostają w programie; zapisz je w innym miejscu.");

/// A traced molecule's numbers, shown in the measurement window as name and value.
inline constexpr Translatable kTraceTitle = TRANSLATABLE("Measurements", "Śledzona cząsteczka");
//: shown in the measurement window while no molecule is traced
inline constexpr Translatable kTraceNone = TRANSLATABLE(
    "Measurements",
    "Żadna cząsteczka nie jest śledzona: kliknij cząsteczkę w naczyniu albo wybierz polecenie "
    "Widok → Śledzona cząsteczka.");
inline constexpr Translatable kTraceMolecule = TRANSLATABLE("Measurements", "Cząsteczka");
/// %1: its number
inline constexpr Translatable kTraceRed = TRANSLATABLE("Measurements", "czerwona nr %1");
/// %1: its number
inline constexpr Translatable kTraceYellow = TRANSLATABLE("Measurements", "żółta nr %1");
inline constexpr Translatable kTraceTime = TRANSLATABLE("Measurements", "Czas od wybrania");
inline constexpr Translatable kTraceDistance = TRANSLATABLE("Measurements", "Przebyta droga");
inline constexpr Translatable kTraceMoleculeCollisions =
    TRANSLATABLE("Measurements", "Zderzenia z cząsteczkami");
inline constexpr Translatable kTraceWallCollisions =
    TRANSLATABLE("Measurements", "Zderzenia ze ściankami");
inline constexpr Translatable kTraceFreePath =
    TRANSLATABLE("Measurements", "Średnia droga swobodna");
inline constexpr Translatable kTraceDisplacement =
    TRANSLATABLE("Measurements", "Odległość od miejsca wybrania w linii prostej");
//: the mean free path of kinetic theory for discs in a plane; n and d are symbols
inline constexpr Translatable kTraceTheory =
    TRANSLATABLE("Measurements", "Średnia droga swobodna z teorii, λ = 1/(2√2·n·d)");
/// %1: seconds
inline constexpr Translatable kSeconds = TRANSLATABLE("Measurements", "%1 s");
/// %1: pixels
inline constexpr Translatable kPixels = TRANSLATABLE("Measurements", "%1 px");
/// %1: the theory's mean free path, pixels; %2: molecules per square pixel; %3: the distance at
/// which two molecules collide, pixels
inline constexpr Translatable kTheoryValue =
    TRANSLATABLE("Measurements", "%1 px (n = %2 cząsteczek/px², d = %3 px)");
}  // namespace measurements

/// Both information windows.
namespace info_window {
inline constexpr Translatable kOk = TRANSLATABLE("InfoWindow", "OK");
}  // namespace info_window

/// The About window.
namespace about {
inline constexpr Translatable kTitle = TRANSLATABLE("Tform2", "O programie");
inline constexpr Translatable kTermsName = TRANSLATABLE("Tform2", "Warunki używania");
/// one text, so that a translator sees whole sentences
//: Ten lines; each must fit one line of the box, 309 pixels wide in Arial 11 px.
inline constexpr Translatable kTerms =
    TRANSLATABLE("Tform2",
                 "Program „Merenka w gazach”, zwany dalej programem,\n"
                 "jest własnością swojego autora – KORVEL.\n"
                 "Program jest bezpłatny (freeware), co oznacza,\n"
                 "że wolno go bez opłat używać i przekazywać innym.\n"
                 "Programu nie wolno sprzedawać ani przekazywać innym\n"
                 "za opłatą. Wolno go rozpowszechniać wyłącznie\n"
                 "w niezmienionej postaci.\n"
                 "Autor dołożył wszelkich starań, aby program działał\n"
                 "poprawnie, lecz nie odpowiada za żadne szkody\n"
                 "wynikłe z jego użycia.");
inline constexpr Translatable kFreeware = TRANSLATABLE("Tform2", "Freeware");
}  // namespace about

/// The Description window.
namespace description {
inline constexpr Translatable kTitle = TRANSLATABLE("Tform3", "Opis programu");
inline constexpr Translatable kTextName = TRANSLATABLE("Tform3", "Opis zjawiska i poleceń");
inline constexpr Translatable kLinkHint =
    TRANSLATABLE("Tform3", "Połącz się ze stroną internetową");
inline constexpr Translatable kFreeware = TRANSLATABLE("Tform3", "Freeware");
//: the article on diffusion in this language's Wikipedia
inline constexpr Translatable kWebAddress =
    TRANSLATABLE("WebAddress", "https://pl.wikipedia.org/wiki/Dyfuzja");

/// The text, one entry per paragraph, so that a translator sees whole sentences; a visually
/// empty line parts the phenomenon from the program after the third (see description_text.h).
inline constexpr Translatable kParagraphs[] = {
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "Zjawisko <blue>dyfuzji</blue> polega na samorzutnym przenikaniu cząsteczek w "
                 "kierunku obszarów o mniejszym stężeniu. To wyrównywanie się stężeń jest skutkiem "
                 "chaotycznego ruchu cieplnego cząsteczek i ich nieustannych zderzeń."),
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "To właśnie <blue>dyfuzja</blue> sprawia, że substancje w fazie gazowej lub "
                 "ciekłej mieszają się ze sobą, aż stężenie każdego składnika wyrówna się w całej "
                 "objętości. <blue>Dyfuzja</blue> jest procesem aktywowanym termicznie, dlatego "
                 "wzrost temperatury ją przyspiesza. <blue>Dyfuzja</blue> należy do zjawisk "
                 "transportu: w drodze do stanu równowagi zawsze przenoszona jest materia, "
                 "energia, pęd lub ładunek elektryczny. Ponieważ <blue>dyfuzja</blue> przenosi "
                 "cząsteczki z miejsc o większym stężeniu do miejsc o mniejszym stężeniu, jest "
                 "przykładem <blue>transportu masy.</blue>"),
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule "
                 "„Dyfuzja” w polskiej Wikipedii: <link/>."),
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "Program przedstawia <blue>mieszanie się</blue> dwóch gazów: "
                 "<yellow>„żółtego”</yellow> i <red>„czerwonego”</red>, które na początku "
                 "znajdują się w oddzielnych naczyniach. Polecenie <blue>Start</blue> z menu usuwa "
                 "przegrodę i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić na "
                 "wskaźnikach pod naczyniami. Polecenie <blue>Pauza</blue> zatrzymuje program, aby "
                 "można było dokładnie przyjrzeć się położeniom i prędkościom cząsteczek w danej "
                 "chwili. Polecenie <blue>Kontynuacja</blue> pozwala programowi działać dalej, a "
                 "polecenie <blue>Restart</blue> przywraca sytuację początkową."),
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości "
                 "cząsteczek. Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia "
                 "wciąż je zmieniają. Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją "
                 "rozkładu prędkości Maxwella dla gazu doskonałego (linia ciągła). Różnice "
                 "wynikają ze stosunkowo „małej” liczby cząsteczek w symulacji. W programie można "
                 "zmieniać <blue>temperaturę gazu</blue> (średnią energię kinetyczną cząsteczek) "
                 "oraz <blue>liczbę</blue> cząstek."),
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać "
                 "dalej w Wikipedii, zaczynając od tego samego artykułu: <link/>."),
    //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
    TRANSLATABLE("Tform3",
                 "Doświadczenia można też słuchać, na przykład z zamkniętymi oczami: polecenie "
                 "<blue>Dźwięk</blue> z menu Widok (klawisz D) włącza dźwięk. Każdy gaz ma swój "
                 "cichy, stały ton: <red>„czerwony”</red> niższy, <yellow>„żółty”</yellow> o "
                 "kwintę wyższy. Ton słychać z tej strony, po której są cząsteczki jego gazu: "
                 "przed Startem czerwony z lewej, a żółty z prawej; w miarę mieszania oba "
                 "przesuwają się do środka. Każde zderzenie śledzonej cząsteczki stuka: wysoko, "
                 "gdy uderza w inną cząsteczkę, a niżej, gdy w ściankę. Polecenie "
                 "<blue>Odsłuchaj wykres</blue> z menu Pomiary odtwarza w pięć sekund wykres "
                 "ostatniego przebiegu, od lewego ucha do prawego: im wyższy dźwięk, tym więcej "
                 "czerwonego gazu w lewej połowie, a stuknięcia oznaczają chwile, gdy jego "
                 "udział spadł do 55 % i do 50 %."),
};
}  // namespace description

/// The language's own name, in the list a pupil chooses from.
namespace language {
//: the name of this language in this language, as a pupil looks for it: English, Українська
inline constexpr Translatable kName = TRANSLATABLE("Language", "Polski");
}  // namespace language

/// What only the page says: a page cannot close its tab, and it reads its settings from its
/// address.
namespace page {
inline constexpr Translatable kEnded = TRANSLATABLE("Page", "Program zakończył działanie.");
inline constexpr Translatable kStartAgain = TRANSLATABLE("Page", "Uruchom ponownie");
inline constexpr Translatable kSaveBeforeLeaving =
    TRANSLATABLE("Page", "Pomiary znikną po ponownym uruchomieniu. Zapisz je najpierw:");
/// %1: the seed as the address gave it; %2: the highest seed
inline constexpr Translatable kSeedRefused = TRANSLATABLE(
    "Page",
    "Ziarno „%1” z adresu strony nie zostało użyte: ziarno to liczba całkowita od 0 do %2 "
    "zapisana samymi cyframi. Ten eksperyment losuje cząstki z zegara.");
/// %1: the temperature as the address gave it; %2, %3: the lowest and the highest; %4: the one
/// the experiment starts at instead
inline constexpr Translatable kTemperatureRefused = TRANSLATABLE(
    "Page",
    "Temperatura „%1” z adresu strony nie została użyta: temperatura to liczba całkowita od %2 "
    "do %3 zapisana samymi cyframi. Ten eksperyment zaczyna w temperaturze %4.");
/// %1: the number of particles as the address gave it; %2: the numbers there can be, each with
/// its name, as "76 (N), 152 (2N)"; %3: the name of the one the experiment starts with
inline constexpr Translatable kParticlesRefused = TRANSLATABLE(
    "Page",
    "Liczba cząstek „%1” z adresu strony nie została użyta: może to być %2. Ten eksperyment "
    "zaczyna z liczbą cząstek %3.");
/// %1: the gas as the address gave it; %2: the formulas of the gases there are, as "He, NH3";
/// %3: the one the experiment fills the half with
inline constexpr Translatable kGasRefused = TRANSLATABLE(
    "Page",
    "Gaz „%1” z adresu strony nie został użyty: może to być jeden z tych: %2. Ten eksperyment "
    "wypełnia tę połowę naczynia gazem %3.");
/// %1: the value of sound= as the address gave it
inline constexpr Translatable kSoundRefused =
    TRANSLATABLE("Page",
                 "Dźwięk „%1” z adresu strony nie został użyty: może to być 1 (włączony) albo 0 "
                 "(wyłączony). Ten eksperyment zaczyna bez dźwięku.");
/// %1: a name the page's script looks for in the program, which does not have it (a page and a
/// program that do not belong together)
inline constexpr Translatable kMissingName =
    TRANSLATABLE("Page", "Strona nie może działać: jej skrypt nie znalazł w programie nazwy „%1”.");
/// %1: the language code as the address gave it; %2: the codes of the languages there are
inline constexpr Translatable kLanguageRefused = TRANSLATABLE(
    "Page", "Języka „%1” z adresu strony program nie zna; kody języków, które zna: %2.");
inline constexpr Translatable kLanguages = TRANSLATABLE("Page", "Języki programu");
/// Shown in every language the page has when the browser cannot start the program at all: the
/// language is chosen by the program, which is then not there to choose it.
inline constexpr Translatable kCannotStart = TRANSLATABLE(
    "PageCannotStart",
    "Ta przeglądarka nie może uruchomić programu: nie ma WebAssembly albo ma je wyłączone. "
    "Otwórz stronę w aktualnej przeglądarce, takiej jak Chrome, Edge, Firefox lub Safari.");
}  // namespace page

}  // namespace text
