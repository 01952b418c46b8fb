#pragma once
// TAccuracyView: the tab that shows the accuracy of the entered point: a
// title, the table of the quantities (its row headers explain themselves
// in tool tips), and the lines below it. Where the tab is narrower than
// the table, the quantities' columns go into bands one below the other
// (two and two, else one by one), each with the rows' names, rather than
// scroll out of sight while the room below is empty; the tab scrolls up
// and down where its height does not take them. The table is read, not
// edited or selected: the window copies it whole.

#include <QScrollArea>
#include <vector>

#include "accuracytable.h"

class QLabel;
class QTableWidget;

namespace rdcalc {

class TAccuracyView : public QScrollArea {
public:
    explicit TAccuracyView(QWidget* owner = nullptr);

    void SetTable(TAccuracyTable table);
    const TAccuracyTable& Table() const { return table_; }

    // The bands shown, each of the quantities' columns from its first on.
    int Bands() const { return bands_; }
    QTableWidget* Band(int band) const { return grids_[std::size_t(band)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillBands(int bands);
    void FitSize();

    TAccuracyTable table_;
    QLabel* title_;
    std::vector<QTableWidget*> grids_;  // as many as could be shown: one a quantity
    int bands_ = 1;
    int filled_ = 0;  // the bands the table's cells are in; 0: none yet
    QLabel* lines_;
};

}  // namespace rdcalc
