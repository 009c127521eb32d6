/*
 * Shows a session's recording and traced molecule by polling them. While the window is shown, a
 * timer calls refresh(), which compares the recording's revision and the trace's facts with those
 * last shown and updates only what differs. The timer stops when the window is hidden, and showing
 * it refreshes first, so it reopens with current numbers. The plot and tables are derived again
 * from the recording whenever its revision moves, and saving generates the SVG anew instead of
 * reusing the picture on screen.
 */
#include "app/measurement_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include "app/file_saving.h"
#include "app/qt_catalog.h"
#include "measuring/mixing_table.h"
#include "measuring/plot.h"
#include "session/session.h"
#include "text/program_texts.h"

namespace {

using namespace text::measurements;

QString fromCore(const std::string& text) { return QString::fromStdString(text); }

// a table changes a cell or two a second: only what changed is written, and the columns fitted
// only when a text grows, as each costs the table a layout
void fill(QTableWidget* shown, const measuring::MixingTable& table) {
  // Set when the headings are replaced or a cell's text gets longer; a shorter text leaves the
  // columns as wide as they were.
  bool grown = false;
  if (shown->columnCount() != static_cast<int>(table.headings.size())) {
    shown->setColumnCount(static_cast<int>(table.headings.size()));
    QStringList headings;
    for (const std::string& heading : table.headings) headings << fromCore(heading);
    shown->setHorizontalHeaderLabels(headings);
    grown = true;
  }
  // Compared before setRowCount() makes the two counts equal; while the count stays the same, the
  // table is not scrolled under the reader.
  const bool newRow = shown->rowCount() != static_cast<int>(table.rows.size());
  shown->setRowCount(static_cast<int>(table.rows.size()));
  for (int row = 0; row < shown->rowCount(); ++row) {
    for (int column = 0; column < shown->columnCount(); ++column) {
      // Each row needs at least as many cells as there are headings, since the indexing is
      // unchecked.
      const QString cell =
          fromCore(table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
      QTableWidgetItem* item = shown->item(row, column);
      // A cell has no item until one is set; setItem() gives the item to the table, which then
      // owns it.
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setItem(row, column, item);
      }
      if (item->text() == cell) continue;
      // A new item's text is empty, so its first text counts as growth. Going from "9.8" to "10.2"
      // does too, with 4 characters against 3, while "10.2" to "10.3" does not.
      grown = grown || cell.size() > item->text().size();
      item->setText(cell);
    }
  }
  if (grown) shown->resizeColumnsToContents();
  // the newest row in sight
  if (newRow) shown->scrollToBottom();
}

// a table of rows to read, whose columns are fitted to their texts when those grow (see fill)
QTableWidget* readOnlyTable(const text::Translatable& name, QWidget* owner) {
  auto* table = new QTableWidget(owner);
  table->setAccessibleName(translated(name));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Tab leaves the table for the buttons instead of walking its cells
  table->setTabKeyNavigation(false);
  return table;
}

}  // namespace

