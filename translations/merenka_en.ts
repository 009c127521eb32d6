<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>InfoWindow</name>
    <message>
        <location filename="../src/app/info_window.cpp" line="97"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/app/unit1.cpp" line="90"/>
        <source>Rozkład prędkości</source>
        <translation>Speed distribution</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="93"/>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="94"/>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="95"/>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="97"/>
        <source>Liczba cząstek</source>
        <extracomment>the title of a group box 84 pixels wide</extracomment>
        <translation>Particles</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="97"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="97"/>
        <source>2N</source>
        <translation>2N</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="120"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="121"/>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="122"/>
        <source>Kontynuacja</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="123"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="124"/>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="125"/>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="126"/>
        <source>Opis programu</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="127"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="134"/>
        <source>Naczynie z gazami</source>
        <translation>Vessel with the gases</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="138"/>
        <source>Udział czerwonego gazu w lewej połowie naczynia</source>
        <translation>Share of the red gas in the left half of the vessel</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="139"/>
        <source>Udział żółtego gazu w lewej połowie naczynia</source>
        <translation>Share of the yellow gas in the left half of the vessel</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="142"/>
        <source>Od Tmin równej %1 do Tmax równej %2</source>
        <translation>From Tmin of %1 to Tmax of %2</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="143"/>
        <source>76 cząstek</source>
        <translation>76 particles</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="144"/>
        <source>152 cząstki</source>
        <translation>152 particles</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="145"/>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/app/unit1.cpp" line="208"/>
        <location filename="../src/app/unit1.cpp" line="259"/>
        <source>t=%1</source>
        <translation>t=%1</translation>
    </message>
</context>
<context>
    <name>Tform2</name>
    <message>
        <location filename="../src/app/unit2.cpp" line="33"/>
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
        <location filename="../src/app/unit2.cpp" line="11"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/app/unit2.cpp" line="20"/>
        <source>Warunki używania</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <location filename="../src/app/unit2.cpp" line="49"/>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
