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
  AddColouredText(Qt::blue, plain, "dyfuzji");
  AddText(
      " polega na samorzutnym przenikaniu cząsteczek w kierunku obszarów o mniejszym stężeniu. "
      "To wyrównywanie się stężeń jest skutkiem chaotycznego ruchu cieplnego cząsteczek "
      "i ich nieustannych zderzeń.");

  LinesAdd("To właśnie ");
  AddColouredText(Qt::blue, plain, "dyfuzja");
  AddText(
      " sprawia, że substancje w fazie gazowej lub ciekłej mieszają się ze sobą, "
      "aż stężenie każdego składnika wyrówna się w całej objętości. ");
  AddColouredText(Qt::blue, plain, "Dyfuzja");
  AddText(" jest procesem aktywowanym termicznie, dlatego wzrost temperatury ją przyspiesza. ");
  AddColouredText(Qt::blue, plain, "Dyfuzja");
  AddText(
      " należy do zjawisk transportu: w drodze do stanu równowagi zawsze przenoszona jest "
      "materia, energia, pęd lub ładunek elektryczny. Ponieważ ");
  AddColouredText(Qt::blue, plain, "dyfuzja");
  AddText(
      " przenosi cząsteczki z miejsc o większym stężeniu do miejsc o mniejszym stężeniu, "
      "jest przykładem ");
  AddColouredText(Qt::blue, plain, "transportu masy.");

  LinesAdd(
      "Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” "
      "w polskiej Wikipedii: ");
  AddColouredText(Qt::blue, link, address);
  AddText(".");

  LinesAdd(" ");

  LinesAdd("Program przedstawia ");
  AddColouredText(Qt::blue, plain, "mieszanie się");
  AddText(" dwóch gazów: ");
  AddColouredText(Qt::yellow, plain, "„żółtego”");
  AddText(" i ");
  AddColouredText(Qt::red, plain, "„czerwonego”");
  AddText(", które na początku znajdują się w oddzielnych naczyniach. Polecenie ");
  AddColouredText(Qt::blue, plain, "Start");
  AddText(
      " z menu usuwa przegrodę i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić "
      "na wskaźnikach pod naczyniami. Polecenie ");
  AddColouredText(Qt::blue, plain, "Pauza");
  AddText(
      " zatrzymuje program, aby można było dokładnie przyjrzeć się położeniom i prędkościom "
      "cząsteczek w danej chwili. Polecenie ");
  AddColouredText(Qt::blue, plain, "Kontynuacja");
  AddText(" pozwala programowi działać dalej, a polecenie ");
  AddColouredText(Qt::blue, plain, "Restart");
  AddText(" przywraca sytuację początkową.");

  LinesAdd(
      "Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. "
      "Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. "
      "Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości Maxwella "
      "dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” liczby "
      "cząsteczek w symulacji. W programie można zmieniać ");
  AddColouredText(Qt::blue, plain, "temperaturę gazu");
  AddText(" (średnią energię kinetyczną cząsteczek) oraz ");
  AddColouredText(Qt::blue, plain, "liczbę");
  AddText(" cząstek.");

  LinesAdd(
      "O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej "
      "w Wikipedii, zaczynając od tego samego artykułu: ");
  AddColouredText(Qt::blue, link, address);
  AddText(".");

  // the reader starts at the top, not where the text was built
  RichEdit1->moveCursor(QTextCursor::Start);
}

void Tform3::AddColouredText(const QColor& colour, FontStyles style, const QString& text) {
  SetTextAttr(colour, style);
  AddText(text);
  // every coloured run hands back to plain black for the text after it
  SetTextAttr(Qt::black, FontStyles());
}