MeasurementWindow::MeasurementWindow(const session::Session& session, QWidget* owner)
    : QDialog(owner), session_(session), recording_(session.recording()) {
  setObjectName(QStringLiteral("MeasurementWindow"));
  setWindowTitle(translated(kWindowTitle));
  setModal(false);

  Plot = new controls::SvgPicture(this);
  Plot->setFixedSize(measuring::kPlotWidth, measuring::kPlotHeight);
  Plot->setAccessibleName(translated(kPlotName));
  Table = readOnlyTable(kTableName, this);
  Table->setMinimumHeight(150);
  SeriesTitle = new QLabel(translated(kSeriesTableName), this);
  SeriesTable = readOnlyTable(kSeriesTableName, this);
  SeriesTitle->setBuddy(SeriesTable);
  SavePlot = new QPushButton(translated(kSavePlot), this);
  CloseButton = new QPushButton(translated(kClose), this);
  // Enter in the table presses no button
  SavePlot->setAutoDefault(false);
  CloseButton->setAutoDefault(false);
  TraceTitle = new QLabel(translated(kTraceTitle), this);
  QFont bold = TraceTitle->font();
  bold.setBold(true);
  TraceTitle->setFont(bold);
  SeriesTitle->setFont(bold);
  TraceNone = new QLabel(translated(kTraceNone), this);
  TraceNone->setWordWrap(true);
  TraceRows = new QFormLayout;
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(SavePlot, &QPushButton::clicked, this, [this] {
    // The dialog's title is the button's caption without its ellipsis. An empty path means the
    // user cancelled, and nothing is written.
    const QString path =
        askWhereToSave(this, SavePlot->text().remove(u'…'), datedFileName(kPlotFileName),
                       QStringLiteral("SVG (*.svg)"));
    if (!path.isEmpty()) savePlot(path);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SavePlot);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Plot);
  layout->addWidget(Table);
  layout->addWidget(SeriesTitle);
  layout->addWidget(SeriesTable);
  layout->addWidget(TraceTitle);
  layout->addWidget(TraceNone);
  layout->addLayout(TraceRows);
  layout->addLayout(buttons);

  follow_.setInterval(static_cast<int>(session::kMeasurementsInterval));
  connect(&follow_, &QTimer::timeout, this, &MeasurementWindow::refresh);
  // Comes last because it writes into the widgets made above.
  refresh();
}

void MeasurementWindow::refresh() {
  // Called before the revision check, so the trace's numbers are compared even when the recording
  // has not changed.
  showTrace();
  // shown_ holds no value at first and so equals no revision, not even 0: the first call always
  // draws.
  if (shown_ == recording_.revision()) return;
  shown_ = recording_.revision();
  const QtCatalog catalog;
  const measuring::PlotLayers plot = measuring::plot_layers(recording_, catalog);
  Plot->setLayers(QByteArray::fromStdString(plot.frame), QByteArray::fromStdString(plot.lines));
  Plot->setAccessibleDescription(fromCore(measuring::plot_description(recording_, catalog)));

  fill(Table, measuring::mixing_table(recording_, catalog));
  const measuring::MixingTable series = measuring::series_table(recording_, catalog);
  SeriesTitle->setVisible(!series.rows.empty());
  SeriesTable->setVisible(!series.rows.empty());
  fill(SeriesTable, series);
}

void MeasurementWindow::showTrace() {
  const std::optional<measuring::TraceFacts> facts = session_.trace_facts();
  // Before the first trace both sides are empty and this returns at once, which fits the window as
  // built: the notice in place and no rows.
  if (facts == traceShown_) return;
  traceShown_ = facts;
  TraceNone->setVisible(!facts);
  // removeRow() deletes the row's labels as well, so the next trace starts from an empty form.
  if (!facts) {
    while (TraceRows->rowCount() > 0) TraceRows->removeRow(0);
    return;
  }
  // each value written only where it changed: a label's text costs the window a layout
  const auto rows = measuring::trace_rows(*facts, QtCatalog());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const QString name = fromCore(rows[row].first), value = fromCore(rows[row].second);
    // Rows are matched by position: the first facts of a trace add them, and later ones rewrite
    // only the values, so the names must keep their order while a molecule is traced.
    if (static_cast<int>(row) >= TraceRows->rowCount()) {
      auto* shown = new QLabel(value, this);
      shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
      TraceRows->addRow(name, shown);
      continue;
    }
    // The cast holds because each field in this form is a QLabel added above.
    auto* shown = static_cast<QLabel*>(
        TraceRows->itemAt(static_cast<int>(row), QFormLayout::FieldRole)->widget());
    if (shown->text() != value) shown->setText(value);
  }
}

bool MeasurementWindow::savePlot(const QString& path) {
  return saveFile(this, path,
                  QByteArray::fromStdString(measuring::plot_svg(recording_, QtCatalog())));
}

void MeasurementWindow::showEvent(QShowEvent* event) {
  refresh();
  follow_.start();
  QDialog::showEvent(event);
}

void MeasurementWindow::hideEvent(QHideEvent* event) {
  follow_.stop();
  QDialog::hideEvent(event);
}
