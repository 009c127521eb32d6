// The description's wording and formatting, apart from the window's layout.
#include <QTextEdit>

#include "app/unit3.h"
#include "app/web_address.h"

void Tform3::FormCreate() {
  const FontStyles plain;
  const FontStyles link = FontStyle::Underline;
  const QString address = kWebAddress;

  SetTextFont("Times New Roman", 10);

  AddText("Zjawisko ");
  SetTextAttr(Qt::blue, plain);
  AddText("dyfuzji");
  SetTextAttr(Qt::black, plain);
  AddText(
      " polega na samorzutnym przenikaniu cząsteczek w kierunku obszarów o mniejszym stężeniu. "
      "To wyrównywanie się stężeń jest skutkiem chaotycznego ruchu cieplnego cząsteczek "
      "i ich nieustannych zderzeń.");

  LinesAdd("To właśnie ");
  SetTextAttr(Qt::blue, plain);
  AddText("dyfuzja");
  SetTextAttr(Qt::black, plain);
  AddText(
      " sprawia, że substancje w fazie gazowej lub ciekłej mieszają się ze sobą, "
      "aż stężenie każdego składnika wyrówna się w całej objętości. ");
  SetTextAttr(Qt::blue, plain);
  AddText("Dyfuzja");
  SetTextAttr(Qt::black, plain);
  AddText(" jest procesem aktywowanym termicznie, dlatego wzrost temperatury ją przyspiesza. ");
  SetTextAttr(Qt::blue, plain);
  AddText("Dyfuzja");
  SetTextAttr(Qt::black, plain);
  AddText(
      " należy do zjawisk transportu: w drodze do stanu równowagi zawsze przenoszona jest "
      "materia, energia, pęd lub ładunek elektryczny. Ponieważ ");
  SetTextAttr(Qt::blue, plain);
  AddText("dyfuzja");
  SetTextAttr(Qt::black, plain);
  AddText(
      " przenosi cząsteczki z miejsc o większym stężeniu do miejsc o mniejszym stężeniu, "
      "jest przykładem ");
  SetTextAttr(Qt::blue, plain);
  AddText("transportu masy.");
  SetTextAttr(Qt::black, plain);

  LinesAdd(
      "Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” "
      "w polskiej Wikipedii: ");
  SetTextAttr(Qt::blue, link);
  AddText(address);
  SetTextAttr(Qt::black, plain);
  AddText(".");

  LinesAdd(" ");

  LinesAdd("Program przedstawia ");
  SetTextAttr(Qt::blue, plain);
  AddText("mieszanie się");
  SetTextAttr(Qt::black, plain);
  AddText(" dwóch gazów: ");
  SetTextAttr(Qt::yellow, plain);
  AddText("„żółtego”");
  SetTextAttr(Qt::black, plain);
  AddText(" i ");
  SetTextAttr(Qt::red, plain);
  AddText("„czerwonego”");
  SetTextAttr(Qt::black, plain);
  AddText(", które na początku znajdują się w oddzielnych naczyniach. Polecenie ");
  SetTextAttr(Qt::blue, plain);
  AddText("Start");
  SetTextAttr(Qt::black, plain);
  AddText(
      " z menu usuwa przegrodę i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić "
      "na wskaźnikach pod naczyniami. Polecenie ");
  SetTextAttr(Qt::blue, plain);
  AddText("Pauza");
  SetTextAttr(Qt::black, plain);
  AddText(
      " zatrzymuje program, aby można było dokładnie przyjrzeć się położeniom i prędkościom "
      "cząsteczek w danej chwili. Polecenie ");
  SetTextAttr(Qt::blue, plain);
  AddText("Kontynuacja");
  SetTextAttr(Qt::black, plain);
  AddText(" pozwala programowi działać dalej, a polecenie ");
  SetTextAttr(Qt::blue, plain);
  AddText("Restart");
  SetTextAttr(Qt::black, plain);
  AddText(" przywraca sytuację początkową.");

  LinesAdd(
      "Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. "
      "Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. "
      "Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości Maxwella "
      "dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” liczby "
      "cząsteczek w symulacji. W programie można zmieniać ");
  SetTextAttr(Qt::blue, plain);
  AddText("temperaturę gazu");
  SetTextAttr(Qt::black, plain);
  AddText(" (średnią energię kinetyczną cząsteczek) oraz ");
  SetTextAttr(Qt::blue, plain);
  AddText("liczbę");
  SetTextAttr(Qt::black, plain);
  AddText(" cząstek.");

  LinesAdd(
      "O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej "
      "w Wikipedii, zaczynając od tego samego artykułu: ");
  SetTextAttr(Qt::blue, link);
  AddText(address);
  SetTextAttr(Qt::black, plain);
  AddText(".");

  // the reader starts at the top, not where the text was built
  RichEdit1->moveCursor(QTextCursor::Start);
}
