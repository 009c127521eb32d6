// The description's wording and formatting, apart from the window's layout.
#include <QTextEdit>
#include <iterator>

#include "app/unit3.h"
#include "app/web_address.h"
#include "text/marked_text.h"

void Tform3::FormCreate() {
  // one string per paragraph, so that a translator sees whole sentences
  const QString paragraphs[] = {
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      tr("Zjawisko <blue>dyfuzji</blue> polega na samorzutnym przenikaniu cząsteczek w kierunku "
         "obszarów o mniejszym stężeniu. To wyrównywanie się stężeń jest skutkiem chaotycznego "
         "ruchu cieplnego cząsteczek i ich nieustannych zderzeń."),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      tr("To właśnie <blue>dyfuzja</blue> sprawia, że substancje w fazie gazowej lub ciekłej "
         "mieszają się ze sobą, aż stężenie każdego składnika wyrówna się w całej objętości. "
         "<blue>Dyfuzja</blue> jest procesem aktywowanym termicznie, dlatego wzrost temperatury ją "
         "przyspiesza. <blue>Dyfuzja</blue> należy do zjawisk transportu: w drodze do stanu "
         "równowagi zawsze przenoszona jest materia, energia, pęd lub ładunek elektryczny. "
         "Ponieważ <blue>dyfuzja</blue> przenosi cząsteczki z miejsc o większym stężeniu do miejsc "
         "o mniejszym stężeniu, jest przykładem <blue>transportu masy.</blue>"),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      tr("Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” "
         "w polskiej Wikipedii: <link/>."),
      // a visually empty line between the two halves of the text
      QStringLiteral(" "),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      tr("Program przedstawia <blue>mieszanie się</blue> dwóch gazów: <yellow>„żółtego”</yellow> "
         "i <red>„czerwonego”</red>, które na początku znajdują się w oddzielnych naczyniach. "
         "Polecenie <blue>Start</blue> z menu usuwa przegrodę i rozpoczyna się dyfuzja, a zmiany "
         "stężenia można śledzić na wskaźnikach pod naczyniami. Polecenie <blue>Pauza</blue> "
         "zatrzymuje program, aby można było dokładnie przyjrzeć się położeniom i prędkościom "
         "cząsteczek w danej chwili. Polecenie <blue>Kontynuacja</blue> pozwala programowi działać "
         "dalej, a polecenie <blue>Restart</blue> przywraca sytuację początkową."),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      tr("Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. "
         "Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. "
         "Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości Maxwella "
         "dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” liczby "
         "cząsteczek w symulacji. W programie można zmieniać <blue>temperaturę gazu</blue> "
         "(średnią energię kinetyczną cząsteczek) oraz <blue>liczbę</blue> cząstek."),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      tr("O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej "
         "w Wikipedii, zaczynając od tego samego artykułu: <link/>."),
  };
  const std::string address = webAddress().toStdString();

  SetTextFont("Times New Roman", 10);
  for (std::size_t i = 0; i < std::size(paragraphs); ++i) {
    if (i > 0) LinesAdd(QString());
    for (const text::MarkedRun& run :
         text::split_marked_text(paragraphs[i].toStdString(), address)) {
      const QString words = QString::fromStdString(run.text);
      switch (run.mark) {
        case text::Mark::None:
          AddText(words);
          break;
        case text::Mark::Blue:
          AddColouredText(Qt::blue, FontStyles(), words);
          break;
        case text::Mark::Yellow:
          AddColouredText(Qt::yellow, FontStyles(), words);
          break;
        case text::Mark::Red:
          AddColouredText(Qt::red, FontStyles(), words);
          break;
        case text::Mark::Link:
          AddColouredText(Qt::blue, FontStyle::Underline, words);
          break;
      }
    }
  }

  // the reader starts at the top, not where the text was built
  RichEdit1->moveCursor(QTextCursor::Start);
}

void Tform3::AddColouredText(const QColor& colour, FontStyles style, const QString& text) {
  SetTextAttr(colour, style);
  AddText(text);
  // every coloured run hands back to plain black for the text after it
  SetTextAttr(Qt::black, FontStyles());
}
