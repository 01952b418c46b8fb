#pragma once
// TFlowRow: a layout of groups of controls in a row, the first at the
// left, the last at the right and the others spread between, that wraps
// onto more rows where the width does not take them all: a window no
// wider than its widest group still shows every control. Its height, and
// the smallest it asks for, are those of the rows at the width it has (it
// does not answer heightForWidth: a window whose layout does gets no
// smallest size at all).

#include <QLayout>
#include <QList>

namespace rdcalc {

class TFlowRow : public QLayout {
public:
    explicit TFlowRow(QWidget* owner = nullptr);
    ~TFlowRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in the rectangle (or only measures them); returns
    // the height they take.
    int Arrange(const QRect& rect, bool place) const;
    // The width the rows are laid out in: the one last given, else all in one row.
    int Width() const;

    QList<QLayoutItem*> items_;
    int width_ = 0;    // given when last laid out
    int height_ = -1;  // of the rows as last laid out
};

}  // namespace rdcalc
