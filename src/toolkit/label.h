#pragma once
// TLabel: a static text on the window's surface; it never takes the focus.
// With AutoSize it sizes itself to its caption in its font; with WordWrap
// it breaks the caption at blanks within its width.

#include <QLabel>
#include <string>

namespace rdcalc {

class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* owner);

    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_.toStdString(); }

    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    QString caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool arranging_ = false;
};

}  // namespace rdcalc
