#pragma once
// TElidedLabel: a status line of one line, cut with "…" where the label
// is narrower than its text, with the whole text in its tool tip. It asks
// for no more width than a few characters, so that a long text does not
// widen its window.

#include <QLabel>

namespace rdcalc {

class TElidedLabel : public QLabel {
public:
    explicit TElidedLabel(QWidget* owner = nullptr);

    // The line, and the whole text for the tool tip.
    void SetText(const QString& line, const QString& whole);
    const QString& Line() const { return line_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString line_;
};

}  // namespace rdcalc
