#pragma once
// TAccuracyView: the tab that shows the accuracy of the entered point: a
// title, the table of the quantities (its row headers explain themselves
// in tool tips), and the lines below it. The table is read, not
// edited or selected: the window copies it whole.

#include <QWidget>

#include "accuracytable.h"

class QLabel;
class QTableWidget;

namespace rdcalc {

class TAccuracyView : public QWidget {
public:
    explicit TAccuracyView(QWidget* owner = nullptr);

    void SetTable(TAccuracyTable table);
    const TAccuracyTable& Table() const { return table_; }

    QTableWidget* Grid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitSize();

    TAccuracyTable table_;
    QLabel* title_;
    QTableWidget* grid_;
    QLabel* lines_;
};

}  // namespace rdcalc