</context>
<context>
    <name>Tform3</name>
    <message>
        <location filename="../src/app/unit3.cpp" line="18"/>
        <source>Opis programu</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/app/unit3.cpp" line="27"/>
        <source>Połącz się ze stroną internetową</source>
        <translation>Open the web page</translation>
    </message>
    <message>
        <location filename="../src/app/unit3.cpp" line="37"/>
        <source>Opis zjawiska i poleceń</source>
        <translation>The phenomenon and the commands</translation>
    </message>
    <message>
        <location filename="../src/app/unit3.cpp" line="55"/>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <location filename="../src/app/unit3_text.cpp" line="13"/>
        <source>Zjawisko &lt;blue&gt;dyfuzji&lt;/blue&gt; polega na samorzutnym przenikaniu cząsteczek w kierunku obszarów o mniejszym stężeniu. To wyrównywanie się stężeń jest skutkiem chaotycznego ruchu cieplnego cząsteczek i ich nieustannych zderzeń.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>The phenomenon of &lt;blue&gt;diffusion&lt;/blue&gt; is the spontaneous movement of molecules towards regions of lower concentration. This evening-out of concentrations is caused by the random thermal motion of the molecules and their incessant collisions.</translation>
    </message>
    <message>
        <location filename="../src/app/unit3_text.cpp" line="17"/>
        <source>To właśnie &lt;blue&gt;dyfuzja&lt;/blue&gt; sprawia, że substancje w fazie gazowej lub ciekłej mieszają się ze sobą, aż stężenie każdego składnika wyrówna się w całej objętości. &lt;blue&gt;Dyfuzja&lt;/blue&gt; jest procesem aktywowanym termicznie, dlatego wzrost temperatury ją przyspiesza. &lt;blue&gt;Dyfuzja&lt;/blue&gt; należy do zjawisk transportu: w drodze do stanu równowagi zawsze przenoszona jest materia, energia, pęd lub ładunek elektryczny. Ponieważ &lt;blue&gt;dyfuzja&lt;/blue&gt; przenosi cząsteczki z miejsc o większym stężeniu do miejsc o mniejszym stężeniu, jest przykładem &lt;blue&gt;transportu masy.&lt;/blue&gt;</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>It is &lt;blue&gt;diffusion&lt;/blue&gt; that makes substances in the gas or liquid phase mix with each other until the concentration of every component is the same throughout the volume. &lt;blue&gt;Diffusion&lt;/blue&gt; is a thermally activated process, so a rise in temperature speeds it up. &lt;blue&gt;Diffusion&lt;/blue&gt; is one of the transport phenomena: on the way to equilibrium, matter, energy, momentum or electric charge is always carried. Because &lt;blue&gt;diffusion&lt;/blue&gt; carries molecules from places of higher concentration to places of lower concentration, it is an example of &lt;blue&gt;mass transport.&lt;/blue&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/unit3_text.cpp" line="25"/>
        <source>Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” w polskiej Wikipedii: &lt;link/&gt;.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>You can read more about transport phenomena, diffusion among them, in the article “Diffusion” in the English Wikipedia: &lt;link/&gt;.</translation>
    </message>
    <message>
        <location filename="../src/app/unit3_text.cpp" line="30"/>
        <source>Program przedstawia &lt;blue&gt;mieszanie się&lt;/blue&gt; dwóch gazów: &lt;yellow&gt;„żółtego”&lt;/yellow&gt; i &lt;red&gt;„czerwonego”&lt;/red&gt;, które na początku znajdują się w oddzielnych naczyniach. Polecenie &lt;blue&gt;Start&lt;/blue&gt; z menu usuwa przegrodę i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić na wskaźnikach pod naczyniami. Polecenie &lt;blue&gt;Pauza&lt;/blue&gt; zatrzymuje program, aby można było dokładnie przyjrzeć się położeniom i prędkościom cząsteczek w danej chwili. Polecenie &lt;blue&gt;Kontynuacja&lt;/blue&gt; pozwala programowi działać dalej, a polecenie &lt;blue&gt;Restart&lt;/blue&gt; przywraca sytuację początkową.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>The program shows two gases &lt;blue&gt;mixing&lt;/blue&gt;: a &lt;yellow&gt;“yellow”&lt;/yellow&gt; one and a &lt;red&gt;“red”&lt;/red&gt; one, which at first are in separate vessels. The &lt;blue&gt;Start&lt;/blue&gt; command in the menu removes the partition and diffusion begins; the changes in concentration can be followed on the gauges below the vessels. The &lt;blue&gt;Pause&lt;/blue&gt; command stops the program so that the positions and speeds of the molecules at that moment can be looked at closely. The &lt;blue&gt;Resume&lt;/blue&gt; command lets the program run on, and the &lt;blue&gt;Restart&lt;/blue&gt; command brings back the starting situation.</translation>
    </message>
    <message>
        <location filename="../src/app/unit3_text.cpp" line="38"/>
        <source>Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości Maxwella dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” liczby cząsteczek w symulacji. W programie można zmieniać &lt;blue&gt;temperaturę gazu&lt;/blue&gt; (średnią energię kinetyczną cząsteczek) oraz &lt;blue&gt;liczbę&lt;/blue&gt; cząstek.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>Every gas has a characteristic distribution of molecular speeds that depends on its temperature. The molecules cannot all have the same speed, because collisions keep changing their speeds. The chart shows the distribution of the molecules’ speeds together with the Maxwell speed distribution function for an ideal gas (the solid line). The differences come from the relatively “small” number of molecules in the simulation. In the program you can change the &lt;blue&gt;temperature of the gas&lt;/blue&gt; (the mean kinetic energy of the molecules) and the &lt;blue&gt;number&lt;/blue&gt; of particles.</translation>
    </message>
    <message>
        <location filename="../src/app/unit3_text.cpp" line="45"/>
        <source>O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej w Wikipedii, zaczynając od tego samego artykułu: &lt;link/&gt;.</source>
        <extracomment>&lt;blue&gt;, &lt;yellow&gt; and &lt;red&gt; colour the words they enclose; &lt;link/&gt; is the web address</extracomment>
        <translation>You can read further about the Maxwell speed distribution and the thermal motion of molecules in Wikipedia, starting from the same article: &lt;link/&gt;.</translation>
    </message>
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <location filename="../src/app/view_descriptions.cpp" line="18"/>
        <source>Przegroda usunięta.</source>
        <translation>Partition removed.</translation>
    </message>
    <message>
        <location filename="../src/app/view_descriptions.cpp" line="18"/>
        <source>Przegroda stoi.</source>
        <translation>Partition in place.</translation>
    </message>
    <message>
        <location filename="../src/app/view_descriptions.cpp" line="20"/>
        <source>W lewej połowie czerwone: %1, żółte: %2. W prawej połowie czerwone: %3, żółte: %4.</source>
        <translation>Left half: red %1, yellow %2. Right half: red %3, yellow %4.</translation>
    </message>
    <message>
        <location filename="../src/app/view_descriptions.cpp" line="35"/>
        <source>Najwięcej cząstek, %1, ma prędkość około %2; krzywa ma szczyt przy prędkości około %3.</source>
        <translation>Most particles, %1, have a speed of about %2; the curve peaks at a speed of about %3.</translation>
    </message>
    <message>
        <location filename="../src/app/view_descriptions.cpp" line="39"/>
        <source>Średnia prędkość: %1.</source>
        <translation>Mean speed: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/view_descriptions.cpp" line="41"/>
        <source>Szybszych niż %1, poza wykresem: %2.</source>
        <translation>Faster than %1, off the chart: %2.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <location filename="../src/app/web_address.h" line="9"/>
        <source>https://pl.wikipedia.org/wiki/Dyfuzja</source>
        <extracomment>the article on diffusion in this language&apos;s Wikipedia</extracomment>
        <translation>https://en.wikipedia.org/wiki/Diffusion</translation>
    </message>
</context>
</TS>
