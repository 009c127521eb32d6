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

}  // namespace

MeasurementWindow::MeasurementWindow(const measuring::Recording& recording, QWidget* owner)
    : QWidget(owner, Qt::Window), recording_(recording) {
  setObjectName(QStringLiteral("MeasurementWindow"));
  setWindowTitle(translated(kWindowTitle));

  Plot = new controls::SvgPicture(this);
  Plot->setFixedSize(measuring::kPlotWidth, measuring::kPlotHeight);
  Plot->setAccessibleName(translated(kPlotName));
  Table = new QTableWidget(this);
  Table->setAccessibleName(translated(kTableName));
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->verticalHeader()->hide();
  // the columns are fitted to their texts when those grow, not on every change (see refresh)
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Table->setMinimumHeight(150);
  // Tab leaves the table for the buttons instead of walking its cells
  Table->setTabKeyNavigation(false);
  SavePlot = new QPushButton(translated(kSavePlot), this);
  CloseButton = new QPushButton(translated(kClose), this);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(SavePlot, &QPushButton::clicked, this, [this] {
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
  layout->addLayout(buttons);

  follow_.setInterval(static_cast<int>(session::kMeasurementsInterval));
  connect(&follow_, &QTimer::timeout, this, &MeasurementWindow::refresh);
  refresh();
}

void MeasurementWindow::refresh() {
  if (shown_ == recording_.revision()) return;
  shown_ = recording_.revision();
  const QtCatalog catalog;
  const measuring::PlotLayers plot = measuring::plot_layers(recording_, catalog);
  Plot->setLayers(QByteArray::fromStdString(plot.frame), QByteArray::fromStdString(plot.lines));
  Plot->setAccessibleDescription(fromCore(measuring::plot_description(recording_, catalog)));

  // the table changes a cell or two a second: only what changed is written, and the columns
  // fitted only when a text grows, as each costs the table a layout
  const measuring::MixingTable table = measuring::mixing_table(recording_, catalog);
  bool grown = false;
  if (Table->columnCount() != static_cast<int>(table.headings.size())) {
    Table->setColumnCount(static_cast<int>(table.headings.size()));
    QStringList headings;
    for (const std::string& heading : table.headings) headings << fromCore(heading);
    Table->setHorizontalHeaderLabels(headings);
    grown = true;
  }
  const bool newRow = Table->rowCount() != static_cast<int>(table.rows.size());
  Table->setRowCount(static_cast<int>(table.rows.size()));
  for (int row = 0; row < Table->rowCount(); ++row) {
    for (int column = 0; column < Table->columnCount(); ++column) {
      const QString cell =
          fromCore(table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
      QTableWidgetItem* item = Table->item(row, column);
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Table->setItem(row, column, item);
      }
      if (item->text() == cell) continue;
      grown = grown || cell.size() > item->text().size();
      item->setText(cell);
    }
  }
  if (grown) Table->resizeColumnsToContents();
  // the newest run in sight
  if (newRow) Table->scrollToBottom();
}

bool MeasurementWindow::savePlot(const QString& path) {
  return saveFile(this, path,
                  QByteArray::fromStdString(measuring::plot_svg(recording_, QtCatalog())));
}

void MeasurementWindow::showEvent(QShowEvent* event) {
  refresh();
  follow_.start();
  QWidget::showEvent(event);
}

void MeasurementWindow::hideEvent(QHideEvent* event) {
  follow_.stop();
  QWidget::hideEvent(event);
}
